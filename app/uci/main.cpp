#include <clocale>
#include <iostream>

#include "app/uci/UciSession.h"

// kestrix-uci: the Kestrix engine behind the UCI protocol, for any chess GUI.
int main() {
    std::setlocale(LC_NUMERIC, "");
    std::ios::sync_with_stdio(false);
    Kestrix::Uci::UciSession session(std::cout);
    session.Run(std::cin);
    return 0;
}
