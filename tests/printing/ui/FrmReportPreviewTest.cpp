// The report preview driven through its real window: paging by the tool bar, the keys and the
// wheel, the buttons' states, snapshots saved and opened, exports, and printing.
#include "printing/ui/FrmReportPreview.h"
#include "printing/RecordingCanvas.h"
#include "printing/ReportRecording.h"
#include "printing/ui/PrintOutput.h"
#include "support/PrintedSheets.h"
#include "support/ScriptedUser.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace kovrin::test {
namespace {

// A recording of `pages` pages, each saying its number.
std::unique_ptr<ReportRecording> pagesRecording(int pages)
{
    auto recording = std::make_unique<ReportRecording>();
    RecordingCanvas canvas(*recording);
    for (int page = 1; page <= pages; ++page) {
        // NewPage is called only between pages, so the recording holds exactly `pages` pages, with
        // no blank one at the end.
        if (page > 1)
            canvas.NewPage();
        // Each page's text "Page N" is what the web-page export test looks for, one per page.
        canvas.PrintXY(1.0, 1.0, QStringLiteral("Page %1").arg(page));
        canvas.Line(1.0, 10.0, 7.0, 10.0);
    }
    canvas.Finish();
    recording->Finish();
    return recording;
}

class ReportPreviewTest : public ::testing::Test
{
protected:
    // Options default to empty, which in these tests leaves printing and every export enabled.
    std::unique_ptr<TFrmReportPreview> Show(const ReportRecording &recording, PreviewOptions options = {})
    {
        auto window =
            std::make_unique<TFrmReportPreview>(recording, QStringLiteral("Form 1099-NEC Preview"), std::move(options));
        window->show();
        // The window is made active and pending events are handled so that key clicks reach it and
        // the scroll bar has its range before the first check.
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        return window;
    }

