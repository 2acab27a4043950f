/*
 * Sends a drawn report wherever the user picks. RunReport shows the setup dialog and, for a
 * printer or a file, asks for a target first. It then records the drawing once through record()
 * and previews, prints or writes that single recording. The recipient option skips recording and
 * hands a chosen folder to the run's recipientCopies callback instead. ChoosePrintOutput puts the
 * form-type dialog in front of RunReport. Pre-printed forms and calibration pages skip the setup
 * dialog: they go to a chosen printer, recorded into a temporary folder. In every path each prompt
 * comes before drawing, so cancelling one draws nothing.
 */
#include "printing/ui/PrintOutput.h"

#include "helpers/Interaction.h"
#include "helpers/UserInterface.h"
#include "printing/RecordingCanvas.h"
#include "printing/ReportRecording.h"
#include "printing/render/PrinterChoices.h"
#include "printing/render/ReportOutput.h"
#include "printing/ui/FrmReportPreview.h"
#include "printing/ui/FrmSelectFormType.h"
#include "ui/DialogRunner.h"
#include "ui/OkCancelButtons.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace kovrin {

namespace {

// The file kinds of the setup window: their names and what the save dialog offers.
struct FileKindInfo
{
    // Text shown in the setup dialog's file-type combo box.
    const char *caption;
    // Pattern offered by the save-file dialog.
    const char *filter;
    // Default extension passed to the save-file dialog.
    const char *suffix;
};
// Row order must follow the FileKind enum (Pdf 0, Html 1, Snapshot 2). The combo box is filled
// from this table in order, and RunReport casts its current index to FileKind and then indexes
// this table with it.
constexpr FileKindInfo kFileKinds[] = {
    {"Adobe Portable Document (*.pdf)", "*.pdf", "pdf"},
    {"Web Document (*.html)", "*.html", "html"},
    {"Snapshot Document (*.ndr)", "*.ndr", "ndr"},
};

// Records a report into `fileName` (or memory when empty); nothing when it drew nothing.
std::unique_ptr<ReportRecording> record(const QString &fileName, const std::function<int(ReportCanvas &)> &draw)
{
    // An empty name records into memory; otherwise the recording is created on that file.
    auto recording = fileName.isEmpty() ? std::make_unique<ReportRecording>() : ReportRecording::CreateFile(fileName);
    RecordingCanvas canvas(*recording);
    const int drawn = draw(canvas);
    // The canvas is finished before the recording on every call, even when the draw callback
    // produced nothing.
    canvas.Finish();
    recording->Finish();
    // The draw callback's count decides the result: 0 or less drops the recording and returns
    // null, which every caller takes as "no output".
    return drawn > 0 ? std::move(recording) : nullptr;
}

// PDF and HTML are rendered through ReportOutput with the title; a snapshot is the recording
// itself saved to the file, and the title is not used.
void writeFile(const ReportRecording &recording, TFrmOutputSetup::FileKind kind, const QString &fileName,
               const QString &title)
{
    switch (kind) {
    case TFrmOutputSetup::Pdf:
        ReportOutput::WritePdf(recording, fileName, title);
        break;
    case TFrmOutputSetup::Html:
        ReportOutput::WriteHtml(recording, fileName, title);
        break;
    case TFrmOutputSetup::Snapshot:
        recording.Save(fileName);
        break;
    }
}

// Asks for a folder and writes the recipients' copies into it; then says what was written.
void writeRecipientCopies(const ReportRun &run)
{
    // An empty optional means the folder prompt was cancelled, and nothing is written or reported.
    const auto folder =
        userInterface().browseForFolder(QStringLiteral("Choose the folder for one PDF per recipient"), QString());
    if (!folder)
        return;
    RecipientCopiesResult result;
    {
        // The busy cursor covers only the writing, and its scope ends before any message box
        // opens.
        const BusyCursor busy;
        result = run.recipientCopies(*folder, &ReportOutput::CreateNewPdf);
    }
    const QString where = QDir::toNativeSeparators(*folder);
    // Zero copies gets its own message and skips the payer-copy sentence.
    if (result.copies == 0) {
        ShowMessageBox(QStringLiteral("No recipient has a %1 to write.").arg(run.name), run.name,
                       MsgFlags::Information);
        return;
    }
    // The count picks singular or plural wording, and counts above one are formatted for the
    // system locale. For example, 3 copies with payerPages 2 reads "3 PDFs, one for each
    // recipient, were written" and then "(2 pages)".
    const QString copies = result.copies == 1 ? QStringLiteral("1 PDF of a recipient's copy was written")
                                              : QStringLiteral("%1 PDFs, one for each recipient, were written")
                                                    .arg(QLocale::system().toString(result.copies));
    ShowMessageBox(QStringLiteral("%1 into the folder \"%2\".~~The payer's copies (%3 %4) are in \"%5\".")
                       .arg(copies, where, QString::number(result.payerPages),
                            result.payerPages == 1 ? QStringLiteral("page") : QStringLiteral("pages"),
                            QFileInfo(result.payerCopy).fileName()),
                   run.name, MsgFlags::Information);
}

} // namespace

