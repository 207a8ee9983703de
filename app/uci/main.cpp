#include <clocale>
#include <iostream>

#include "app/uci/UciSession.h"

// kestrix-uci: the Kestrix engine behind the UCI protocol, for any chess GUI.
int main() {
    std::setlocale(LC_NUMERIC, "");
    std::ios::sync_with_stdio(false);
    // Every line the session sends is flushed under its own lock; reading must not flush the
    // output again behind the search thread's back.
    std::cin.tie(nullptr);
    Kestrix::Uci::UciSession session(std::cout);
    session.Run(std::cin);
    return 0;
}
