#pragma once

#include <functional>

class QDialog;

namespace kovrin {

// Runs the program's own modal windows. The program runs them with exec(); a test queues a
// script that fills in the shown window and closes it, so that a command with a window of its
// own runs to its end without a blocking event loop.
class DialogRunner
{
public:
    // Receives the window, already shown, and returns its result (usually after clicking a button).
    using Script = std::function<int(QDialog &dialog)>;

    static int Exec(QDialog &dialog);

    // For tests: the next windows run these scripts, first in, first out.
    static void QueueScript(Script script);
    static void ClearScripts();
    static bool HasQueuedScripts();
};

} // namespace kovrin
