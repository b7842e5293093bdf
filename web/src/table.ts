// The table drawn from the seat's view alone: the four places around it, the trick or the last
// one, the contract, the scores, the hand as buttons, and the sheet of every hand's account.
import { answersOf, type Send } from "./answers.js";
import { cardName, cardPicture, suitName } from "./cards.js";
import { button, byId, element } from "./dom.js";
import type { Call, Card, Table, View } from "./protocol.js";
import { said, t } from "./words.js";

const DecisionWords: Record<string, string> = {
  prendre: t("prendre ou passer"),
  couleur: t("choisir une couleur ou passer"),
  annonce: t("annoncer"),
  carte: t("jouer une carte"),
};
const DeclarationWords: Record<string, string> = { tierce: t("Tierce"), cinquante: t("Cinquante"), cent: t("Cent") };
// Where each seat sits on the screen, from this seat's own place at the bottom.
const Places = ["bottom", "left", "top", "right"];

export interface SheetLine {
  deal: number;
  taker: number;
  points: number[];
  scores: number[];
}

export class TableDrawing {
  showLastTrick = false;
  readonly sheet: SheetLine[] = [];

  constructor(
    private readonly send: Send,
    private readonly announce: (words: string) => void,
  ) {}

  nameOf(table: Table | null, seat: number): string {
    return table?.seats.find((each) => each.seat === seat)?.name ?? t("Place %1", seat);
  }

  draw(view: View, table: Table | null, before: View | null): void {
    this.keepSheet(view, before);
    this.drawPlaces(view, table);
    this.drawCentre(view);
    this.drawContract(view, table);
    this.drawHand(view);
    byId("answers").replaceChildren(...answersOf(view, this.send));
    this.drawScores(view, table);
    this.drawSheet(table);
    this.tellNews(view, table, before);
  }

  private teams(table: Table | null): boolean {
    return table !== null && table.variant !== "individuel";
  }

  private drawPlaces(view: View, table: Table | null): void {
    for (let offset = 0; offset < 4; ++offset) {
      const seat = ((view.seat - 1 + offset) % 4) + 1;
      const place = byId(`place-${Places[offset]}`);
      let name = this.nameOf(table, seat);
      if (offset === 2 && this.teams(table)) name += t(" (partenaire)");
      const lines: HTMLElement[] = [element("strong", name, "name")];
      const call = [...view.calls].reverse().find((each) => each.seat === seat);
      if (view.stage === "encheres" && call) lines.push(element("span", this.callWords(call), "call"));
      const declaration = view.declarations?.[seat - 1];
      if (declaration && declaration.counts && declaration.kind !== "")
        lines.push(element("span", DeclarationWords[declaration.kind] ?? t("Annonces"), "declaration"));
      if (view.belote === seat && view.stage !== "encheres") lines.push(element("span", t("Belote"), "declaration"));
      if (view.turn.seat === seat) place.classList.add("turn");
      else place.classList.remove("turn");
      place.replaceChildren(...lines);
    }
  }

  private callWords(call: Call): string {
    switch (call.kind) {
      case "passe":
        return t("Passer");
      case "contre":
        return t("Coinche");
      case "surcontre":
        return t("Surcoinche");
      default:
        return `${call.value === 250 ? t("Capot") : call.value} ${suitName(call.suit ?? 0)}`;
    }
  }

  private drawCentre(view: View): void {
    const shown = this.showLastTrick ? view.last_trick : view.trick;
    for (let offset = 0; offset < 4; ++offset) {
      const seat = ((view.seat - 1 + offset) % 4) + 1;
      const card = shown[seat - 1] ?? null;
      byId(`trick-${Places[offset]}`).replaceChildren(...(card ? [cardPicture(card)] : []));
    }
    const turned = byId("turned");
    turned.replaceChildren(...(view.stage === "encheres" && view.turned ? [cardPicture(view.turned)] : []));
    const lastTrick = byId<HTMLButtonElement>("last-trick");
    lastTrick.disabled = !view.last_trick.some((card) => card !== null);
    lastTrick.setAttribute("aria-pressed", String(this.showLastTrick));
  }

