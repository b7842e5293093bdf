// What the page weighs and how long it takes to show a table on a phone-sized screen (360 x 640):
// a server and a host of its own on the loopback, headless Chromium, the median of a few runs.
//   QUORVANE_SERVER=... QUORVANE_NETCLIENT=... node page-bench.mjs [runs]
import { Bench, joinByLink } from "../tests/harness.mjs";

const runs = Number(process.argv[2] ?? 5);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const opened = [];
const shown = [];
let weight = null;
for (let run = 0; run < runs; ++run) {
  const bench = new Bench();
  try {
    const url = await bench.server(100 + run);
    const code = await bench.host("equipe", 2);
    const page = await bench.page({ width: 360, height: 640 });
    const bytes = new Map();
    page.on("response", async (response) => {
      const body = await response.body().catch(() => Buffer.alloc(0));
      bytes.set(new URL(response.url()).pathname, body.length);
    });
    const start = performance.now();
    await page.goto(`${url}?table=${code}`);
    await page.waitForSelector("#join");
    opened.push(performance.now() - start);
    const joining = performance.now();
    await joinByLink(page, url, code, "Lola");
    // Looked at from outside: the page's policy lets no script of the bench's run inside it.
    const drawn = () =>
      page.$$eval("#hand img", (pictures) => pictures.length >= 5 && pictures.every((picture) => picture.complete && picture.naturalWidth > 0));
    while (!(await drawn())) await page.waitForTimeout(5);
    shown.push(performance.now() - joining);
    await page.waitForTimeout(200);
    weight ??= bytes;
  } finally {
    await bench.stop();
  }
}
const kib = (n) => (n / 1024).toFixed(1);
const sum = (filter) => [...weight].filter(([path]) => filter(path)).reduce((total, [, size]) => total + size, 0);
console.log(`The page at 360 x 640, ${runs} runs, median:`);
console.log(`  opened (the link to its join button):       ${median(opened).toFixed(0)} ms`);
console.log(`  table shown (join to the hand's faces drawn): ${median(shown).toFixed(0)} ms`);
console.log(`  weight: ${kib(sum(() => true))} KiB in ${weight.size} files; scripts, style and page ${kib(sum((path) => !path.startsWith("/cards/")))} KiB, card pictures ${kib(sum((path) => path.startsWith("/cards/")))} KiB`);
