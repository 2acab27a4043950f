#pragma once

class QDialog;

namespace kovrin {

// Runs the program's own modal windows. The program runs them with exec(); when the installed
// user-interaction seam has a script for the next window (a test's scripted user), the window is
// shown, the script fills it in and closes it, and its result is returned, so that a command with
// a window of its own runs to its end without a blocking event loop.
class DialogRunner
{
public:
    static int Exec(QDialog &dialog);
};

} // namespace kovrin
