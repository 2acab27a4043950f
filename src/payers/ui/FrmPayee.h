#pragma once

#include "payers/PayeeRecord.h"
#include "ui/BoundControls.h"
#include "ui/StoringDialog.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kovrin {

class TFrmDataModule;
class TRSNavigator;

// "Payee Data": the identity of each payee, where payees are added, browsed and deleted, built
// from the payee binding table. It has no Cancel: closing (OK, Escape, any close request) and
// every move of the navigator except Delete validate the payee on screen, store it into the
// working payee record and post it; a broken rule keeps the payee on screen with the focus on the
// field at fault.
class TFrmPayee final : public StoringDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmPayee)

public:
    static constexpr int kHelpTopic = 11;

    explicit TFrmPayee(TFrmDataModule &data, QWidget *parent = nullptr);

    // The controls, by their names (which are the payee fields they edit).
    const BoundControls &Controls() const { return m_controls; }

    TRSNavigator *RSNavigator = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnHelp = nullptr;
    QPlainTextEdit *Memo = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    // The window sees its keys first: the navigator's Alt shortcuts.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    void FormClose() override { SavePayee(); }
    // Validates, then stores the controls into WorkPayee and posts it; raises EFieldException
    // for the first broken rule with the focus on its control.
    void SavePayee();
    // LastName and FirstName for an individual, PayeeName otherwise; the focus follows.
    void IndividualClick();
    void NavigatorBeforeAction(TRSNavigator &navigator);
    void NavigatorAfterAction(TRSNavigator &navigator);
    // True when the key is used up by the window.
    bool HandlePreviewKey(const QKeyEvent &key);

    QCheckBox *Individual() const;
    QLineEdit *Edit(const char *name) const;

    TFrmDataModule &m_data;
    BoundControls m_controls;
};

// Runs the payee window modally over `parent` for the open payer file.
void ShowPayeeDialog(TFrmDataModule &data, QWidget *parent);

} // namespace kovrin
