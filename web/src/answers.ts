// The answers' buttons when the table waits for this seat: take or pass, a suit or pass, and the
// coinche's calls (pass, a bid of a value and a suit, coinche, surcoinche).
import { suitName } from "./cards.js";
import { button, element } from "./dom.js";
import type { Call, ClientMessage, View } from "./protocol.js";
import { t } from "./words.js";

export type Send = (message: ClientMessage) => void;

function bidWords(call: Call): string {
  return call.value === 250 ? t("Capot") : String(call.value);
}

function auctionAnswers(view: View, send: Send): HTMLElement[] {
  const answer = (call: Call) => send({ type: "call", move: view.move, call });
  const bids = view.legal_calls.filter((call) => call.kind === "enchere");
  const made: HTMLElement[] = [];
  if (bids.length > 0) {
    const values = [...new Set(bids.map((call) => call.value ?? 0))];
    const value = element("select");
    value.setAttribute("aria-label", t("Valeur de l'annonce (← →)"));
    for (const each of values) {
      const option = element("option", bidWords({ kind: "enchere", value: each }));
      option.value = String(each);
      value.append(option);
    }
    made.push(value);
    const suits = element("span", "", "suits");
    const showSuits = () => {
      suits.replaceChildren();
      for (const bid of bids.filter((call) => call.value === Number(value.value)))
        suits.append(button(suitName(bid.suit ?? 0), () => answer({ kind: "enchere", value: bid.value ?? 0, suit: bid.suit ?? 0 })));
    };
    value.addEventListener("change", showSuits);
    showSuits();
    made.push(suits);
  }
  const others: [Call["kind"], string][] = [
    ["contre", t("Coinche")],
    ["surcontre", t("Surcoinche")],
    ["passe", t("Passer")],
  ];
  for (const [kind, words] of others)
    if (view.legal_calls.some((call) => call.kind === kind)) made.push(button(words, () => answer({ kind })));
  return made;
}

export function answersOf(view: View, send: Send): HTMLElement[] {
  if (view.turn.seat !== view.seat) return [];
  switch (view.turn.decision) {
    case "prendre":
      return [
        button(t("Prendre"), () => send({ type: "take", move: view.move, take: true })),
        button(t("Passer"), () => send({ type: "take", move: view.move, take: false })),
      ];
    case "couleur":
      return [
        ...view.legal_suits.map((suit) =>
          button(suitName(suit), () => send({ type: "suit", move: view.move, suit })),
        ),
        button(t("Passer"), () => send({ type: "suit", move: view.move, suit: 0 })),
      ];
    case "annonce":
      return auctionAnswers(view, send);
    default:
      return [];
  }
}
