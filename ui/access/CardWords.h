// The cards and suits as a player says them, for the words the table speaks to a player who does
// not see it: "Valet de Pique", "Dix de Trèfle".
#pragma once

#include "auction/ContractAuction.h"
#include "variants/Variant.h"

#include <QString>

// Card picture 1..32 (its deal code) as a player says it; empty for any other picture (the back of
// a card, a suit's symbol, nothing).
QString CardWords(int picture);

// What `who` said or played, after his name: "CESAR : Dix de Trèfle" (in English "CESAR: Ten of
// Clubs", with no space before the colon).
QString SaidBy(const QString& who, const QString& what);

// Suit 1..4 as a player says it: "Coeur", "Carreau", "Pique", "Trèfle"; empty for any other.
QString SuitWords(int suit);

// The suit of a contract bid in an auction, 1..4 or the two others: a suit's words, "Sans atout" or "Tout
// atout"; empty for none.
QString ContractSuitWords(int suit);

// What the taker plays with: "atout Pique", "sans atout", "tout atout"; empty for none.
QString TrumpOfContractWords(int suit);

// A call as the table writes it in the words of the match's variant `rules`, each piece
// translated: "100 à Pique", "Passe", "Capot Sans atout".
QString CallInWords(const quorvane::Variant& rules, const quorvane::AuctionCall& call);
// The contract after `takerName`: "MARIUS : 100 à Pique" and its stake; empty when nobody bid.
QString ContractInWords(const quorvane::Variant& rules, const quorvane::ContractAuction& auction,
                        const QString& takerName);

// The suit 1..4 a symbol picture 33..36 shows, 0 for any other picture.
int SuitOfSymbol(int picture);
