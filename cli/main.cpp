#include "RunCli.h"

#include <iostream>

// Output is written as bytes; on this platform the standard output translates no line ends, so
// the report's CR LF reach the file unchanged.
int main(int argc, char** argv) {
    return tarnwick::RunCli(argc, argv, std::cout, std::cerr);
}
