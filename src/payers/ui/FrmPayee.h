#pragma once

#include "payers/PayeeRecord.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kovrin {

class TFilterEdit;
class TFrmDataModule;
class TRSNavigator;
class TStateEdit;
struct PayeeEntry;

// "Payee Data": the identity of each payee, where payees are added, browsed and deleted. It has
// no Cancel: closing (OK, Escape, any close request) and every move of the navigator except
// Delete validate the payee on screen, store it into the working payee record and post it; a
// broken rule keeps the payee on screen with the focus on the field at fault.
class TFrmPayee final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmPayee)

public:
    static constexpr int kHelpTopic = 11;

    explicit TFrmPayee(TFrmDataModule &data, QWidget *parent = nullptr);

    QCheckBox *Individual = nullptr;
    QLineEdit *LastName = nullptr;
    QLineEdit *FirstName = nullptr;
    QLineEdit *PayeeName = nullptr;
    QLineEdit *CompName = nullptr;
    QLineEdit *Address1 = nullptr;
    QLineEdit *City = nullptr;
    TStateEdit *State = nullptr;
    TFilterEdit *ZipCode = nullptr;
    TFilterEdit *SSN_IDNum = nullptr;
    TRSNavigator *RSNavigator = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnHelp = nullptr;
    QPlainTextEdit *Memo = nullptr;

    // The control that edits `field`; nullptr for the fields the window does not show.
    QWidget *controlFor(PayeeField field) const;

    // Every close, whatever asked for it, goes through here: it validates, stores and posts
    // first and refuses the close when a rule is broken.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    // The window sees its keys first: the navigator's Alt shortcuts and F1.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    // Loads the controls from WorkPayee.
    void LoadPayee();
    // Validates, then stores the controls into WorkPayee and posts it; raises EFieldException
    // for the first broken rule with the focus on its control.
    void SavePayee();
    // LastName and FirstName for an individual, PayeeName otherwise; the focus follows.
    void IndividualClick();
    void NavigatorBeforeAction(TRSNavigator &navigator);
    void NavigatorAfterAction(TRSNavigator &navigator);
    void BtnHelpClick();
    // True when the key is used up by the window.
    bool handlePreviewKey(const QKeyEvent &key);

    PayeeEntry entry() const;

    TFrmDataModule &m_data;
};

// Runs the payee window modally over `parent` for the open payer file.
void ShowPayeeDialog(TFrmDataModule &data, QWidget *parent);

} // namespace kovrin
