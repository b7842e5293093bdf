// Cards, suits and seats in words, and the pictures of the cards.
import type { Card } from "./protocol.js";
import { t } from "./words.js";

const RankWords: Record<string, string> = {
  A: t("As"),
  R: t("Roi"),
  D: t("Dame"),
  V: t("Valet"),
  "10": t("Dix"),
  "9": t("Neuf"),
  "8": t("Huit"),
  "7": t("Sept"),
};
const SuitLetters = ["C", "K", "P", "T"];

// Suit 1..4 (coeur, carreau, pique, trèfle); 5 and 6, the coinche's contracts without one trump.
export function suitName(suit: number): string {
  const names = [t("Coeur"), t("Carreau"), t("Pique"), t("Trèfle"), t("Sans atout"), t("Tout atout")];
  return names[suit - 1] ?? "";
}

export function suitOf(card: Card): number {
  return SuitLetters.indexOf(card.slice(-1)) + 1;
}

// "Valet de Trèfle": a card's accessible name.
export function cardName(card: Card): string {
  return `${RankWords[card.slice(0, -1)] ?? card}${t(" de ")}${suitName(suitOf(card))}`;
}

// A card's picture, the deck the desktop game draws, or the back.
export function cardPicture(card: Card | "back"): HTMLImageElement {
  const picture = document.createElement("img");
  picture.src = `cards/${card}.png`;
  picture.alt = card === "back" ? "" : cardName(card);
  picture.draggable = false;
  return picture;
}
