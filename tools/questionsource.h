#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The clear-text source of the question file and its conversion to the file the
// game reads. Source: UTF-8 text; "#" comment lines may come before the first
// record; then kQuestionRecords records of kLinesPerRecord lines, one empty line
// between records. Output: the same texts in stored form, Windows-1252, one text
// per line, every line ending in CR LF.

inline constexpr int kQuestionRecords = 60;
inline constexpr int kLinesPerRecord = 8;

struct QuestionSource
{
    QStringList texts;  // kQuestionRecords * kLinesPerRecord clear texts, in file order
    QString error;      // empty when the source is good; else names record and line
};

// Parses and checks a source: record count and size, no blank mark in any text,
// no control character, every character encodable in Windows-1252.
QuestionSource parseQuestionSource(const QByteArray &utf8);

// The stored form of one clear text: each ASCII letter replaced by the letter that
// unscramble turns into it (same case), each blank written as the blank mark.
QString storedForm(const QString &clear);

// Windows-1252 bytes of a text, or false when a character has no byte there.
bool encodeWindows1252(const QString &text, QByteArray *bytes);

// The whole question file for a source, or an empty array with *error set.
QByteArray makeQuestionFile(const QByteArray &sourceUtf8, QString *error);
