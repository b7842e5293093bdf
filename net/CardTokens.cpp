#include "CardTokens.h"

#include <array>

namespace quorvane::net {

namespace {

// By the deal code's place inside its suit: A, K, Q, J, 10, 9, 8, 7.
constexpr std::array<const char*, 8> RankWords = {"A", "R", "D", "V", "10", "9", "8", "7"};
// By suit 1..4: Coeur, Carreau, Pique, Trefle.
constexpr std::array<const char*, 4> SuitLetters = {"C", "K", "P", "T"};

} // namespace

QString CardToken(int face) {
    if (face < 1 || face > 32) return {};
    return QString::fromLatin1(RankWords[(face - 1) % 8]) + QString::fromLatin1(SuitLetters[(face - 1) / 8]);
}

int FaceOfToken(const QString& token) {
    if (token.size() < 2 || token.size() > 3) return 0;
    for (int face = 1; face <= 32; ++face)
        if (CardToken(face) == token) return face;
    return 0;
}

} // namespace quorvane::net
