/*
 * Parses the command line, then exits with the parser's code or runs the game.
 */
#include <iostream>

#include "apps/play/Runner.h"

int main(int argc, char** argv) {
    int code = 0;
    const auto options = play::ParseOptions(argc, argv, std::cout, std::cerr, code);
    if (!options) return code;
    return play::Run(*options, std::cout);
}
