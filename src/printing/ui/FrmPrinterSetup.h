#pragma once

#include <QDialog>

#include <array>

class QPushButton;

namespace kovrin {

class Settings;
class TDollarEdit;

// "Printer Offsets Setup": a horizontal and a vertical offset for each of the eight pre-printed
// forms, in inches (right and down are positive), kept in the settings under "Offsets". A form's
// screen takes its offsets when it is next shown. "&Setup" opens the printer setup; "Calibration
// &Page" prints a sheet of the form whose row has the focus, with the offsets as typed, to hold
// against a red form before spoiling any.
class TFrmPrinterSetup final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmPrinterSetup)

public:
    // The forms in the window's order: "F1096", "F1098", ... "F1099S".
    static const std::array<const char *, 8> kForms;

    explicit TFrmPrinterSetup(Settings &settings, QWidget *parent = nullptr);

    // The edit of a form's horizontal ("F1096HO") or vertical ("F1096VO") offset.
    TDollarEdit *Offset(const QString &name) const;

    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;
    QPushButton *BtnSetup = nullptr;
    QPushButton *BtnCalibrate = nullptr;

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    void BtnCalibrateClick();

    Settings &m_settings;
    std::array<TDollarEdit *, 16> m_edits{}; // per form: horizontal, vertical
    int m_lastRow = 0;                       // the row that last had the focus
};

// Opens the window modally (the main window's "Print &Setup").
void ShowPrinterOffsets(Settings &settings, QWidget *parent);

} // namespace kovrin
