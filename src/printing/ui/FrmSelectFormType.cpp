/*
 * Builds the form-type dialog and runs it. The dialog holds two auto-exclusive radio buttons in
 * one group (program-generated, checked by default, or pre-printed), a mask check box seeded from
 * the caller's flag, and OK/Cancel. Selection() turns the radio state into a Choice value.
 * SelectFormType runs the dialog modally, copies the check box back into the caller's flag on
 * every close, and returns Cancelled unless OK closed it.
 */
#include "printing/ui/FrmSelectFormType.h"

#include "ui/DialogRunner.h"
#include "ui/OkCancelButtons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kovrin {

// The fixed-size hint, together with SetFixedSize on the layout below, keeps the window at the
// size its contents need.
TFrmSelectFormType::TFrmSelectFormType(bool maskSSN, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmSelectFormType"));
    setWindowTitle(QStringLiteral("Print Setup"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    auto *group = new QGroupBox(QStringLiteral("Select type of Form"), this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    RBProgGen = new QRadioButton(QStringLiteral("Program Generated"), group);
    RBProgGen->setObjectName(QStringLiteral("RBProgGen"));
    // One button is checked up front and the two share a parent group, so exactly one of them is
    // checked whenever Selection() reads them.
    RBProgGen->setChecked(true);
    RBRedCopy = new QRadioButton(QStringLiteral("Pre-Printed IRS red copy"), group);
    RBRedCopy->setObjectName(QStringLiteral("RBRedCopy"));
    auto *choices = new QVBoxLayout(group);
    choices->addWidget(RBProgGen);
    choices->addWidget(RBRedCopy);

    ChkMaskSSN = new QCheckBox(QStringLiteral("&Mask SSN on Program Generated Copy"), this);
    ChkMaskSSN->setObjectName(QStringLiteral("ChkMaskSSN"));
    ChkMaskSSN->setChecked(maskSSN);

    const OkCancelButtons buttons = MakeOkCancelButtons(*this, true);
    // OK accepts the dialog, and SelectFormType tests that result against QDialog::Accepted.
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(group);
    layout->addWidget(ChkMaskSSN);
    layout->addLayout(buttons.row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    RBProgGen->setFocus();
}

int TFrmSelectFormType::Selection() const
{
    // Any state other than "program-generated checked" counts as PrePrinted; with two exclusive
    // buttons, that means the red-copy button is the checked one.
    return RBProgGen->isChecked() ? ProgramGenerated : PrePrinted;
}

int SelectFormType(const QString &caption, bool &maskSSN, QWidget *parent)
{
    TFrmSelectFormType dialog(maskSSN, parent);
    // Replaces the "Print Setup" title set by the constructor, so the caller's caption is what
    // shows.
    dialog.setWindowTitle(caption);
    const int result = DialogRunner::Exec(dialog);
    // Every close takes the check box, Cancel included.
    maskSSN = dialog.ChkMaskSSN->isChecked();
    // Example: the red-copy button is picked and OK is pressed, so this returns 2. The same pick
    // followed by Cancel returns 0, but maskSSN has still taken the box's state.
    return result == QDialog::Accepted ? dialog.Selection() : TFrmSelectFormType::Cancelled;
}

} // namespace kovrin