    ScriptedUser m_user;
};

// The tests treat this bar's minimum and maximum as the top and the bottom of the page shown.
QScrollBar &vertical(TFrmReportPreview &window)
{
    return *window.ScrollBox1->verticalScrollBar();
}

TEST_F(ReportPreviewTest, OpensAtPageOneAt85PercentWithTheButtonsThePagesAllow)
{
    // One page count, the page to go to, and whether First, Prior, Next and Last should then be
    // enabled.
    struct Case
    {
        int pages;
        int goTo;
        bool first, prior, next, last;
    };
    const Case cases[] = {
        {1, 1, false, false, false, false},
        {2, 1, false, false, true, true},
        {2, 2, true, true, false, false},
        {3, 2, true, true, true, true},
    };
    for (const Case &c : cases) {
        // The trace packs both numbers into one, e.g. three pages and page 2 gives 32.
        SCOPED_TRACE(c.pages * 10 + c.goTo);
        const auto recording = pagesRecording(c.pages);
        const auto window = Show(*recording);
        EXPECT_EQ(window->Zoom(), 85);
        // The status text starts with a space, and the test matches it exactly.
        EXPECT_EQ(window->StatusBar->currentMessage(), QStringLiteral(" Page 1 of %1").arg(c.pages));
        window->GoToPage(c.goTo);
        EXPECT_EQ(window->StatusBar->currentMessage(), QStringLiteral(" Page %1 of %2").arg(c.goTo).arg(c.pages));
        EXPECT_EQ(window->BtnFirst->isEnabled(), c.first);
        EXPECT_EQ(window->BtnPrior->isEnabled(), c.prior);
        EXPECT_EQ(window->BtnNext->isEnabled(), c.next);
        EXPECT_EQ(window->BtnLast->isEnabled(), c.last);
        // These six buttons stay enabled whatever the page count and page.
        EXPECT_TRUE(window->BtnZoomIn->isEnabled() && window->BtnZoomOut->isEnabled() && window->BtnOpen->isEnabled()
                    && window->BtnExit->isEnabled() && window->BtnPrint->isEnabled() && window->BtnSave->isEnabled());
    }
}

// Where a key or the wheel takes the reader: within a page first, then across to the next or
// the previous page at its nearer end.
TEST_F(ReportPreviewTest, KeysAndWheelScrollAndCrossPages)
{
    // Near means one arrow step below the top of the page.
    enum Place { Top, Bottom, Near };
    enum Input { Key, WheelDown, WheelUp };
    struct Case
    {
        const char *what;
        int page;
        Place from;
        Input input;
        int key;
        Qt::KeyboardModifiers modifiers;
        int toPage;
        Place to;
    };
    // Crossing happens only at the end of the page the key moves toward. Ctrl+Down crosses like
    // Down, Shift+Down is ignored, and at the first or last page the position stays where it was.
    const Case cases[] = {
        {"Down at the bottom of page 2", 2, Bottom, Key, Qt::Key_Down, Qt::NoModifier, 3, Top},
        {"Up at the top of page 3", 3, Top, Key, Qt::Key_Up, Qt::NoModifier, 2, Bottom},
        {"Ctrl+Down at the bottom", 2, Bottom, Key, Qt::Key_Down, Qt::ControlModifier, 3, Top},
        {"Shift+Down does nothing", 2, Bottom, Key, Qt::Key_Down, Qt::ShiftModifier, 2, Bottom},
        {"Down at the bottom of the last page", 3, Bottom, Key, Qt::Key_Down, Qt::NoModifier, 3, Bottom},
        {"Up at the top of the first page", 1, Top, Key, Qt::Key_Up, Qt::NoModifier, 1, Top},
        {"Down within the page", 2, Top, Key, Qt::Key_Down, Qt::NoModifier, 2, Near},
        {"Page Up at the top", 2, Top, Key, Qt::Key_PageUp, Qt::NoModifier, 1, Bottom},
        {"Page Down to the end", 1, Bottom, Key, Qt::Key_PageDown, Qt::NoModifier, 2, Top},
        {"Page Down on the last page", 3, Top, Key, Qt::Key_PageDown, Qt::NoModifier, 3, Bottom},
        {"End", 2, Top, Key, Qt::Key_End, Qt::NoModifier, 2, Bottom},
        {"Home", 2, Bottom, Key, Qt::Key_Home, Qt::ControlModifier, 2, Top},
        {"wheel down at the bottom", 2, Bottom, WheelDown, 0, Qt::NoModifier, 3, Top},
        {"wheel up at the top", 2, Top, WheelUp, 0, Qt::NoModifier, 1, Bottom},
    };
    const auto recording = pagesRecording(3);
    const auto window = Show(*recording);
    QScrollBar &bar = vertical(*window);
    // If the page fitted the window, top and bottom would be the same value and the cases could
    // not tell them apart.
    ASSERT_GT(bar.maximum(), 0) << "the page must be taller than the window";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        window->GoToPage(c.page);
        // The position is set after GoToPage, so each case starts from its own page and end
        // whatever the case before left.
        bar.setValue(c.from == Top ? bar.minimum() : bar.maximum());
        if (c.input == Key) {
            QTest::keyClick(window.get(), Qt::Key(c.key), c.modifiers);
        } else {
            const QPoint at = window->ScrollBox1->viewport()->rect().center();
            // An angle delta of -120 is one wheel notch turned toward the user, which scrolls
            // down; +120 scrolls up.
            QWheelEvent wheel(at, window->ScrollBox1->viewport()->mapToGlobal(at), QPoint(),
                              QPoint(0, c.input == WheelDown ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // The event goes to the viewport, which is where a scroll area takes its wheel input.
            QApplication::sendEvent(window->ScrollBox1->viewport(), &wheel);
        }
        EXPECT_EQ(window->PageNumber(), c.toPage);
        switch (c.to) {
        case Top:
            EXPECT_EQ(bar.value(), bar.minimum());
            break;
        case Bottom:
            EXPECT_EQ(bar.value(), bar.maximum());
            break;
        case Near:
            // This check holds only if the bar's minimum is zero: one arrow step from the top then
            // leaves the value at one single step.
            EXPECT_EQ(bar.value(), bar.singleStep());
            break;
        }
    }
}

TEST_F(ReportPreviewTest, ZoomStepsByTenPercentFromTheKeysAndTheButtons)
{
    const auto recording = pagesRecording(1);
    const auto window = Show(*recording);
    // Each step is ten points: 85 plus 10 gives 95, two Zoom Out steps give 75, and Minus gives
    // 65.
    QTest::keyClick(window.get(), Qt::Key_Plus);
    EXPECT_EQ(window->Zoom(), 95);
    window->BtnZoomOut->trigger();
    window->BtnZoomOut->trigger();
    EXPECT_EQ(window->Zoom(), 75);
    QTest::keyClick(window.get(), Qt::Key_Minus);
    EXPECT_EQ(window->Zoom(), 65);
}

// A report that may not be printed: Ctrl+P does nothing, Alt+P still goes back a page.
TEST_F(ReportPreviewTest, WithoutPrintingCtrlPDoesNothingAndAltPGoesBack)
{
    const auto recording = pagesRecording(3);
    // These options turn printing off, which also disables both exports.
    const auto window = Show(*recording, PreviewOptions{false, true, {}});
    EXPECT_FALSE(window->BtnPrint->isEnabled());
    EXPECT_FALSE(window->BtnExportPDF->isEnabled());
    EXPECT_FALSE(window->BtnExportHTML->isEnabled());
    window->GoToPage(3);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    // No window was run, so Ctrl+P did not even open the output setup.
    EXPECT_EQ(m_user.WindowsRun(), 0);
    EXPECT_EQ(window->PageNumber(), 3);
    // Alt+P moves back one page, from 3 to 2.
    QTest::keyClick(window.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(window->PageNumber(), 2);
}

// Saved as a snapshot and opened again: the same pages, line for line, and the file's name in
// the caption; the report given to the window is unchanged.
TEST_F(ReportPreviewTest, SnapshotSavedAndOpenedShowsTheSamePages)
{
    QTemporaryDir dir;
    const QString snapshot = dir.filePath(QStringLiteral("forms.ndr"));
    const auto recording = pagesRecording(3);
    const auto window = Show(*recording);
    // Each file chooser takes the next queued answer, first for Save by Ctrl+S and then for Open.
    m_user.answerNextFile(snapshot);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(snapshot));
    m_user.answerNextFile(snapshot);
    window->BtnOpen->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kovrin 2022 - forms.ndr"));
    ASSERT_EQ(window->PageCount(), 3);
    // Opening replaces the shown recording with a new object, while the test's own recording is
    // compared with it page by page.
    EXPECT_NE(&window->Recording(), recording.get());
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(window->Recording().PageItems(page), recording->PageItems(page)) << page;

    // A damaged snapshot is refused and the window keeps what it showed.
    WriteWholeFile(dir.filePath(QStringLiteral("bad.ndr")), "not a report\n");
    m_user.answerNextFile(dir.filePath(QStringLiteral("bad.ndr")));
    window->BtnOpen->trigger();
    // Exactly one message is expected, the refusal.
    ASSERT_EQ(m_user.messages().size(), 1);
    EXPECT_TRUE(m_user.messageTexts().front().contains(QStringLiteral("is not a report snapshot")));
    // Both the caption and the page count still come from forms.ndr.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kovrin 2022 - forms.ndr"));
    EXPECT_EQ(window->PageCount(), 3);
}

TEST_F(ReportPreviewTest, ExportsThePagesAsPdfAndWebPage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("forms.pdf"));
    const QString html = dir.filePath(QStringLiteral("forms.html"));
    const auto recording = pagesRecording(3);
    const auto window = Show(*recording);
    m_user.answerNextFile(pdf);
    // Ctrl+D exports PDF and Ctrl+H exports HTML, each asking for a file name first.
    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
    m_user.answerNextFile(html);
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // The check waits up to thirty seconds for pdfinfo, which must be installed.
    ASSERT_TRUE(info.waitForFinished(30000));
    // pdfinfo pads its field names, so the spacing in this text must match its output.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Pages:           3")));
    // The web page must carry each page's text, "Page 1" to "Page 3".
    const QString page = QString::fromUtf8(ReadWholeFile(html));
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(page.contains(QStringLiteral("Page %1").arg(n))) << n;
}

// Print: the printer and the copies, then the job on the printer chosen.
TEST_F(ReportPreviewTest, PrintSendsThePagesToThePrinterChosen)
{
    const QString output = QStringLiteral(KOVRIN_CUPS_OUTPUT);
    ClearPrintJobs(output);
    const auto recording = pagesRecording(2);
    const auto window = Show(*recording);
    // The output setup dialog is answered by this handler instead of a user: one copy, then
    // accepted.
    m_user.QueueWindow([](QDialog &dialog) {
        auto &setup = static_cast<TFrmOutputSetup &>(dialog);
        // The setup's caption is the preview's caption with " Setup" added.
        EXPECT_EQ(setup.windowTitle(), QStringLiteral("Form 1099-NEC Preview Setup"));
        setup.Copies->setValue(1);
        return int(QDialog::Accepted);
    });
    // The print dialog that follows is answered with the real CUPS queue.
    m_user.AnswerNextPrinter(QStringLiteral(KOVRIN_CUPS_QUEUE));
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    // The job is named after the preview's caption.
    EXPECT_EQ(m_user.PrintJobsAsked(), QStringList{QStringLiteral("Form 1099-NEC Preview")});
    // WaitForPrintJob returns the file the queue wrote, or an empty path if none came.
    const QString printed = WaitForPrintJob(output);
    ASSERT_FALSE(printed.isEmpty());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {printed});
    ASSERT_TRUE(info.waitForFinished(30000));
    // Both pages of the report reach the printer.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Pages:           2")));
}

} // namespace
} // namespace kovrin::test
