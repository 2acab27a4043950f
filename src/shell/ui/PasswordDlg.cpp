/*
 * Builds a modal password prompt from a label, a masked line edit, and OK and Cancel buttons, and
 * turns letters to the chosen case as they are typed. The case rule goes through applyCase both
 * when setPasswordCase changes it and after every user edit. The caller runs exec and then reads
 * password().
 */
#include "shell/ui/PasswordDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovrin {

TPasswordDlg::TPasswordDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_label1(new QLabel(QStringLiteral("Enter pasword"), this))
    , m_password(new QLineEdit(this))
    , m_btnOk(new QPushButton(QStringLiteral("&Ok"), this))
    , m_btnCancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(QStringLiteral("Password Dialog"));
    setModal(true);

    m_label1->setObjectName(QStringLiteral("Label1"));
    // The buddy ties the label to the field, so a mnemonic in a prompt set later moves focus into
    // the field.
    m_label1->setBuddy(m_password);
    m_password->setObjectName(QStringLiteral("Password"));
    m_password->setEchoMode(QLineEdit::Password);
    // "*" for each character, as the program has always shown it, whatever the style's habit.
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    m_btnOk->setObjectName(QStringLiteral("BtnOk"));
    // OK is the default button, so Enter in the field accepts. Cancel has autoDefault off, so it
    // never takes Enter when it has focus.
    m_btnOk->setDefault(true);
    m_btnCancel->setObjectName(QStringLiteral("BtnCancel"));
    m_btnCancel->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label1);
    layout->addWidget(m_password);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized. The minimum
    // width below widens that hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_password->setMinimumWidth(220);

    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // textEdited fires only for user edits, not for setText, so the setText inside applyCase does
    // not call applyCase again.
    connect(m_password, &QLineEdit::textEdited, this, &TPasswordDlg::applyCase);
    m_password->setFocus();
}

void TPasswordDlg::setPrompt(const QString &prompt)
{
    m_label1->setText(prompt);
}

QString TPasswordDlg::prompt() const
{
    return m_label1->text();
}

void TPasswordDlg::setPasswordCase(PasswordCase letterCase)
{
    m_case = letterCase;
    // Applied at once, so text already in the field follows the new case.
    applyCase();
}

QString TPasswordDlg::password() const
{
    return m_password->text();
}

void TPasswordDlg::applyCase()
{
    const QString typed = m_password->text();
    QString wanted = typed;
    if (m_case == PasswordCase::Upper)
        wanted = typed.toUpper();
    else if (m_case == PasswordCase::Lower)
        wanted = typed.toLower();
    // Nothing changes when the text already has the wanted case, which is always so for Normal.
    if (wanted == typed)
        return;
    // Changing the text moves the cursor to the end; keep it where the user is typing.
    const int cursor = m_password->cursorPosition();
    m_password->setText(wanted);
    // For example, with Upper, typing "b" into "AC" at position 1 gives "AbC" with the cursor at
    // 2; setText makes "ABC" and the cursor is put back at 2.
    m_password->setCursorPosition(cursor);
}

} // namespace kovrin
