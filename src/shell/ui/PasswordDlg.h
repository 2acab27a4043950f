#pragma once

#include "helpers/UserInterface.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kovrin {

// The password prompt: one line of text above a masked entry field, OK and Cancel.
class TPasswordDlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TPasswordDlg)

public:
    explicit TPasswordDlg(QWidget *parent = nullptr);

    // The line above the entry field ("Enter pasword" until one is set).
    void setPrompt(const QString &prompt);
    QString prompt() const;

    // Letters typed into the field are turned to upper or lower case as they are typed.
    void setPasswordCase(PasswordCase letterCase);

    QString password() const;

private:
    void applyCase();

    QLabel *m_label1;
    QLineEdit *m_password;
    QPushButton *m_btnOk;
    QPushButton *m_btnCancel;
    PasswordCase m_case = PasswordCase::Normal;
};

} // namespace kovrin
