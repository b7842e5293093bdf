/*
 * Passes the command line, minus the program name, to SimMain and returns its status.
 */
#include "Simulator.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return quorvane::SimMain(arguments, std::cout, std::cerr);
}
