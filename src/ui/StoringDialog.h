#pragma once

#include <QDialog>

namespace kovrin {

// A record-editing window with no Cancel: every way out of it (OK, Escape, any close request)
// first validates, stores and posts what it shows (FormClose); a broken rule keeps the window
// open, its message shown and the focus on the field at fault. Every successful way out has
// stored, so every close counts as OK.
class StoringDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StoringDialog)

public:
    using QDialog::QDialog;

    void done(int result) final;

protected:
    // Validates, stores and posts; raises EFieldException for the first broken rule.
    virtual void FormClose() = 0;
};

} // namespace kovrin