  private drawContract(view: View, table: Table | null): void {
    const lines: string[] = [];
    if (view.trump > 0 && view.contract.value > 0)
      lines.push(t("Contrat : %1, %2", `${view.contract.value} ${suitName(view.trump)}`, this.nameOf(table, view.taker)));
    else if (view.trump > 0) lines.push(t("Atout : %1, pris par %2", suitName(view.trump), this.nameOf(table, view.taker)));
    if (view.stage === "jeu") lines.push(t("Pli %1 sur 8", view.trick_number));
    if (view.turn.seat === view.seat && view.turn.decision !== "")
      lines.push(t("À vous de %1.", DecisionWords[view.turn.decision] ?? ""));
    else if (view.turn.seat > 0 && view.turn.decision !== "")
      lines.push(t("À %1 de %2.", this.nameOf(table, view.turn.seat), DecisionWords[view.turn.decision] ?? ""));
    else lines.push(t("Les autres jouent."));
    byId("contract").replaceChildren(...lines.map((line) => element("p", line)));
    if (view.refusal !== "") byId("refusal").textContent = said(view.refusal_says, view.refusal);
  }

  private drawHand(view: View): void {
    const myTurn = view.turn.seat === view.seat && view.turn.decision === "carte";
    const cards = view.hand.map((card: Card, index: number) => {
      const playable = myTurn && view.legal_cards.includes(card);
      const label = `${cardName(card)}${playable ? t(", jouable") : ""}`;
      const made = button("", () => this.send({ type: "card", move: view.move, card }), label);
      made.append(cardPicture(card));
      made.className = "card";
      made.dataset["card"] = card;
      made.dataset["key"] = String(index + 1);
      made.disabled = myTurn && !playable;
      if (playable) made.classList.add("playable");
      return made;
    });
    const focused = document.activeElement instanceof HTMLElement ? document.activeElement.dataset["card"] : undefined;
    byId("hand").replaceChildren(...cards);
    // The card the player was on keeps the keyboard's focus when the hand is drawn again.
    cards.find((card) => focused !== undefined && card.dataset["card"] === focused)?.focus();
    byId("hand").setAttribute("aria-label", t("Votre main : %1.", view.hand.map(cardName).join(", ")));
  }

  private drawScores(view: View, table: Table | null): void {
    const seats = this.teams(table) ? [1, 2] : [1, 2, 3, 4];
    const lines = seats.map((seat) => {
      const who = this.teams(table) ? t("%1 et %2", this.nameOf(table, seat), this.nameOf(table, seat + 2)) : this.nameOf(table, seat);
      const hand = view.stage === "fin_de_main" ? ` (+${view.hand_points[seat - 1] ?? 0})` : "";
      return element("li", `${who} : ${view.scores[seat - 1] ?? 0}${hand}`);
    });
    byId("scores").replaceChildren(...lines);
  }

  private keepSheet(view: View, before: View | null): void {
    if (view.stage !== "fin_de_main" || (before?.stage === "fin_de_main" && before.deal === view.deal)) return;
    this.sheet.push({ deal: view.deal, taker: view.taker, points: [...view.hand_points], scores: [...view.scores] });
  }

  private drawSheet(table: Table | null): void {
    const seats = this.teams(table) ? [1, 2] : [1, 2, 3, 4];
    const head = element("tr");
    head.append(element("th", t("Donne")), element("th", t("Preneur")));
    for (const seat of seats) head.append(element("th", this.nameOf(table, seat)));
    const rows = this.sheet.map((line) => {
      const row = element("tr");
      row.append(element("td", String(line.deal)), element("td", this.nameOf(table, line.taker)));
      for (const seat of seats) row.append(element("td", `${line.points[seat - 1] ?? 0} / ${line.scores[seat - 1] ?? 0}`));
      return row;
    });
    byId("sheet-table").replaceChildren(head, ...rows);
  }

  private tellNews(view: View, table: Table | null, before: View | null): void {
    if (before && before.trick_number !== view.trick_number && view.last_trick.some((card) => card !== null))
      this.announce(t("Dernier pli : ") + view.last_trick.filter((card) => card !== null).map((card) => cardName(card as Card)).join(", "));
    if (view.stage === "fin_de_main" && before?.stage !== "fin_de_main") {
      const seats = this.teams(table) ? [1, 2] : [1, 2, 3, 4];
      this.announce(t("Donne n° %1 : %2", view.deal, seats.map((seat) => `${this.nameOf(table, seat)} ${view.hand_points[seat - 1] ?? 0}`).join(", ")));
    }
    const myTurn = view.turn.seat === view.seat && view.turn.decision !== "";
    if (myTurn && (before?.turn.seat !== view.seat || before.move !== view.move))
      this.announce(t("À vous de %1.", DecisionWords[view.turn.decision] ?? ""));
  }
}

export function lastTrickButton(drawing: TableDrawing, redraw: () => void): void {
  byId("last-trick").addEventListener("click", () => {
    drawing.showLastTrick = !drawing.showLastTrick;
    redraw();
  });
}
