// The English words written at build time from the game's catalogue.
export declare const English: Readonly<Record<string, string>>;
