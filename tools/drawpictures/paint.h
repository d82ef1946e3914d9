// Paint helpers shared by the pictures that Qt's painter draws.
#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

QImage canvas(int width, int height, const QColor &ground = Qt::black);

void smooth(QPainter &p);

QFont font(const QString &family, double pixelSize, bool bold);

// Outline of a text with the centre of its ink at the given point.
QPainterPath textAt(const QString &text, const QFont &f, QPointF centre);

QColor mix(const QColor &a, const QColor &b, double t);

QPainterPath star(QPointF centre, double outer, double inner, int points, double turnDegrees = -90);

// A four-pointed glint with a soft halo.
void sparkle(QPainter &p, QPointF centre, double size, const QColor &colour = Qt::white);

// A glowing light bulb of the kind that rims a game-show stage.
void bulb(QPainter &p, QPointF centre, double radius, const QColor &hot, const QColor &rim);

// A ray from the centre out to the given length, between two angles in degrees.
QPainterPath ray(QPointF centre, double fromDegrees, double toDegrees, double length);

void sunburst(QPainter &p, QPointF centre, int rays, const QColor &colour, double turnDegrees = 0);

void cloud(QPainter &p, QPointF at, double size);
