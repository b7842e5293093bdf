// The messages of the table over the network as the page reads and writes them (docs/PROTOCOL.md).

export type Card = string; // rank then suit: "VT", "10K"
export type Cards = (Card | null)[]; // by seat, seat 1 first

export interface Said {
  text: string;
  args: string[];
}

export interface Call {
  kind: "passe" | "enchere" | "contre" | "surcontre";
  value?: number;
  suit?: number;
  seat?: number;
}

export interface Declaration {
  kind: string;
  counts: boolean;
  points: number;
}

export interface View {
  move: number;
  deal: number;
  seat: number;
  stage: "attente" | "encheres" | "jeu" | "fin_de_main";
  hand: Card[];
  turned: Card | null;
  trump: number;
  taker: number;
  opener: number;
  calls: Call[];
  contract: { value: number; stake: number };
  trick_number: number;
  trick: Cards;
  last_trick: Cards;
  declarations: Declaration[] | null; // null until compared
  best_declarer: number;
  belote: number;
  scores: number[];
  hand_points: number[];
  turn: { seat: number; decision: "" | "prendre" | "couleur" | "annonce" | "carte" };
  legal_cards: Card[];
  legal_suits: number[];
  legal_calls: Call[];
  refusal: string;
  refusal_says: Said;
}

export interface SeatOfTable {
  seat: number;
  name: string;
  person: boolean;
  present: boolean;
  computer_plays: boolean;
}

export interface Table {
  code: string;
  variant: "individuel" | "equipe" | "coinche";
  points: number;
  host: number;
  started: boolean;
  seats: SeatOfTable[];
}

export type ServerMessage =
  | { type: "hello"; version: number }
  | { type: "error"; reason: string; says?: Said }
  | { type: "joined"; code: string; seat: number; name: string; token: string; host: boolean }
  | ({ type: "table" } & Table)
  | ({ type: "view" } & View)
  | { type: "news"; text: string; says?: Said }
  | { type: "over"; winner: number; scores: number[] };

export type ClientMessage =
  | { type: "hello"; version: number }
  | { type: "join"; code: string; name: string }
  | { type: "resume"; code: string; token: string }
  | { type: "start" }
  | { type: "take"; move: number; take: boolean }
  | { type: "suit"; move: number; suit: number }
  | { type: "call"; move: number; call: Call }
  | { type: "card"; move: number; card: Card };

export const ProtocolVersion = 1;
