// The page's words: French, its own language, written in its sources as the game's are; English
// from the game's catalogue (catalogue.js, written at build time from translations/).
import { English } from "./catalogue.js";
import type { Said } from "./protocol.js";

const english = (globalThis.navigator?.language ?? "fr").toLowerCase().startsWith("en");

export const Language = english ? "en" : "fr";

// The text `french` in the page's language, its %1, %2... filled with `args` in one pass.
export function t(french: string, ...args: (string | number)[]): string {
  const words = english ? (English as Record<string, string>)[french] ?? french : french;
  return words.replace(/%(\d)/g, (whole, index: string) => {
    const arg = args[Number(index) - 1];
    return arg === undefined ? whole : String(arg);
  });
}

// What the server said, in the page's language: its template translated, else its French words.
export function said(says: Said | undefined, french: string): string {
  if (!says || says.text === "") return french;
  const template = english ? (English as Record<string, string>)[says.text] : says.text;
  if (template === undefined) return french;
  return template.replace(/%(\d)/g, (whole, index: string) => says.args[Number(index) - 1] ?? whole);
}
