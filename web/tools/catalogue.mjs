// Writes the page's English words from the game's catalogue, translations/quorvane_en.ts: every
// text the page writes (t("...") in its sources, data-t="..." in its HTML) and every template the
// server says. French is the page's own language, written in its sources as in the game's; a text
// of the page missing from the catalogue fails the build, so the catalogue stays its one owner.
//   node catalogue.mjs CATALOGUE.ts OUTPUT.js SOURCE...
import { readFileSync, writeFileSync } from "node:fs";

const [catalogueFile, outputFile, ...sources] = process.argv.slice(2);

function unescapeXml(text) {
  return text
    .replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">")
    .replace(/&quot;/g, '"')
    .replace(/&apos;/g, "'")
    .replace(/&#x([0-9a-fA-F]+);/g, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
    .replace(/&amp;/g, "&");
}

function unescapeSource(text) {
  return JSON.parse(`"${text}"`);
}

const catalogue = new Map();
const serverTemplates = new Set();
for (const context of readFileSync(catalogueFile, "utf8").split("<context>").slice(1)) {
  const name = /<name>([^<]*)<\/name>/.exec(context)[1];
  const message = /<message[^>]*>\s*<source>([\s\S]*?)<\/source>[\s\S]*?<translation[^>]*>([\s\S]*?)<\/translation>/g;
  for (const [, source, translation] of context.matchAll(message)) {
    const french = unescapeXml(source);
    if (translation === "") continue;
    if (!catalogue.has(french)) catalogue.set(french, unescapeXml(translation));
    if (name === "ServerWords" || name === "Engine") serverTemplates.add(french);
  }
}

const wanted = new Set(serverTemplates);
for (const source of sources) {
  const text = readFileSync(source, "utf8");
  for (const [, word] of text.matchAll(/\bt\(\s*"((?:[^"\\]|\\.)*)"/g)) wanted.add(unescapeSource(word));
  for (const [, word] of text.matchAll(/data-t="([^"]*)"/g)) wanted.add(unescapeXml(word));
}

const missing = [...wanted].filter((word) => !catalogue.has(word));
if (missing.length > 0) {
  console.error(`catalogue.mjs: texts of the page missing from ${catalogueFile}:\n  ${missing.join("\n  ")}`);
  process.exit(1);
}
const english = Object.fromEntries([...wanted].sort().map((word) => [word, catalogue.get(word)]));
writeFileSync(
  outputFile,
  "// Written by web/tools/catalogue.mjs from translations/quorvane_en.ts: do not edit.\n" +
    `export const English = ${JSON.stringify(english, null, 1)};\n`,
);
