#include "game/unscramble.h"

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
