#include "ui/DialogRunner.h"

#include <QCoreApplication>
#include <QDialog>

#include <deque>

namespace kovrin {

namespace {
std::deque<DialogRunner::Script> g_scripts;
}

int DialogRunner::Exec(QDialog &dialog)
{
    if (g_scripts.empty())
        return dialog.exec();
    Script script = std::move(g_scripts.front());
    g_scripts.pop_front();
    dialog.show();
    QCoreApplication::processEvents();
    const int result = script(dialog);
    dialog.hide();
    return result;
}

void DialogRunner::QueueScript(Script script)
{
    g_scripts.push_back(std::move(script));
}

void DialogRunner::ClearScripts()
{
    g_scripts.clear();
}

bool DialogRunner::HasQueuedScripts()
{
    return !g_scripts.empty();
}

} // namespace kovrin
