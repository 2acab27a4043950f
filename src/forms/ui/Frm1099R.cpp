/*
 * Extends the form screen for Form 1099-R. Entering and leaving a field first run the base
 * highlight, then show or hide the box 7 hint when that field is box 7. A double click on an
 * enabled box 7 opens the distribution-code list and merges the chosen code into the box's text.
 */
#include "forms/ui/Frm1099R.h"

#include "forms/DistributionCodes.h"
#include "forms/ui/FrmDistCodes.h"

#include <QEvent>
#include <QLineEdit>

namespace kovrin {

using namespace Qt::Literals::StringLiterals;

TFrm1099R::TFrm1099R(TFrmDataModule &data, Settings &settings, const AppFolders &folders,
                     const ReportDefinition &report, QWidget *parent)
    : TFrmFormScreen(data, settings, folders, report, FormType::Form1099R, parent)
{
    Box7()->setToolTip(QStringLiteral("Double click for a list of valid Distribution codes"));
}

QWidget *TFrm1099R::Box7() const
{
    return Controls().Control("F1099R7"_L1);
}

QWidget *TFrm1099R::Box7Hint() const
{
    return Controls().Control("LblBox7Hint"_L1);
}

void TFrm1099R::FieldEnter(QWidget &control)
{
    TFrmFormScreen::FieldEnter(control);
    if (&control == Box7())
        Box7Hint()->show();
}

void TFrm1099R::FieldExit(QWidget &control)
{
    TFrmFormScreen::FieldExit(control);
    if (&control == Box7())
        Box7Hint()->hide();
}

void TFrm1099R::F1099R7DblClick()
{
    const std::optional<QChar> code = ChooseDistributionCode(this);
    if (!code)
        return;
    // Box 7 is bound as a line edit. `WithDistributionCode` combines the code with the text
    // already in the box.
    auto *box = static_cast<QLineEdit *>(Box7());
    box->setText(WithDistributionCode(box->text(), *code));
}

bool TFrm1099R::eventFilter(QObject *watched, QEvent *event)
{
    // A disabled (browse-only) box 7 lists nothing. The double click is consumed, so the edit does
    // not act on it as well.
    if (watched == Box7() && event->type() == QEvent::MouseButtonDblClick && Box7()->isEnabled()) {
        F1099R7DblClick();
        return true;
    }
    return TFrmFormScreen::eventFilter(watched, event);
}

} // namespace kovrin
