/*
 * Starts a program with fork and execvp, with its standard output sent to /dev/null. It then waits
 * for it with wait4 and reports its wall time and peak resident set. A failed fork, a death by
 * signal or any nonzero exit gives no result.
 */
#include "ChildProcess.h"

#include <chrono>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kovrin::bench {

std::optional<ChildRun> RunChild(std::vector<std::string> arguments)
{
    std::vector<char *> argv;
    // The pointers point into the parameter's own strings, which outlive the child's start.
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails; status 127 makes the parent return nothing.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // For example, 51200 kilobytes gives 50.0.
    return ChildRun{elapsed.count(), double(usage.ru_maxrss) / 1024}; // ru_maxrss is in kilobytes
}

} // namespace kovrin::bench
