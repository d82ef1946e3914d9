#pragma once

#include <QtCore/QByteArray>

// What the pictures that Qt paints or encodes depend on beyond this code, one line each: the Qt
// library, how its painter and PNG encoder render a fixed probe, and the font data found for
// each family drawn. Equal text, equal pictures; the check of the committed pictures compares
// it with the text committed beside the tool before it compares those pictures.
QByteArray madeWith();
