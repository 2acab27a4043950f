// Print on a form screen as a user does it: the kind of output, the printer or a file, and what
// comes out. The pre-printed run goes through a real CUPS queue that writes each job as a PDF.
#include "forms/ui/FormScreenFixture.h"
#include "forms/ui/FrmFormScreen.h"
#include "printing/PrePrintedRun.h"
#include "printing/RecordingCanvas.h"
#include "printing/ReportRecording.h"
#include "printing/render/ReportOutput.h"
#include "printing/ui/FrmReportPreview.h"
#include "printing/ui/FrmSelectFormType.h"
#include "printing/ui/PrintOutput.h"
#include "support/PrintedSheets.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kovrin::test {
namespace {

constexpr int kDpi = 300;

// Four payees stored out of name order; three have a 1099-NEC.
std::vector<TPayeeRecord> necPayees()
{
    std::vector<TPayeeRecord> payees;
    const std::pair<const char *, double> rows[] = {
        {"Carter", 300.0}, {"Baker", 1500.0}, {"Nobody", 0.0}, {"Adams", 75.5}};
    for (const auto &[name, amount] : rows) {
        TPayeeRecord payee = Business(QString::fromLatin1(name));
        payee.setText(PayeeField::SSN_IDNum, QStringLiteral("234-56-7890"));
        payee.setAmount(PayeeField::F1099NEC1, amount);
        payees.push_back(payee);
    }
    return payees;
}

QString pdfText(const QString &pdf, int page)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(60000));
    return QString::fromUtf8(text.readAllStandardOutput());
}

class FormPrintTest : public FormScreenFixture
{
protected:
    std::unique_ptr<TFrmFormScreen> OpenNecScreen()
    {
        Open(FormPayer(), necPayees());
        // The screen shows the second record, Baker.
        m_data.RSPayee.SetCurrentRecord(2);
        m_data.RSPayee.GetRec();
        auto screen = std::make_unique<TFrmFormScreen>(
            m_data, m_settings, m_folders, m_reports.Report(QStringLiteral("Form1099NEC")), FormType::Form1099NEC);
        ShowActive(*screen);
        return screen;
    }

    void Choose(int choice, bool mask = false)
    {
        m_user.QueueWindow([choice, mask](QDialog &dialog) {
            auto &select = static_cast<TFrmSelectFormType &>(dialog);
            (choice == TFrmSelectFormType::PrePrinted ? select.RBRedCopy : select.RBProgGen)->setChecked(true);
            select.ChkMaskSSN->setChecked(mask);
            return int(QDialog::Accepted);
        });
    }
};

// Pre-printed: the job comes out of the printer chosen, a Letter sheet with the three forms in
// name order at the stock's slots, shifted by the form's offsets; the screen keeps its payee.
TEST_F(FormPrintTest, PrePrintedFormsComeOutOfThePrinterWhereTheRunPutThem)
{
    const QString output = QStringLiteral(KOVRIN_CUPS_OUTPUT);
    ClearPrintJobs(output);
    m_settings.SetFormOffsets(QStringLiteral("F1099NEC"), {0.1, -0.05});
    const auto screen = OpenNecScreen();

    Choose(TFrmSelectFormType::PrePrinted);
    m_user.AnswerNextPrinter(QStringLiteral(KOVRIN_CUPS_QUEUE));
    screen->BtnPrint->click();
    EXPECT_TRUE(m_user.messages().isEmpty()) << m_user.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(m_user.PrintJobsAsked(), QStringList{QStringLiteral("Form 1099-NEC Report")});
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 2);
    EXPECT_EQ(m_data.WorkPayee.text(PayeeField::PayeeName), QStringLiteral("Baker"));

    const QString printed = WaitForPrintJob(output);
    ASSERT_FALSE(printed.isEmpty()) << "the print queue wrote no job";
    QTemporaryDir dir;
    const QImage paper = PdfSheet(printed, dir.filePath(QStringLiteral("printed")), kDpi);
    ASSERT_EQ(paper.size(), QSize(int(8.5 * kDpi), 11 * kDpi)) << "the sheet is not Letter";

    // The same run drawn by the program itself: each amount's ink must sit where it sits there.
    ReportRecording recording;
    {
        RecordingCanvas canvas(recording);
        std::vector<TPayeeRecord> inOrder = {necPayees()[3], necPayees()[1], necPayees()[0]};
        std::size_t next = 0;
        DrawPrePrintedForms(
            canvas, FormType::Form1099NEC, FormPayer(),
            [&]() -> const TPayeeRecord * { return next < inOrder.size() ? &inOrder[next++] : nullptr; }, {0.1, -0.05});
        canvas.Finish();
    }
    recording.Finish();
    const QImage drawn = ReportOutput::RenderPageImage(recording, 1, kDpi).convertToFormat(QImage::Format_Grayscale8);
    for (const double slotTop : {0.47, 4.2, 7.9}) {
        SCOPED_TRACE(slotTop);
        const double baseline = slotTop - 0.05 + 1.33; // box 1's row
        const auto onPaper = InkOfRow(paper, baseline, kDpi, 3.9, 6.0);
        const auto expected = InkOfRow(drawn, baseline, kDpi, 3.9, 6.0);
        ASSERT_TRUE(onPaper && expected);
        EXPECT_NEAR(onPaper->left, expected->left, 0.01);
        EXPECT_NEAR(onPaper->right, expected->right, 0.01);
        EXPECT_NEAR(onPaper->bottom, expected->bottom, 0.01);
    }
}

