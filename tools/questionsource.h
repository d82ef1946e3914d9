#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The clear-text source of the question file and its conversion to the file the
// game reads. Source: UTF-8 text; when its first line starts with "#", a header
// of "#" lines that the first empty line ends; then kQuestionRecords records of
// kLinesPerRecord lines, one empty line between records; a line of
// kEmptyTextLine alone is an empty text. Output: the same texts in stored form,
// Windows-1252, one text per line, every line ending in CR LF.

inline constexpr int kQuestionRecords = 60;
inline constexpr int kLinesPerRecord = 8;
// The blank mark, which no text may hold, alone on a line.
inline constexpr QStringView kEmptyTextLine = u"~";

struct QuestionSource
{
    QStringList texts;        // kQuestionRecords * kLinesPerRecord clear texts, in file order
    QList<int> sourceLines;   // the source line of each text
    QString error;            // empty when the source is good; else names record and line
    QStringList warnings;     // what a good source may mean otherwise, naming record and line
};

// Parses and checks a source: record count and size, no blank mark in any text,
// no control character, every character encodable in Windows-1252, and every
// prize outcome with points the game reads and a picture name. Warns of a record
// whose outcomes are all wrong.
QuestionSource parseQuestionSource(const QByteArray &utf8);

// The pictures the game reads from the question file's folder besides the prize
// pictures: the right and wrong backgrounds, the digits and the title picture.
inline const QStringList kFixedPictures = {
    QStringLiteral("right.img"), QStringLiteral("wrong.img"),
    QStringLiteral("0.img"), QStringLiteral("1.img"), QStringLiteral("2.img"), QStringLiteral("3.img"),
    QStringLiteral("4.img"), QStringLiteral("5.img"), QStringLiteral("6.img"), QStringLiteral("7.img"),
    QStringLiteral("8.img"), QStringLiteral("9.img"), QStringLiteral("-.img"), QStringLiteral("splash.zbk"),
};

// One line, naming the record and the line, for each prize picture of a good
// source that the game would fail to show beside a question file in folder: no
// file under exactly its name, or one its picture loader refuses (the loader's
// reason given).
QStringList prizePictureProblems(const QuestionSource &source, const QString &folder);

// One line for each fixed picture in folder that the picture loader refuses. An
// absent one is no problem here: the folder may not be a whole game set yet.
QStringList fixedPictureProblems(const QString &folder);

// The question file of a good source.
QByteArray questionFile(const QuestionSource &source);

// The whole question file for a source, or an empty array with *error set.
QByteArray makeQuestionFile(const QByteArray &sourceUtf8, QString *error);
