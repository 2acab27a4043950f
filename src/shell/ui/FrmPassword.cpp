/*
 * Builds the Set/Change Password dialog: two masked fields, a box that lists the rules, and OK and
 * Cancel. On show, the first field gets the decoded stored password of WorkPayer and the
 * confirmation field is cleared. OK passes both texts to ApplyPasswordChange, which either returns
 * a refusal to show or changes the payer, which is then posted at once. Escape is ignored, and an
 * event filter on both fields drops typed characters that IsPasswordCharacter rejects.
 */
#include "shell/ui/FrmPassword.h"

#include "controls/ui/EnterAsTab.h"
#include "helpers/AppInfo.h"
#include "helpers/Interaction.h"
#include "payers/PasswordCipher.h"
#include "shell/PasswordRules.h"
#include "storage/FrmDataModule.h"
#include "ui/HelpButton.h"
#include "ui/OkCancelButtons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovrin {

namespace {

// Both fields share these settings. The 12-character limit matches the upper bound in rule 2, and
// the edit itself sets no lower bound.
QLineEdit *passwordEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(12);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

TFrmPassword::TFrmPassword(TFrmDataModule &data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
    , m_data(data)
{
    setObjectName(QStringLiteral("FrmPassword"));
    setWindowTitle(QStringLiteral("Set/Change Password"));
    InstallHelpKey(*this, 22);

    PW1 = passwordEdit(QStringLiteral("PW1"), this);
    PW2 = passwordEdit(QStringLiteral("PW2"), this);
    // The dialog filters both edits, so eventFilter sees each key press before the edit handles
    // it.
    PW1->installEventFilter(this);
    PW2->installEventFilter(this);
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Enter Password"), this), 0, 0);
    fields->addWidget(PW1, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Confirm Pasword"), this), 1, 0);
    fields->addWidget(PW2, 1, 1);

    auto *rules = new QGroupBox(QStringLiteral("Password Rules"), this);
    auto *rulesLayout = new QVBoxLayout(rules);
    for (const QString &line :
         {QStringLiteral("1. The following characters are allowed: a to z, A to Z, and  0 to  9."),
          QStringLiteral("2. The password must be between 5 and  12 characters."),
          QStringLiteral("3. The Enter Password and Confirm Password fields must match."),
          QStringLiteral("4. Use a combination of upper and lower case characters  and  numbers.")})
        rulesLayout->addWidget(new QLabel(line, rules));

    const OkCancelButtons buttons = MakeOkCancelButtons(*this, false);
    // OK goes to BtnOkClick rather than accept, so the dialog stays open when the change is
    // refused.
    connect(buttons.ok, &QPushButton::clicked, this, &TFrmPassword::BtnOkClick);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(rules);
    layout->addLayout(buttons.row);
    // A dialog border: the window is as large as its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Enter moves to the next field; Escape does not close this window.
    auto *enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetEscapeAsClose(false);
}

void TFrmPassword::showEvent(QShowEvent *event)
{
    // The stored password is decoded into the first field, and the confirmation field is left
    // empty so it must be typed again.
    PW1->setText(DecodePassword(m_data.WorkPayer.text(PayerField::Password)));
    PW2->clear();
    PW1->setFocus();
    QDialog::showEvent(event);
}

void TFrmPassword::keyPressEvent(QKeyEvent *event)
{
    // Escape is swallowed here because QDialog::keyPressEvent would otherwise reject the dialog on
    // Escape.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

// Typed characters other than letters and digits are swallowed; keys that type nothing (Tab,
// Backspace, Enter, the arrows) keep their usual work.
bool TFrmPassword::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Example: typing "-" gives text of size 1 that is printable and has no Ctrl, so
        // IsPasswordCharacter decides. Keys with Ctrl held, such as Ctrl+A or Ctrl+C, are passed
        // on so that editing shortcuts keep working.
        const bool typesACharacter =
            text.size() == 1 && text.front().isPrint() && !key->modifiers().testFlag(Qt::ControlModifier);
        if (typesACharacter && !IsPasswordCharacter(text.front()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmPassword::BtnOkClick()
{
    // A refusal is shown as an error and the dialog stays open with both fields as typed.
    if (const auto refusal = ApplyPasswordChange(m_data.WorkPayer, PW1->text(), PW2->text())) {
        ShowMessageBox(*refusal, kAppTitle, MsgFlags::Error);
        return;
    }
    // The payer is posted only after a successful change, and only then does the dialog close with
    // Accepted.
    m_data.PostPayer();
    accept();
}

} // namespace kovrin
