/*
 * Converts texts between the question file's stored form and clear form. Both directions walk the
 * text one character at a time. ASCII letters go through a 26-entry table indexed by upper-case
 * letter, and lower case reuses that table shifted by 'a' minus 'A'. Blank and kBlankMark swap,
 * and every other code unit is copied. scramble's reverse table is built at compile time.
 */
#include "game/unscramble.h"

#include <array>

namespace {

// kStoredToClear read backwards: index clear letter - 'A', value stored upper-case letter.
constexpr std::array<char, 26> clearToStored()
{
    std::array<char, 26> table{};
    for (int stored = 0; stored < 26; ++stored)
        table[kStoredToClear[stored] - 'A'] = char('A' + stored);
    return table;
}
constexpr std::array<char, 26> kClearToStored = clearToStored();

} // namespace

QString scramble(const QString &clear)
{
    QString stored;
    stored.reserve(clear.size());
    for (const QChar ch : clear) {
        const char16_t c = ch.unicode();
        if (c >= u'A' && c <= u'Z')
            stored.append(QChar(char16_t(kClearToStored[c - u'A'])));
        else if (c >= u'a' && c <= u'z')
            stored.append(QChar(char16_t(kClearToStored[c - u'a'] - 'A' + 'a')));
        else if (c == u' ')
            stored.append(QChar(kBlankMark));
        else
            stored.append(ch);
    }
    return stored;
}

void unscramble(QString &text)
{
    const qsizetype length = text.size();
    QString clear;
    clear.reserve(length);
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'A' && c <= u'Z')
            clear.append(QChar(char16_t(kStoredToClear[c - u'A'])));
        else if (c >= u'a' && c <= u'z')
            clear.append(QChar(char16_t(kStoredToClear[c - u'a'] - 'A' + 'a')));
        else if (c == kBlankMark)
            clear.append(QChar(u' '));
        else
            clear.append(QChar(c));
    }
    text = clear;
}
