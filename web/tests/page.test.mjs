// The page in headless Chromium at a table of a server of its own: whole hands in every variant,
// partners in teams, a reload in the middle of a trick, a phone's screen, and what the browser could
// tell of the other seats' cards.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { Bench, answerOnce, cardsShown, hiddenCardsIn, joinByLink, lastView, playUntil } from "./harness.mjs";

// The hand's end: a line of the score sheet.
const handScored = (page) => async () => (await page.$$("#sheet-table tr")).length >= 2;

// Checks what the page received and shows: no card but those its seat may see.
async function expectNoHiddenCard(page) {
  const seat = lastView(page).seat;
  for (const text of page.received) assert.deepEqual(hiddenCardsIn(text, seat), [], text);
  const handsByDeal = new Map();
  for (const message of page.received.map((text) => JSON.parse(text)).filter((each) => each.type === "view")) {
    const hand = handsByDeal.get(message.deal) ?? new Set();
    for (const card of message.hand) hand.add(card);
    handsByDeal.set(message.deal, hand);
  }
  for (const [deal, hand] of handsByDeal) assert.ok(hand.size <= 8, `deal ${deal}: ${[...hand]} in the seat's hand`);
  // The page draws each view as it comes: what it shows is in one of the views it received.
  const shown = await cardsShown(page);
  const visible = new Set();
  for (const message of page.received.map((text) => JSON.parse(text)).filter((each) => each.type === "view"))
    for (const card of [...message.hand, ...message.trick, ...message.last_trick, message.turned]) visible.add(card);
  for (const card of shown) assert.ok(visible.has(card), `${card} shown, not in the seat's views`);
}

describe("a seat in the browser", () => {
  const bench = new Bench();
  after(() => bench.stop());

  for (const [variant, seed] of [["individuel", 11], ["equipe", 12], ["coinche", 13]]) {
    test(`plays a whole hand of ${variant} with the headless player and computers`, async () => {
      const url = await bench.server(seed);
      const code = await bench.host(variant, 2);
      const page = await bench.page();
      await joinByLink(page, url, code, "Lola");
      if (variant === "coinche") {
        // Its first turn to speak, after the host's bid: every kind of call of the auction.
        await page.locator("#answers select").waitFor();
        const calls = await page.locator("#answers button").allTextContents();
        for (const call of ["Coeur", "Pique", "Sans atout", "Tout atout", "Coinche", "Passer"]) assert.ok(calls.includes(call), `${call} among ${calls}`);
      }
      await playUntil(page, handScored(page));
      assert.match(await page.textContent("#sheet-table"), /Donne/);
      assert.match(await page.textContent("#scores"), /Lola/);
      await expectNoHiddenCard(page);
      assert.deepEqual(page.failures, []);
    });
  }

  test("plays a whole match to its winner", async () => {
    const url = await bench.server(16);
    const code = await bench.host("individuel", 2, 200);
    const page = await bench.page();
    await joinByLink(page, url, code, "Lola");
    await playUntil(page, async () => page.isVisible("#winner"), 240_000);
    assert.match(await page.textContent("#winner"), /^La partie est finie : (Hote|Lola|CESAR|MARIUS|PANISSE) la gagne\.$/);
    assert.match(await page.textContent("#live"), /La partie est finie/);
    assert.ok((await page.$$("#sheet-table tr")).length >= 2);
    await expectNoHiddenCard(page);
  });

  test("shows a name holding HTML as text", async () => {
    const url = await bench.server(14);
    const code = await bench.host("individuel", 3);
    const page = await bench.page();
    await joinByLink(page, url, code, "<b>Zoé</b><i>");
    assert.match(await page.textContent("#room-seats"), /<b>Zoé<\/b><i>/);
    assert.equal(await page.$$eval("#room-seats b, #room-seats i", (found) => found.length), 0);
  });

  test("tells the server's reason for a code it does not know, in the browser's language", async () => {
    const url = await bench.server(15);
    for (const [language, join, reason] of [
      ["fr-FR", "Rejoindre la table", "Table inconnue : vérifiez son code."],
      ["en-GB", "Join the table", "Unknown table: check its code."],
    ]) {
      const page = await bench.page(undefined, language);
      await page.goto(`${url}?table=ABCDEFGHJK`);
      assert.equal(await page.textContent("#join"), join);
      assert.equal(await page.getAttribute("html", "lang"), language.slice(0, 2));
      await page.fill("#name", "Lola");
      await page.click("#join");
      await page.locator("#refusal", { hasText: reason }).waitFor();
      assert.ok(await page.isVisible("#door"));
    }
  });
});

