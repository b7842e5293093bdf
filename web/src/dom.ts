// Building the page's elements: every text goes in as text, never as HTML.

export function element<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  text = "",
  className = "",
): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (text !== "") made.textContent = text;
  if (className !== "") made.className = className;
  return made;
}

export function byId<T extends HTMLElement = HTMLElement>(id: string): T {
  const found = document.getElementById(id);
  if (!found) throw new Error(`the page has no #${id}`);
  return found as T;
}

export function button(text: string, action: () => void, label = ""): HTMLButtonElement {
  const made = element("button", text);
  made.type = "button";
  if (label !== "") made.setAttribute("aria-label", label);
  made.addEventListener("click", action);
  return made;
}
