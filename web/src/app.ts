// The page a browser plays with at a table of quorvane-server: it joins by the table's code, or
// takes its seat back with the token it keeps, and plays from its seat's view and the table's news.
import { byId, element } from "./dom.js";
import { ProtocolVersion, type ClientMessage, type ServerMessage, type Table, type View } from "./protocol.js";
import { TableDrawing, lastTrickButton } from "./table.js";
import { Language, said, t } from "./words.js";

interface KeptSeat {
  code: string;
  token: string;
  name: string;
}

const KeptKey = "quorvane.seat";

function keptSeat(): KeptSeat | null {
  try {
    const kept = JSON.parse(localStorage.getItem(KeptKey) ?? "null") as KeptSeat | null;
    return kept && typeof kept.code === "string" && typeof kept.token === "string" ? kept : null;
  } catch {
    return null;
  }
}

class Page {
  private socket: WebSocket | null = null;
  private waiting: ClientMessage | null = null; // sent once the server said hello
  private table: Table | null = null;
  private view: View | null = null;
  private readonly drawing = new TableDrawing(
    (message) => this.send(message),
    (words) => this.announce(words),
  );

  start(): void {
    document.documentElement.lang = Language;
    for (const node of document.querySelectorAll<HTMLElement>("[data-t]")) node.textContent = t(node.dataset["t"] ?? "");
    const code = new URLSearchParams(location.search).get("table") ?? "";
    byId<HTMLInputElement>("code").value = code.toUpperCase();
    const kept = keptSeat();
    if (kept) byId<HTMLInputElement>("name").value = kept.name;
    byId("resume").hidden = !kept || (code !== "" && kept.code !== code.toUpperCase());
    byId("door").addEventListener("submit", (event) => {
      event.preventDefault();
      this.join();
    });
    byId("resume").addEventListener("click", () => this.resume());
    lastTrickButton(this.drawing, () => this.redraw());
    document.addEventListener("keydown", (event) => this.key(event));
    (code !== "" ? byId("name") : byId("code")).focus();
  }

  private join(): void {
    const name = byId<HTMLInputElement>("name").value.trim();
    const code = byId<HTMLInputElement>("code").value.trim().toUpperCase();
    if (code === "") return this.refuse(t("Écrivez le code de la table que l'hôte vous a donné."));
    if (name === "" || name.length > 16) return this.refuse(t("Votre nom doit compter de 1 à %1 caractères imprimables.", 16));
    this.connect({ type: "join", code, name });
  }

  private resume(): void {
    const kept = keptSeat();
    if (kept) this.connect({ type: "resume", code: kept.code, token: kept.token });
  }

  private connect(first: ClientMessage): void {
    this.socket?.close();
    this.refuse("");
    this.waiting = first;
    const socket = new WebSocket(`${location.protocol === "https:" ? "wss" : "ws"}://${location.host}/`);
    this.socket = socket;
    socket.addEventListener("open", () => socket.send(JSON.stringify({ type: "hello", version: ProtocolVersion })));
    socket.addEventListener("message", (event) => {
      if (typeof event.data === "string") this.read(JSON.parse(event.data) as ServerMessage);
    });
    socket.addEventListener("close", () => {
      if (this.socket !== socket) return;
      this.socket = null;
      this.refuse(this.view || this.table ? t("La connexion avec la table est coupée.") : t("Impossible de joindre la table à cette adresse : vérifiez-la, et que la table est bien ouverte."));
      byId("resume").hidden = keptSeat() === null;
      byId("door").hidden = false;
    });
  }

  private send(message: ClientMessage): void {
    this.socket?.send(JSON.stringify(message));
  }

  private read(message: ServerMessage): void {
    switch (message.type) {
      case "hello":
        if (this.waiting) this.send(this.waiting);
        this.waiting = null;
        break;
      case "error":
        this.refuse(said(message.says, message.reason));
        break;
      case "joined":
        localStorage.setItem(KeptKey, JSON.stringify({ code: message.code, token: message.token, name: message.name }));
        byId("door").hidden = true;
        byId("room").hidden = false;
        byId("seated").textContent = t("Vous êtes à la place %1. La partie commence quand l'hôte le décide.", message.seat);
        break;
      case "table":
        this.table = message;
        this.drawRoom(message);
        this.redraw();
        break;
      case "view": {
        const before = this.view;
        this.view = message;
        byId("room").hidden = true;
        byId("play").hidden = false;
        if (before?.trick_number !== message.trick_number) this.drawing.showLastTrick = false;
        this.drawing.draw(message, this.table, before);
        break;
      }
      case "news":
        this.announce(said(message.says, message.text));
        byId("news").prepend(element("li", said(message.says, message.text)));
        break;
      case "over":
        this.drawWinner(message.winner);
        break;
    }
  }

  private redraw(): void {
    if (this.view) this.drawing.draw(this.view, this.table, this.view);
  }

  private drawRoom(table: Table): void {
    byId("room-seats").replaceChildren(
      ...table.seats.map((seat) => {
        let words = `${t("Place %1 :", seat.seat)} ${seat.name}`;
        if (!seat.person) words += t(" (ordinateur)");
        else if (!seat.present) words += t(" (absent)");
        return element("li", words);
      }),
    );
  }

  private drawWinner(winner: number): void {
    const name = this.drawing.nameOf(this.table, winner);
    const words =
      this.table && this.table.variant !== "individuel"
        ? t("La partie est finie : %1 et %2 la gagnent.", name, this.drawing.nameOf(this.table, ((winner + 1) % 4) + 1))
        : t("La partie est finie : %1 la gagne.", name);
    byId("winner").textContent = words;
    byId("winner").hidden = false;
    this.announce(words);
    localStorage.removeItem(KeptKey);
  }

  private key(event: KeyboardEvent): void {
    if (event.target instanceof HTMLInputElement || event.target instanceof HTMLSelectElement) return;
    const card = document.querySelector<HTMLButtonElement>(`#hand button[data-key="${event.key}"]`);
    if (card && !card.disabled) {
      event.preventDefault();
      card.click();
    }
  }

  private refuse(words: string): void {
    byId("refusal").textContent = words;
  }

  private announce(words: string): void {
    byId("live").textContent = words;
  }
}

new Page().start();
