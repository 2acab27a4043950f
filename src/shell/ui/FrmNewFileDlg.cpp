/*
 * Builds the File, New dialog: a prompt, a filtered name field of at most 50 characters, and an OK
 * and Cancel row. AskNewFileName runs the dialog through DialogRunner and turns the outcome into
 * an optional name. OK accepts at once, and the check for a blank name happens only after the
 * dialog has closed.
 */
#include "shell/ui/FrmNewFileDlg.h"

#include "controls/ui/FilterEdit.h"
#include "helpers/TextHelpers.h"
#include "ui/AnsiTextValidator.h"
#include "ui/DialogRunner.h"
#include "ui/HelpButton.h"
#include "ui/OkCancelButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovrin {

TFrmNewFileDlg::TFrmNewFileDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmNewFileDlg"));
    setWindowTitle(QStringLiteral("New Payer"));
    InstallHelpKey(*this, 6);

    NewFileName = new TFilterEdit(this);
    NewFileName->setObjectName(QStringLiteral("NewFileName"));
    NewFileName->setMaxLength(50);
    NewFileName->SetBeepOnInvalid(true);
    NewFileName->SetValidChars(QStringLiteral("[A..Z,a..z,0..9,!,@,#,$,%,&,(,),-,_,{,}, ,',']"));
    // A pasted name may hold letters the payer record cannot.
    AnsiTextValidator::Install(NewFileName);

    const OkCancelButtons buttons = MakeOkCancelButtons(*this, true);
    // Only OK is wired here. Accept closes the dialog with Accepted, which is the one result
    // AskNewFileName keeps.
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter the name of the Payer file to be created"), this));
    layout->addWidget(NewFileName);
    layout->addLayout(buttons.row);
    // A dialog border: the window is as large as its contents and cannot be resized.
    NewFileName->setMinimumWidth(340);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFrmNewFileDlg::showEvent(QShowEvent *event)
{
    // The field is cleared on every show, so a dialog shown again starts empty.
    NewFileName->clear();
    NewFileName->setFocus();
    QDialog::showEvent(event);
}

std::optional<QString> AskNewFileName(QWidget *parent)
{
    TFrmNewFileDlg dialog(parent);
    // The text is read only after Accepted. A blank name gives nullopt, the same as Cancel.
    if (DialogRunner::Exec(dialog) != QDialog::Accepted || IsBlank(dialog.NewFileName->text()))
        return std::nullopt;
    // The name comes back exactly as typed. IsBlank only decides whether it is kept, and nothing
    // trims it.
    return dialog.NewFileName->text();
}

} // namespace kovrin
