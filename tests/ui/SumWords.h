// The sums the hand's account and the rules page write ("(150 + 160) × 2 = 620"), read back as a
// player checks them.
#pragma once

#include <QRegularExpression>
#include <QString>

namespace sums {

// The value of a sum as the account writes it: numbers, +, − (or -), × and brackets.
inline int SumValue(const QString& words, int& at) {
    const auto skip = [&] {
        while (at < words.size() && words[at] == QLatin1Char(' '))
            ++at;
    };
    const auto factor = [&]() -> int {
        skip();
        if (words[at] == QLatin1Char('(')) {
            ++at;
            const int inner = SumValue(words, at);
            skip();
            ++at; // ')'
            return inner;
        }
        int value = 0;
        while (at < words.size() && words[at].isDigit())
            value = value * 10 + words[at++].digitValue();
        return value;
    };
    const auto product = [&] {
        int value = factor();
        skip();
        while (at < words.size() && words[at] == QChar(0x00D7)) {
            ++at;
            value *= factor();
            skip();
        }
        return value;
    };
    int sign = 1;
    skip();
    if (at < words.size() && (words[at] == QChar(0x2212) || words[at] == QLatin1Char('-'))) {
        sign = -1;
        ++at;
    }
    int value = sign * product();
    for (skip(); at < words.size(); skip()) {
        const QChar op = words[at];
        if (op != QLatin1Char('+') && op != QChar(0x2212) && op != QLatin1Char('-')) break;
        ++at;
        value += (op == QLatin1Char('+') ? 1 : -1) * product();
    }
    return value;
}

// "a + b = c" holds: the terms (a word in brackets after a term names it) make c.
inline bool AddsUp(QString sum) {
    sum.remove(QRegularExpression(QStringLiteral(" \\([^)0-9]*\\)")));
    const qsizetype equals = sum.lastIndexOf(QLatin1Char('='));
    if (equals < 0) return false;
    int at = 0;
    const QString terms = sum.left(equals);
    return SumValue(terms, at) == sum.mid(equals + 1).trimmed().toInt();
}

} // namespace sums
