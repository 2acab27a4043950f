#pragma once

#include "storage/Settings.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kovrin {

class TFilterEdit;
class TPayerRecord;
class TStateEdit;

// "FIRE Transmitter": who sends the FIRE file to the IRS, with the Transmitter Control Code the IRS
// issued for it. Ok keeps what is typed in the settings (group "Transmitter"), as typed: the
// electronic filing window's Check names whatever FIRE would refuse. Cancel keeps nothing.
class TFrmTransmitter final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmTransmitter)

public:
    // While no transmitter has been kept yet, the fields start from `payer` (when given): a payer
    // that files its own returns is its own transmitter.
    explicit TFrmTransmitter(Settings &settings, const TPayerRecord *payer = nullptr, QWidget *parent = nullptr);

    // The transmitter as the fields hold it.
    FireTransmitter Typed() const;

    TFilterEdit *Tcc = nullptr;
    TFilterEdit *Tin = nullptr;
    QLineEdit *TransmitterName = nullptr;
    QLineEdit *Address = nullptr;
    QLineEdit *City = nullptr;
    TStateEdit *State = nullptr;
    TFilterEdit *Zip = nullptr;
    QLineEdit *ContactName = nullptr;
    TFilterEdit *ContactPhone = nullptr;
    QLineEdit *ContactEmail = nullptr;
    // Shown when the fields were filled in from the payer.
    QLabel *LblFromPayer = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;

protected:
    void done(int result) override;

private:
    void Show(const FireTransmitter &transmitter);

    Settings &m_settings;
};

// Opens the window modally; true when Ok kept the transmitter.
bool ShowTransmitter(Settings &settings, const TPayerRecord *payer, QWidget *parent);

} // namespace kovrin
