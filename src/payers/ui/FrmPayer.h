#pragma once

#include "payers/PayerRecord.h"
#include "ui/BoundControls.h"

#include <QDialog>

class QPushButton;

namespace kovrin {

class TFrmDataModule;

// The payer's data: name, address, contact, identification numbers, state numbers, localities,
// routing number and signer, built from the payer binding table. It has no Cancel: every way out
// (OK, Escape, any close request) validates, stores the fields into the working payer record and
// posts it; a broken rule keeps the window open with the focus on the field at fault.
class TFrmPayer final : public QDialog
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

    // Every close, whatever asked for it, goes through here: it validates and stores first and
    // refuses the close when a rule is broken.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    // Validates, stores and posts; raises EFieldException for the first broken rule.
    void FormClose();

    TFrmDataModule &m_data;
    BoundControls m_controls;
};

// Runs the payer window modally over `parent` for the open payer file.
void ShowPayerDialog(TFrmDataModule &data, QWidget *parent);

} // namespace kovrin
