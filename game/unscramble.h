#pragma once

#include <QString>

// The question file keeps every text in a stored form: each ASCII letter is
// swapped for another through one fixed table (case kept), and a blank may be
// written as the blank mark. Everything else is stored as it is, so the marks
// "**" and "@#" and the digits of prize points read the same in both forms.

// The mark that stands for a blank in the stored form. No clear text may hold it.
inline constexpr char16_t kBlankMark = u'~';

// kStoredToClear[i] is the clear upper-case letter of the stored letter 'A' + i.
// Whoever writes a question file uses it read backwards.
inline constexpr char kStoredToClear[27] = "QWERTYUIOPASDFGHJKLZXCVBNM";

// The stored form of a clear text, as whoever writes a question file stores it:
// each ASCII letter swapped for the one that unscramble turns into it (case
// kept), each blank written as the blank mark. For a text without the blank
// mark, unscramble gives the clear text back.
QString scramble(const QString &clear);

// Turns a stored text into its clear form, in place. Same length; each character
// depends on the stored character at its place alone. Never fails.
void unscramble(QString &text);
