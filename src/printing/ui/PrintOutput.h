#pragma once

#include "printing/RecipientCopies.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace kovrin {

class ReportCanvas;
class ReportRecording;

// A report the program draws and the user sends somewhere: the titles of its windows and job,
// where it is recorded, how it is drawn (returning the number of forms or labels; none, no
// output), what only the preview shows over each page, and, for the payees' forms, how the
// recipients' copies are written one PDF each into a folder.
struct ReportRun
{
    QString name;          // "Form 1099-NEC": the setup window "Form 1099-NEC Setup"
    QString previewTitle;  // "Form 1099-NEC Preview"
    QString jobTitle;      // the print job: "Form 1099-NEC"
    QString recordingFile; // "Kovrin.RPT" in the cache folder; empty: recorded in memory
    std::function<int(ReportCanvas &)> draw;
    std::function<void(ReportCanvas &)> overlay;
    // Writes the copies into `folder` through `open` (the PDF writer); none: not offered.
    std::function<RecipientCopiesResult(const QString &folder, const OpenReportDocument &open)> recipientCopies = {};
};

// What a Print button hands over once the screen is stored and the form has something to print:
// the program-generated run (its report) and the pre-printed one (its name and drawing; the
// program-generated run reads the mask choice when it runs).
struct PrintRequest
{
    ReportRun generated;
    std::function<int(ReportCanvas &)> prePrinted;
};

// "<report> Setup": where a report goes: the preview (preselected), a printer with a number of
// copies, a file (PDF, web page or snapshot), or, when the report offers it, one PDF for each
// recipient in a folder. For printing from the preview it offers the printer and the copies only.
class TFrmOutputSetup final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmOutputSetup)

public:
    enum FileKind { Pdf = 0, Html = 1, Snapshot = 2 };

    TFrmOutputSetup(const QString &reportName, bool printerOnly, QWidget *parent = nullptr,
                    bool recipientCopies = false);

    QRadioButton *RBPreview = nullptr;
    QRadioButton *RBPrinter = nullptr;
    QRadioButton *RBFile = nullptr;
    QRadioButton *RBRecipientPdfs = nullptr;
    QComboBox *FileType = nullptr;
    QSpinBox *Copies = nullptr;
};

// Records `run` and sends it where "<name> Setup" says; cancelling any window ends it with no
// output.
void RunReport(const ReportRun &run, QWidget *parent);

// Prints a recorded report on `printerName` (the print dialog's choice) as one job of `copies`,
// with the saved printer setup applied before the first page.
void PrintReport(const ReportRecording &recording, const QString &printerName, const QString &jobTitle, int copies);

// The last step of every Print button: the choice of output, then the run. Pre-printed forms go
// to the printer chosen in the system's print dialog; program-generated ones through RunReport.
void ChoosePrintOutput(const PrintRequest &request, bool &maskSSN, QWidget *parent);

// Prints a calibration page of `formName` ("Form 1099-NEC") on the printer chosen in the system's
// print dialog.
void PrintCalibrationPage(const QString &formName, const std::function<int(ReportCanvas &)> &draw);

} // namespace kovrin
