// What the page's tests share: a quorvane-server of their own on a free port of the loopback,
// players without a window at its table, headless Chromium (Debian's), and a seat played in the
// page as a person plays it, by its buttons and keys. Everything started is stopped at the end.
import { spawn } from "node:child_process";
import { chromium } from "playwright-core";

const Server = process.env.QUORVANE_SERVER;
const Netclient = process.env.QUORVANE_NETCLIENT;
const ChromiumFlags = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

// The longest a program started for a test may run, even if the test itself is killed.
const LivesMostSeconds = 600;

// A program started for a test; its first output line matching `pattern` read back.
async function started(command, args, pattern, stopped) {
  const child = spawn("timeout", [String(LivesMostSeconds), command, ...args], { stdio: ["ignore", "pipe", "pipe"] });
  stopped.push(() => child.kill("SIGTERM"));
  let output = "";
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`${command}: nothing said in 20 s: ${output}`)), 20_000);
    child.stdout.on("data", (chunk) => {
      output += chunk;
      const found = pattern.exec(output);
      if (found) {
        clearTimeout(timer);
        resolve(found);
      }
    });
    child.on("exit", (status) => reject(new Error(`${command} stopped (${status}): ${output}`)));
  });
}

export class Bench {
  stopped = [];
  browser = null;

  // A server of its own, dealing from a fixed seed.
  async server(seed) {
    const [, port] = await started(Server, ["--port", "0", "--test-seed", String(seed)], /ws:\/\/127\.0\.0\.1:(\d+)/, this.stopped);
    this.port = Number(port);
    this.url = `http://127.0.0.1:${port}/`;
    return this.url;
  }

  // A player without a window who creates a table of `variant` and starts it once `people` sit.
  async host(variant, people, points = 500) {
    const [, code] = await started(
      Netclient,
      ["--url", `ws://127.0.0.1:${this.port}`, "--name", "Hote", "--create", variant, "--points", String(points), "--start-after", String(people)],
      /table (\w+), place 1/,
      this.stopped,
    );
    return code;
  }

  async guest(code, name) {
    await started(Netclient, ["--url", `ws://127.0.0.1:${this.port}`, "--name", name, "--join", code], /table \w+, place \d/, this.stopped);
  }

  // A page of its own (its own storage) in a browser started once, at `viewport` size.
  async page(viewport = { width: 1024, height: 768 }, language = "fr-FR") {
    this.browser ??= await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true, args: ChromiumFlags, timeout: 30_000 });
    const context = await this.browser.newContext({ viewport, locale: language });
    const page = await context.newPage();
    page.setDefaultTimeout(20_000);
    page.received = [];
    page.on("websocket", (socket) => socket.on("framereceived", (frame) => page.received.push(String(frame.payload))));
    page.failures = [];
    page.on("pageerror", (error) => page.failures.push(error.message));
    page.on("console", (message) => {
      if (message.type() === "error") page.failures.push(message.text());
    });
    return page;
  }

  async stop() {
    await this.browser?.close();
    for (const stop of this.stopped.reverse()) stop();
  }
}

// Joins the table of the link the host sends, `name` at the first free seat.
export async function joinByLink(page, url, code, name) {
  await page.goto(`${url}?table=${code}`);
  await page.fill("#name", name);
  await page.click("#join");
  await page.waitForSelector("#room:not([hidden]), #play:not([hidden])");
}

// The cards the page shows: its hand's buttons, the trick, the turned card.
export async function cardsShown(page) {
  return page.$$eval("img[src^='cards/']", (pictures) =>
    pictures.map((picture) => picture.getAttribute("src").slice(6, -4)).filter((card) => card !== "back"),
  );
}

// The seat's last view the page received.
export function lastView(page) {
  const views = page.received.map((text) => JSON.parse(text)).filter((message) => message.type === "view");
  return views.at(-1);
}

// Plays one answer if the page waits for one: takes or bids on its first turn to speak, passes
// after; plays the first card allowed, by its digit key or by a click. True when it answered.
export async function answerOnce(page, memory) {
  try {
    const playable = page.locator("#hand button.playable").first();
    if ((await page.locator("#hand button.playable").count()) > 0) {
      if (memory.byKey) await page.keyboard.press(await playable.getAttribute("data-key", { timeout: 1000 }));
      else await playable.click({ timeout: 1000 });
      memory.byKey = !memory.byKey;
      return true;
    }
    const words = await page.locator("#answers button").allTextContents();
    if (words.length === 0) return false;
    const bid = words.find((word) => !["Passer", "Coinche", "Surcoinche"].includes(word));
    const choice = !memory.spoke && bid !== undefined ? bid : "Passer";
    await page.locator("#answers button", { hasText: choice }).first().click({ timeout: 1000 });
    memory.spoke = true;
    return true;
  } catch {
    // The view changed under the click: the next look finds the new one.
    return false;
  }
}

// Plays the page's seat until `done` holds, within `milliseconds`.
export async function playUntil(page, done, milliseconds = 90_000) {
  const memory = { spoke: false, byKey: true };
  const end = Date.now() + milliseconds;
  while (!(await done())) {
    if (Date.now() > end) throw new Error("the page's seat did not get there in time");
    if (!(await answerOnce(page, memory))) await page.waitForTimeout(50);
    else await page.waitForTimeout(30);
  }
}

export const CardWord = /"(A|R|D|V|10|9|8|7)(C|K|P|T)"/g;

// Every card word in a message the server sent this seat, and those its view lets it see.
export function hiddenCardsIn(text, seat) {
  const message = JSON.parse(text);
  if (message.type !== "view") return [...text.matchAll(CardWord)].map((found) => found[1] + found[2]);
  const seen = new Set([...message.hand, ...message.trick, ...message.last_trick, message.turned, ...message.legal_cards]);
  if (message.seat !== seat) return ["another seat's view"];
  return [...text.matchAll(CardWord)].map((found) => found[1] + found[2]).filter((card) => !seen.has(card));
}