// printerOnly hides every choice except the printer and the copies, for printing from the preview.
// recipientCopies adds the per-recipient option only when printerOnly is false.
TFrmOutputSetup::TFrmOutputSetup(const QString &reportName, bool printerOnly, QWidget *parent, bool recipientCopies)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmOutputSetup"));
    setWindowTitle(reportName + QStringLiteral(" Setup"));
    auto *group = new QGroupBox(QStringLiteral("Send the report to"), this);
    RBPreview = new QRadioButton(QStringLiteral("Pre&view"), group);
    RBPreview->setObjectName(QStringLiteral("RBPreview"));
    RBPrinter = new QRadioButton(QStringLiteral("&Printer"), group);
    RBPrinter->setObjectName(QStringLiteral("RBPrinter"));
    RBFile = new QRadioButton(QStringLiteral("&File"), group);
    RBFile->setObjectName(QStringLiteral("RBFile"));
    RBRecipientPdfs = new QRadioButton(QStringLiteral("One PDF per &recipient, into a folder"), group);
    RBRecipientPdfs->setObjectName(QStringLiteral("RBRecipientPdfs"));
    FileType = new QComboBox(group);
    FileType->setObjectName(QStringLiteral("FileType"));
    for (const FileKindInfo &kind : kFileKinds)
        FileType->addItem(QString::fromLatin1(kind.caption));
    Copies = new QSpinBox(this);
    Copies->setObjectName(QStringLiteral("Copies"));
    // The printer gets between 1 and 99 copies; the value is read only when the printer is the
    // chosen destination.
    Copies->setRange(1, 99);
    auto *choices = new QVBoxLayout(group);
    choices->addWidget(RBPreview);
    choices->addWidget(RBPrinter);
    choices->addWidget(RBFile);
    choices->addWidget(FileType);
    choices->addWidget(RBRecipientPdfs);
    (printerOnly ? RBPrinter : RBPreview)->setChecked(true);
    RBPreview->setVisible(!printerOnly);
    RBFile->setVisible(!printerOnly);
    FileType->setVisible(!printerOnly);
    RBRecipientPdfs->setVisible(!printerOnly && recipientCopies);

    auto *copies = new QFormLayout;
    copies->addRow(QStringLiteral("&Copies"), Copies);
    const OkCancelButtons buttons = MakeOkCancelButtons(*this, true);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(group);
    layout->addLayout(copies);
    layout->addLayout(buttons.row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for its title ("Form 1099-NEC Preview Setup") to show whole.
    group->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 100);
}

void PrintReport(const ReportRecording &recording, const QString &printerName, const QString &jobTitle, int copies)
{
    // The printer setup saved in Settings is loaded here and handed to PrintRecording as a
    // callback that applies it to the job.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    printer.setDocName(jobTitle);
    PrinterSetup setup;
    Settings().LoadPrinterSetup(setup);
    ReportOutput::PrintRecording(recording, printer, copies, [&setup](QPrinter &job) { SetPrinterSetup(job, setup); });
}

void RunReport(const ReportRun &run, QWidget *parent)
{
    // An empty recipientCopies callback converts to false, which hides the per-recipient option.
    TFrmOutputSetup setup(run.name, false, parent, bool(run.recipientCopies));
    if (DialogRunner::Exec(setup) != QDialog::Accepted)
        return;
    if (setup.RBRecipientPdfs->isChecked()) {
        writeRecipientCopies(run);
        return;
    }
    std::optional<QString> target;
    // Read for every destination but used only by the File branch and writeFile.
    const auto kind = static_cast<TFrmOutputSetup::FileKind>(setup.FileType->currentIndex());
    if (setup.RBPrinter->isChecked()) {
        target = userInterface().ChoosePrinter(run.jobTitle);
    } else if (setup.RBFile->isChecked()) {
        const FileKindInfo &info = kFileKinds[kind];
        target = userInterface().askSaveFile({{}, QString::fromLatin1(info.filter), QString::fromLatin1(info.suffix)});
    }
    // The preview needs no target. The printer and file destinations stop here when their dialog
    // was cancelled, before anything is drawn.
    if (!setup.RBPreview->isChecked() && !target)
        return;
    // One recording serves whichever destination was chosen; when the drawing produced nothing, no
    // output is made at all.
    const auto recording = record(run.recordingFile, run.draw);
    if (!recording)
        return;
    if (setup.RBPreview->isChecked())
        ShowReportPreview(*recording, run.previewTitle, PreviewOptions{true, true, run.overlay}, parent);
    else if (setup.RBPrinter->isChecked())
        PrintReport(*recording, *target, run.jobTitle, setup.Copies->value());
    else
        writeFile(*recording, kind, *target, run.jobTitle);
}

void ChoosePrintOutput(const PrintRequest &request, bool &maskSSN, QWidget *parent)
{
    // The form-type dialog is titled with the program-generated run's name.
    const int choice = SelectFormType(request.generated.name, maskSSN, parent);
    if (choice == TFrmSelectFormType::Cancelled)
        return;
    if (choice == TFrmSelectFormType::ProgramGenerated) {
        RunReport(request.generated, parent);
        return;
    }
    // Pre-printed forms skip the setup dialog. They print one copy under the job title "<name>
    // Report".
    const QString jobTitle = request.generated.name + QStringLiteral(" Report");
    const auto printer = userInterface().ChoosePrinter(jobTitle);
    if (!printer)
        return;
    // QTemporaryDir removes its folder when it goes out of scope, which is after PrintReport has
    // returned.
    QTemporaryDir scratch;
    if (const auto recording = record(scratch.filePath(QStringLiteral("Kovrin.RPT")), request.prePrinted))
        PrintReport(*recording, *printer, jobTitle, 1);
}

void PrintCalibrationPage(const QString &formName, const std::function<int(ReportCanvas &)> &draw)
{
    // Same flow as the pre-printed branch, titled "<form> Calibration", one copy.
    const QString jobTitle = formName + QStringLiteral(" Calibration");
    const auto printer = userInterface().ChoosePrinter(jobTitle);
    if (!printer)
        return;
    QTemporaryDir scratch;
    if (const auto recording = record(scratch.filePath(QStringLiteral("Kovrin.RPT")), draw))
        PrintReport(*recording, *printer, jobTitle, 1);
}

} // namespace kovrin
