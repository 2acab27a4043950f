#pragma once

#include "storage/Settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace kovrin {

class TFilterEdit;

// "Printer Setup": the preferred printer with its paper size, paper source, orientation,
// collation, two-sided printing and copies, kept in the settings under "Printer" and applied to
// every print job (SetPrinterSetup).
class TFrmPrinterSetupDlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmPrinterSetupDlg)

public:
    explicit TFrmPrinterSetupDlg(Settings &settings, QWidget *parent = nullptr);

    QComboBox *PrinterName = nullptr;
    QComboBox *PaperName = nullptr;
    QComboBox *BinName = nullptr;
    QCheckBox *Collate = nullptr;
    TFilterEdit *Copies = nullptr;
    QRadioButton *Portrait = nullptr;
    QRadioButton *Landscape = nullptr;
    QRadioButton *Simplex = nullptr;
    QRadioButton *Horizontal = nullptr;
    QRadioButton *Vertical = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    void PrinterNameChange();
    void BtnOkClick();

    Settings &m_settings;
    PrinterSetup m_setup;
};

// Opens the window modally (the offsets window's "&Setup").
void ShowPrinterSetupDlg(Settings &settings, QWidget *parent);

} // namespace kovrin
