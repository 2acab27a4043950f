// Runs a program as its own process, the way a script or a user runs it, and measures it whole.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kovrin::bench {

struct ChildRun
{
    double seconds;       // wall-clock time from start to exit
    double peakMegabytes; // the child's peak resident set
};

// Runs `arguments` (the program's path first; a bare name is looked up on PATH) with its standard
// output thrown away. Returns nothing when it cannot start or does not exit with status 0.
std::optional<ChildRun> RunChild(std::vector<std::string> arguments);

} // namespace kovrin::bench
