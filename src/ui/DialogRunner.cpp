/*
 * Without a scripted window the dialog runs modally; otherwise it is shown, pending events run
 * once, and the script's return value is the result.
 */
#include "ui/DialogRunner.h"

#include "helpers/UserInterface.h"

#include <QCoreApplication>
#include <QDialog>

namespace kovrin {

int DialogRunner::Exec(QDialog &dialog)
{
    const UserInterface::WindowScript script = userInterface().NextWindowScript();
    if (!script)
        return dialog.exec();
    dialog.show();
    QCoreApplication::processEvents();
    const int result = script(dialog);
    dialog.hide();
    return result;
}

} // namespace kovrin
