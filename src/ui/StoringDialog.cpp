/*
 * done ignores the requested result and runs FormClose through RunCommand; stored is set only once
 * FormClose returns, so a raised error leaves the dialog open, and a close always counts as
 * Accepted.
 */
#include "ui/StoringDialog.h"

#include "helpers/RunCommand.h"

namespace kovrin {

void StoringDialog::done(int result)
{
    Q_UNUSED(result);
    bool stored = false;
    RunCommand([this, &stored] {
        FormClose();
        stored = true;
    });
    if (stored)
        QDialog::done(QDialog::Accepted);
}

} // namespace kovrin
