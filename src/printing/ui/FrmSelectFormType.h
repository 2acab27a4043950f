#pragma once

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace kovrin {

// "Print Setup" until a form screen names it ("Form 1099-NEC"): the choice between forms drawn
// by the program and data onto the pre-printed IRS red forms, and whether the program-generated
// forms mask the recipients' SSNs.
class TFrmSelectFormType final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmSelectFormType)

public:
    enum Choice { Cancelled = 0, ProgramGenerated = 1, PrePrinted = 2 };

    explicit TFrmSelectFormType(bool maskSSN, QWidget *parent = nullptr);

    QRadioButton *RBProgGen = nullptr;
    QRadioButton *RBRedCopy = nullptr;
    QCheckBox *ChkMaskSSN = nullptr;

    // 1 for "Program Generated", 2 for "Pre-Printed IRS red copy", whichever button closed it.
    int Selection() const;
};

// Shows the choice with `caption`; returns 1 or 2 on OK and 0 when cancelled. `maskSSN` starts
// the check box and takes its state however the window was closed, Cancel included.
int SelectFormType(const QString &caption, bool &maskSSN, QWidget *parent);

} // namespace kovrin
