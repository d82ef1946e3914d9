#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The clear-text source of the question file and its conversion to the file the
// game reads. Source: UTF-8 text; "#" comment lines may come before the first
// record; then kQuestionRecords records of kLinesPerRecord lines, one empty line
// between records; a line of kEmptyTextLine alone is an empty text. Output: the
// same texts in stored form, Windows-1252, one text per line, every line ending
// in CR LF.

inline constexpr int kQuestionRecords = 60;
inline constexpr int kLinesPerRecord = 8;
// The blank mark, which no text may hold, alone on a line.
inline constexpr QStringView kEmptyTextLine = u"~";

struct QuestionSource
{
    QStringList texts;        // kQuestionRecords * kLinesPerRecord clear texts, in file order
    QList<int> sourceLines;   // the source line of each text
    QString error;            // empty when the source is good; else names record and line
};

// Parses and checks a source: record count and size, no blank mark in any text,
// no control character, every character encodable in Windows-1252, and every
// prize outcome with points the game reads and a picture name.
QuestionSource parseQuestionSource(const QByteArray &utf8);

// One line for each prize picture of a good source that the game would fail to
// load beside a question file in folder: no file under exactly its name.
QStringList missingPrizePictures(const QuestionSource &source, const QString &folder);

// The question file of a good source.
QByteArray questionFile(const QuestionSource &source);

// The whole question file for a source, or an empty array with *error set.
QByteArray makeQuestionFile(const QByteArray &sourceUtf8, QString *error);
