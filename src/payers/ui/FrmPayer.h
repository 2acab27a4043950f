#pragma once

#include "payers/PayerRecord.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kovrin {

class TFilterEdit;
class TFrmDataModule;
class TStateEdit;
struct PayerEntries;

// The payer's data: name, address, contact, identification numbers, state numbers, localities,
// routing number and signer. It has no Cancel: every way out (OK, Escape, any close request)
// validates, stores the fields into the working payer record and posts it; a broken rule keeps
// the window open with the focus on the field at fault.
class TFrmPayer final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmPayer)

public:
    explicit TFrmPayer(TFrmDataModule &data, QWidget *parent = nullptr);

    QLineEdit *PayerName = nullptr;
    QLineEdit *TradeName = nullptr;
    QLineEdit *Address1 = nullptr;
    QLineEdit *Address2 = nullptr;
    QLineEdit *City = nullptr;
    TStateEdit *State = nullptr;
    TFilterEdit *ZipCode = nullptr;
    QLineEdit *Contact = nullptr;
    QLineEdit *PhoneNum = nullptr;
    QLineEdit *FaxNum = nullptr;
    QLineEdit *Email = nullptr;
    QLineEdit *EmpIDNum = nullptr;
    QLineEdit *SocSecNum = nullptr;
    TStateEdit *StateName1 = nullptr;
    TFilterEdit *StateID1 = nullptr;
    TStateEdit *StateName2 = nullptr;
    TFilterEdit *StateID2 = nullptr;
    QLineEdit *Locality1 = nullptr;
    QLineEdit *Locality2 = nullptr;
    TFilterEdit *RTN = nullptr;
    TFilterEdit *SignerName = nullptr;
    TFilterEdit *SignerTitle = nullptr;
    QLabel *LblSigner = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnHelp = nullptr;

    // The control that edits `field`; nullptr for the fields the window does not show.
    QWidget *controlFor(PayerField field) const;

    // Every close, whatever asked for it, goes through here: it validates and stores first and
    // refuses the close when a rule is broken.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    // Validates, stores and posts; raises EFieldException for the first broken rule.
    void FormClose();
    void BtnHelpClick();

    PayerEntries entries() const;

    TFrmDataModule &m_data;
};

// Runs the payer window modally over `parent` for the open payer file.
void ShowPayerDialog(TFrmDataModule &data, QWidget *parent);

} // namespace kovrin
