#pragma once

#include <QByteArray>
#include <QString>

namespace tk {

// The whole content of a file named relative to the working directory. A
// missing file stops the program with "File not found"; one that cannot be
// opened for another reason stops it with a message naming that reason.
QByteArray readFileOrStop(const QString &fileName);

} // namespace tk
