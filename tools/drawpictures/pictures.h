// The pictures drawpictures paints, by family; each family is one source file.
#pragma once

#include <QtCore/QByteArray>
#include <QtGui/QColor>
#include <QtGui/QImage>

// builtin.cpp: the program's built-in pictures.
QImage contestantFigure(const QColor &shirt, int style);
QImage keycap(QChar letter);
QImage answerNumber(int number);
QImage scoreFrame();
QImage countdownFrame();
QImage questionBackdrop();
QImage gameIcon();
QByteArray arrowIcon();

// lettering.cpp: the PLAY and QUIT pictures.
QImage playWord();
QImage quitWord();

// answers.cpp: shown behind the question panel (5895 x 1215 twips) after a right or wrong answer.
constexpr int kAnswerPanelWidthPx = 393;
constexpr int kAnswerPanelHeightPx = 81;
QImage answerBackdrop(const QColor &top, const QColor &bottom, bool right);

// prizes.cpp: the prize pictures, shown at 249 x 249 px in the prize window.
constexpr int kPrizePx = 249;
QImage prizeCar();
QImage prizeTrophy();
QImage prizeHoliday();
QImage prizePiano();
QImage prizeBicycle();
QImage prizeTelevision();

// title.cpp: the title picture, shown at 464 x 176 px on the title screen.
constexpr int kTitleWidthPx = 464;
constexpr int kTitleHeightPx = 176;
QImage splashTitle();
