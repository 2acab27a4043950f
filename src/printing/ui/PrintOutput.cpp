#include "printing/ui/PrintOutput.h"

#include "helpers/UserInterface.h"
#include "printing/RecordingCanvas.h"
#include "printing/ReportRecording.h"
#include "printing/render/PrinterChoices.h"
#include "printing/render/ReportOutput.h"
#include "printing/ui/FrmSelectFormType.h"
#include "ui/DialogRunner.h"
#include "ui/OkCancelButtons.h"

#include <QGroupBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace kovrin {

namespace {

// Records the run into a scratch file; nothing when it drew no form.
std::unique_ptr<ReportRecording> recordRun(const QTemporaryDir &scratch, const std::function<int(ReportCanvas &)> &run)
{
    auto recording = ReportRecording::CreateFile(scratch.filePath(QStringLiteral("Kovrin.RPT")));
    RecordingCanvas canvas(*recording);
    const int forms = run(canvas);
    canvas.Finish();
    recording->Finish();
    return forms > 0 ? std::move(recording) : nullptr;
}

// Prints on the printer chosen, or on the saved printer setup's when there is one.
void printOn(const QString &printerName, const QString &jobTitle, const ReportRecording &recording)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    printer.setDocName(jobTitle);
    PrinterSetup setup;
    Settings().LoadPrinterSetup(setup);
    ReportOutput::PrintRecording(recording, printer, 1, [&setup](QPrinter &job) { SetPrinterSetup(job, setup); });
}

} // namespace

TFrmOutputSetup::TFrmOutputSetup(const QString &formName, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmOutputSetup"));
    setWindowTitle(formName + QStringLiteral(" Setup"));
    auto *group = new QGroupBox(QStringLiteral("Send the forms to"), this);
    RBPrinter = new QRadioButton(QStringLiteral("&Printer"), group);
    RBPrinter->setObjectName(QStringLiteral("RBPrinter"));
    RBPrinter->setChecked(true);
    RBFile = new QRadioButton(QStringLiteral("PDF &file"), group);
    RBFile->setObjectName(QStringLiteral("RBFile"));
    auto *choices = new QVBoxLayout(group);
    choices->addWidget(RBPrinter);
    choices->addWidget(RBFile);

    const OkCancelButtons buttons = MakeOkCancelButtons(*this, true);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(group);
    layout->addLayout(buttons.row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    RBPrinter->setFocus();
}

void ChoosePrintOutput(const PrintRequest &request, bool &maskSSN, QWidget *parent)
{
    const int choice = SelectFormType(request.formName, maskSSN, parent);
    if (choice == TFrmSelectFormType::Cancelled)
        return;
    QTemporaryDir scratch;
    if (choice == TFrmSelectFormType::PrePrinted) {
        const QString jobTitle = request.formName + QStringLiteral(" Report");
        const auto printer = userInterface().ChoosePrinter(jobTitle);
        if (!printer)
            return;
        if (const auto recording = recordRun(scratch, request.prePrinted))
            printOn(*printer, jobTitle, *recording);
        return;
    }
    TFrmOutputSetup setup(request.formName, parent);
    if (DialogRunner::Exec(setup) != QDialog::Accepted)
        return;
    std::optional<QString> target;
    if (setup.RBPrinter->isChecked())
        target = userInterface().ChoosePrinter(request.formName);
    else
        target = userInterface().askSaveFile({{}, QStringLiteral("*.pdf"), QStringLiteral("pdf")});
    if (!target)
        return;
    const auto recording = recordRun(scratch, request.generated);
    if (!recording)
        return;
    if (setup.RBPrinter->isChecked())
        printOn(*target, request.formName, *recording);
    else
        ReportOutput::WritePdf(*recording, *target, request.formName);
}

void PrintCalibrationPage(const QString &formName, const std::function<int(ReportCanvas &)> &draw)
{
    const QString jobTitle = formName + QStringLiteral(" Calibration");
    const auto printer = userInterface().ChoosePrinter(jobTitle);
    if (!printer)
        return;
    QTemporaryDir scratch;
    if (const auto recording = recordRun(scratch, draw))
        printOn(*printer, jobTitle, *recording);
}

} // namespace kovrin
