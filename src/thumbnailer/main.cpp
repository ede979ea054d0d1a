/*
 * Passes the process arguments on and exits with the returned status.
 */
#include "thumbnailer/program.h"

int main(int argc, char** argv) { return tavro::thumbnailer::main(argc, argv); }
