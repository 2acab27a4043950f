#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QRadioButton;

namespace kovrin {

class ReportCanvas;

// What a Print button hands over once the screen is stored and the form has something to print:
// the form's name ("Form 1099-NEC") and its two runs, each drawing onto the canvas it is given
// and returning the number of forms drawn. The program-generated run reads the mask choice when
// it runs.
struct PrintRequest
{
    QString formName;
    std::function<int(ReportCanvas &)> prePrinted;
    std::function<int(ReportCanvas &)> generated;
};

// "Form 1099-NEC Setup": where the program-generated forms go, the printer or a PDF file.
class TFrmOutputSetup final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmOutputSetup)

public:
    explicit TFrmOutputSetup(const QString &formName, QWidget *parent = nullptr);

    QRadioButton *RBPrinter = nullptr;
    QRadioButton *RBFile = nullptr;
};

// The last step of every Print button: the choice of output, then the run. Pre-printed forms go
// to the printer chosen in the system's print dialog; program-generated ones to a printer or a
// PDF file, as the setup window says. Cancelling any window ends it with no output. The run is
// recorded into a scratch file first, so memory does not grow with the payees.
void ChoosePrintOutput(const PrintRequest &request, bool &maskSSN, QWidget *parent);

// Prints a calibration page of `formName` ("Form 1099-NEC") on the printer chosen in the system's
// print dialog.
void PrintCalibrationPage(const QString &formName, const std::function<int(ReportCanvas &)> &draw);

} // namespace kovrin