// Program generated into a PDF file: one complete form a page, in name order, the recipients'
// SSNs masked when asked; the screen keeps its payee.
TEST_F(FormPrintTest, ProgramGeneratedFormsGoIntoAPdfFileOneAPage)
{
    const auto screen = OpenNecScreen();
    const QString pdf = m_dir.filePath(QStringLiteral("nec.pdf"));
    Choose(TFrmSelectFormType::ProgramGenerated, true);
    m_user.QueueWindow([](QDialog &dialog) {
        auto &setup = static_cast<TFrmOutputSetup &>(dialog);
        EXPECT_EQ(setup.windowTitle(), QStringLiteral("Form 1099-NEC Setup"));
        setup.RBFile->setChecked(true);
        return int(QDialog::Accepted);
    });
    m_user.answerNextFile(pdf);
    screen->BtnPrint->click();
    EXPECT_TRUE(m_user.messages().isEmpty()) << m_user.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 2);

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_TRUE(
        QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
    const char *const names[] = {"ADAMS", "BAKER", "CARTER"};
    const char *const amounts[] = {"75.50", "1,500.00", "300.00"};
    for (int page = 1; page <= 3; ++page) {
        const QString text = pdfText(pdf, page);
        EXPECT_TRUE(text.contains(QLatin1String(names[page - 1]))) << page;
        EXPECT_TRUE(text.contains(QLatin1String(amounts[page - 1]))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("***-**-7890"))) << page;
        EXPECT_FALSE(text.contains(QStringLiteral("234-56-7890"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("12-3456789"))) << "the payer's own TIN is never masked";
    }
}

// Program generated, as it comes: the setup window with the preview chosen, then the preview of
// one form a page, from the recording in the cache folder.
TEST_F(FormPrintTest, ProgramGeneratedFormsOpenInThePreview)
{
    const auto screen = OpenNecScreen();
    Choose(TFrmSelectFormType::ProgramGenerated);
    m_user.QueueWindow([](QDialog &dialog) {
        auto &setup = static_cast<TFrmOutputSetup &>(dialog);
        EXPECT_TRUE(setup.RBPreview->isChecked());
        return int(QDialog::Accepted);
    });
    int pages = 0;
    QString title;
    m_user.QueueWindow([&](QDialog &dialog) {
        auto &preview = static_cast<TFrmReportPreview &>(dialog);
        title = preview.windowTitle();
        pages = preview.PageCount();
        return int(QDialog::Accepted);
    });
    screen->BtnPrint->click();
    EXPECT_TRUE(m_user.messages().isEmpty()) << m_user.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(title, QStringLiteral("Form 1099-NEC Preview"));
    EXPECT_EQ(pages, 3);
    EXPECT_TRUE(QFileInfo::exists(m_folders.ReportRecordingFile()));
}

// One PDF per recipient: the folder asked for through the folder picker, a PDF for each of the
// three recipients and one of the payer's copies, and a message saying how many and where;
// cancelling the picker writes nothing.
TEST_F(FormPrintTest, ProgramGeneratedCopiesGoOnePdfPerRecipientIntoAFolder)
{
    const auto screen = OpenNecScreen();
    const auto chooseCopies = [this] {
        Choose(TFrmSelectFormType::ProgramGenerated, true);
        m_user.QueueWindow([](QDialog &dialog) {
            auto &setup = static_cast<TFrmOutputSetup &>(dialog);
            EXPECT_TRUE(setup.RBRecipientPdfs->isVisibleTo(&setup));
            setup.RBRecipientPdfs->setChecked(true);
            return int(QDialog::Accepted);
        });
    };
    const QString folder = m_dir.filePath(QStringLiteral("copies"));
    ASSERT_TRUE(QDir().mkpath(folder));
    chooseCopies();
    m_user.answerNextFolder(std::nullopt);
    screen->BtnPrint->click();
    EXPECT_TRUE(m_user.messages().isEmpty()) << m_user.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(QDir(folder).isEmpty());

    chooseCopies();
    m_user.answerNextFolder(folder);
    screen->BtnPrint->click();
    EXPECT_EQ(m_user.messageTexts(),
              QStringList{QStringLiteral("3 PDFs, one for each recipient, were written into the folder \"%1\".\n\n"
                                         "The payer's copies (3 pages) are in \"1099-NEC Copy C Acme Supply.pdf\".")
                              .arg(folder)});
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("1099-NEC Adams.pdf"), QStringLiteral("1099-NEC Baker.pdf"),
                           QStringLiteral("1099-NEC Carter.pdf"), QStringLiteral("1099-NEC Copy C Acme Supply.pdf")}));
    EXPECT_TRUE(pdfText(QDir(folder).filePath(QStringLiteral("1099-NEC Baker.pdf")), 1)
                    .contains(QStringLiteral("***-**-7890")));
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 2);
}

// Cancelling the setup window or the file dialog ends the run with nothing written.
TEST_F(FormPrintTest, CancellingTheOutputWritesNothing)
{
    const auto screen = OpenNecScreen();
    Choose(TFrmSelectFormType::ProgramGenerated);
    m_user.QueueWindow([](QDialog &) { return int(QDialog::Rejected); });
    screen->BtnPrint->click();
    Choose(TFrmSelectFormType::ProgramGenerated);
    m_user.QueueWindow([](QDialog &dialog) {
        static_cast<TFrmOutputSetup &>(dialog).RBFile->setChecked(true);
        return int(QDialog::Accepted);
    });
    m_user.answerNextFile(std::nullopt);
    screen->BtnPrint->click();
    EXPECT_TRUE(m_user.messages().isEmpty());
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files), QStringList());
}

} // namespace
} // namespace kovrin::test
