#pragma once

#include "payers/PayerRecord.h"
#include "ui/BoundControls.h"
#include "ui/StoringDialog.h"

class QPushButton;

namespace kovrin {

class TFrmDataModule;

// The payer's data: name, address, contact, identification numbers, state numbers, localities,
// routing number and signer, built from the payer binding table. It has no Cancel: every way out
// (OK, Escape, any close request) validates, stores the fields into the working payer record and
// posts it; a broken rule keeps the window open with the focus on the field at fault.
class TFrmPayer final : public StoringDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmPayer)

public:
    static constexpr int kHelpTopic = 10;

    explicit TFrmPayer(TFrmDataModule &data, QWidget *parent = nullptr);

    // The controls, by their names (which are the payer fields they edit).
    const BoundControls &Controls() const { return m_controls; }

    QPushButton *BtnOk = nullptr;
    QPushButton *BtnHelp = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void FormClose() override;

    TFrmDataModule &m_data;
    BoundControls m_controls;
};

// Runs the payer window modally over `parent` for the open payer file.
void ShowPayerDialog(TFrmDataModule &data, QWidget *parent);

} // namespace kovrin
