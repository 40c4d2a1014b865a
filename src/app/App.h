#pragma once

#include "app/CommandLine.h"

namespace app {

// Runs the program as the command line asks; returns the exit code.
int Run(const CommandLine& line);

}  // namespace app
