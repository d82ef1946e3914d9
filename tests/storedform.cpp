// Writes the stored form of each clear line read on standard input, one a line,
// both in UTF-8: the end-to-end fixture stores its question texts with the
// encoder the authoring tool and the unit tests use.

#include "game/unscramble.h"

#include <iostream>
#include <string>

int main()
{
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line))
        std::cout << scramble(QString::fromStdString(line)).toStdString() << '\n';
    return std::cout.flush() ? 0 : 1;
}