describe("partners in teams in two browsers", () => {
  const bench = new Bench();
  after(() => bench.stop());

  test("one reloaded in the middle of a trick is put back at the same trick", async () => {
    const url = await bench.server(21);
    const code = await bench.host("equipe", 4);
    const first = await bench.page();
    await joinByLink(first, url, code, "Lola");
    await bench.guest(code, "Mimi");
    const second = await bench.page();
    await joinByLink(second, url, code, "Zoe");
    const memories = [{ spoke: false, byKey: false }, { spoke: false, byKey: true }];
    // Both play until the middle of the second trick, when the table waits for the first: nothing
    // moves on the table while the second is reloaded.
    const deadline = Date.now() + 90_000;
    const waitsForFirst = () => {
      const view = lastView(second);
      const firstTurn = view?.turn.seat === lastView(first)?.seat && view?.turn.decision === "carte";
      return view && view.trick_number >= 2 && view.trick.some((card) => card !== null) && firstTurn ? view.move : 0;
    };
    for (;;) {
      // Held for a moment: no answer of the first's still on its way.
      const move = waitsForFirst();
      if (move !== 0) {
        await first.waitForTimeout(500);
        if (waitsForFirst() === move) break;
        continue;
      }
      assert.ok(Date.now() < deadline, "the second trick never came");
      const answered = (await answerOnce(first, memories[0])) || (await answerOnce(second, memories[1]));
      if (!answered) await first.waitForTimeout(50);
    }
    const before = lastView(second);
    assert.match(await second.textContent("#place-top"), /Lola \(partenaire\)/);
    // A card out of turn is refused with the server's reason, and the trick stays as it was.
    await second.locator("#hand button.card").first().click();
    await second.locator("#refusal", { hasText: "Ce n'est pas votre tour." }).waitFor();
    // The last trick shown again, then the trick in course.
    await second.click("#last-trick");
    const lastShown = await second.$$eval("#centre img", (pictures) => pictures.map((picture) => picture.getAttribute("src")));
    assert.deepEqual(lastShown.sort(), before.last_trick.map((card) => `cards/${card}.png`).sort());
    await second.click("#last-trick");
    await second.reload();
    await second.click("#resume");
    await second.waitForSelector("#play:not([hidden]) #hand button");
    const after = lastView(second);
    assert.equal(after.seat, 4);
    assert.equal(after.trick_number, before.trick_number);
    assert.deepEqual(after.trick, before.trick);
    assert.match(await second.textContent("#contract"), new RegExp(`Pli ${before.trick_number} sur 8`));
    const trickShown = await second.$$eval("#centre img", (pictures) => pictures.map((picture) => picture.getAttribute("alt")));
    assert.equal(trickShown.length, before.trick.filter((card) => card !== null).length);
    await playUntil(second, async () => {
      await answerOnce(first, memories[0]);
      return (await second.$$("#sheet-table tr")).length >= 2;
    });
    await expectNoHiddenCard(first);
    await expectNoHiddenCard(second);
  });
});

describe("a phone held upright", () => {
  const bench = new Bench();
  after(() => bench.stop());

  test("reaches every control and cuts no card nor text at 360 x 640", async () => {
    const url = await bench.server(31);
    const code = await bench.host("coinche", 2);
    const page = await bench.page({ width: 360, height: 640 });
    await joinByLink(page, url, code, "Lola");
    await page.waitForSelector("#play:not([hidden])");
    const memory = { spoke: false, byKey: false };
    // Up to the first card of its own to play, then everything is looked at.
    await playUntil(page, async () => (await page.$$("#hand button.playable")).length > 0 || (await handScored(page)()), 90_000);
    void memory;
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.equal(overflow, 0, "the page is wider than the screen");
    const controls = await page.$$eval("button:not([hidden]), select, input, summary", (found) =>
      found
        .filter((control) => control.offsetParent !== null)
        .map((control) => {
          const box = control.getBoundingClientRect();
          return { name: control.textContent || control.getAttribute("aria-label") || control.id, left: box.left, right: box.right, width: box.width, height: box.height };
        }),
    );
    assert.ok(controls.length > 0);
    for (const control of controls) {
      assert.ok(control.left >= 0 && control.right <= 360, `${control.name} out of the screen`);
      assert.ok(control.width >= 24 && control.height >= 24, `${control.name} too small to tap`);
    }
    const cut = await page.$$eval(".place, #contract p, #scores li, #hand img, #centre img", (found) =>
      found
        .filter((each) => each.scrollWidth > each.clientWidth + 1 || (each instanceof HTMLImageElement && (!each.complete || each.naturalWidth === 0)))
        .map((each) => each.outerHTML.slice(0, 80)),
    );
    assert.deepEqual(cut, []);
  });
});
