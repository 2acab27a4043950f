// The printer offsets window and the printer setup window, driven as a user drives them, and the
// saved setup applied to a print job. The printer is a real CUPS queue (three paper sources:
// Tray1, Tray2, Manual).
#include "printing/ui/FrmPrinterSetup.h"
#include "controls/ui/DollarEdit.h"
#include "controls/ui/FilterEdit.h"
#include "printing/render/PrinterChoices.h"
#include "printing/ui/FrmPrinterSetupDlg.h"
#include "storage/Settings.h"
#include "support/PrintedSheets.h"
#include "support/ScriptedUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kovrin::test {
namespace {

const QString kQueue = QStringLiteral(KOVRIN_CUPS_QUEUE);

class PrinterSetupTest : public ::testing::Test
{
protected:
    void SetUp() override { m_settings.store().clear(); }

    ScriptedUser m_user;
    Settings m_settings;
};

void choose(QComboBox &box, const QString &text)
{
    const int index = box.findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box.setCurrentIndex(index);
    Q_EMIT box.activated(index);
}

// The window shows what is saved (0 where nothing is), OK keeps all sixteen values, Cancel none,
// and Escape does not close it.
TEST_F(PrinterSetupTest, OffsetsAreShownKeptOnOkAndLeftOnCancel)
{
    m_settings.SetFormOffsets(QStringLiteral("F1099NEC"), {0.1, -0.05});
    {
        TFrmPrinterSetup window(m_settings);
        window.show();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Printer Offsets Setup"));
        EXPECT_DOUBLE_EQ(window.Offset(QStringLiteral("F1099NECHO"))->Value(), 0.1);
        EXPECT_DOUBLE_EQ(window.Offset(QStringLiteral("F1099NECVO"))->Value(), -0.05);
        EXPECT_DOUBLE_EQ(window.Offset(QStringLiteral("F1096VO"))->Value(), 0.0);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible()) << "Escape closed the window";
        window.Offset(QStringLiteral("F1099MISCVO"))->SetValue(-0.25);
        window.BtnCancel->click();
    }
    EXPECT_FALSE(m_settings.FormOffsets(QStringLiteral("F1099MISC")).has_value()
                 && m_settings.FormOffsets(QStringLiteral("F1099MISC"))->vertical != 0.0);
    {
        TFrmPrinterSetup window(m_settings);
        window.show();
        window.Offset(QStringLiteral("F1099MISCVO"))->SetValue(-0.25);
        window.Offset(QStringLiteral("F1096HO"))->SetValue(1.9999);
        window.BtnOk->click();
    }
    EXPECT_EQ(m_settings.FormOffsets(QStringLiteral("F1099MISC")), (PrintOffsets{0.0, -0.25}));
    EXPECT_EQ(m_settings.FormOffsets(QStringLiteral("F1096")), (PrintOffsets{1.9999, 0.0}));
    EXPECT_EQ(m_settings.FormOffsets(QStringLiteral("F1099NEC")), (PrintOffsets{0.1, -0.05}));
    for (const char *form : TFrmPrinterSetup::kForms) {
        for (const char *axis : {"HO", "VO"})
            EXPECT_TRUE(
                m_settings.store().contains(QStringLiteral("Offsets/") + QLatin1String(form) + QLatin1String(axis)))
                << form << axis;
    }
}

// OK stops at the first thing missing, in the window's order, with the focus on it; once all is
// chosen the seven values are kept, and the window shows them again when it reopens.
TEST_F(PrinterSetupTest, SetupIsCheckedKeptAndShownAgain)
{
    {
        TFrmPrinterSetupDlg window(m_settings);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(window.PrinterName->findText(kQueue) >= 0);
        EXPECT_EQ(window.Copies->text(), QStringLiteral("1"));
        EXPECT_TRUE(window.Portrait->isChecked());
        EXPECT_TRUE(window.Simplex->isChecked());

        const auto okSays = [&](const char *message, QWidget *focus) {
            m_user.clear();
            window.BtnOk->click();
            // The error display ends a message with a full stop.
            EXPECT_EQ(m_user.messageTexts(), QStringList{QString::fromLatin1(message) + u'.'});
            EXPECT_EQ(QApplication::focusWidget(), focus) << message;
            EXPECT_TRUE(window.isVisible());
        };
        okSays("Printer has not been selected", window.PrinterName);
        choose(*window.PrinterName, kQueue);
        EXPECT_EQ(window.BinName->count(), 3);
        okSays("Paper size has not been selected", window.PaperName);
        choose(*window.PaperName, QStringLiteral("US Legal"));
        okSays("Paper source has not been selected", window.BinName);
        choose(*window.BinName, QStringLiteral("Tray2"));
        window.Copies->clear();
        okSays("Copies must not be 0", window.Copies);
        window.Copies->setText(QStringLiteral("2"));
        window.Landscape->setChecked(true);
        window.Horizontal->setChecked(true);
        window.Collate->setChecked(true);
        m_user.clear();
        window.BtnOk->click();
        EXPECT_TRUE(m_user.messages().isEmpty());
        EXPECT_FALSE(window.isVisible());
    }
    PrinterSetup saved;
    m_settings.LoadPrinterSetup(saved);
    EXPECT_EQ(saved,
              (PrinterSetup{kQueue, QStringLiteral("US Legal"), QStringLiteral("Tray2"), PrinterSetup::Landscape, true,
                            PrinterSetup::HorizontalFlip, 2}));

    TFrmPrinterSetupDlg again(m_settings);
    again.show();
    EXPECT_EQ(again.PrinterName->currentText(), kQueue);
    EXPECT_EQ(again.PaperName->currentText(), QStringLiteral("US Legal"));
    EXPECT_EQ(again.BinName->currentText(), QStringLiteral("Tray2"));
    EXPECT_EQ(again.Copies->text(), QStringLiteral("2"));
    EXPECT_TRUE(again.Landscape->isChecked());
    EXPECT_TRUE(again.Horizontal->isChecked());
    EXPECT_TRUE(again.Collate->isChecked());

    // Another printer clears the paper and the source, so OK asks for the paper again.
    m_user.clear();
    choose(*again.PrinterName, again.PrinterName->itemText(again.PrinterName->currentIndex()));
    EXPECT_EQ(again.PaperName->currentIndex(), -1);
    EXPECT_EQ(again.BinName->currentIndex(), -1);
    again.BtnOk->click();
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("Paper size has not been selected.")});
}

// A saved setup takes over the job: its printer, paper and copies whatever the print dialog
// chose; with none saved the job keeps its own.
TEST_F(PrinterSetupTest, SavedSetupTakesOverTheJob)
{
    QPrinter job(QPrinter::HighResolution);
    job.setCopyCount(1);
    const QString before = job.printerName();
    SetPrinterSetup(job, PrinterSetup{});
    EXPECT_EQ(job.printerName(), before);
    EXPECT_EQ(job.copyCount(), 1);

    SetPrinterSetup(job,
                    PrinterSetup{kQueue, QStringLiteral("US Legal"), QStringLiteral("Tray2"), PrinterSetup::Landscape,
                                 true, PrinterSetup::OneSided, 3});
    EXPECT_EQ(job.printerName(), kQueue);
    EXPECT_EQ(job.copyCount(), 3);
    EXPECT_EQ(job.pageLayout().pageSize().id(), QPageSize::Legal);
    EXPECT_EQ(job.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(job.collateCopies());

    // A paper the printer does not offer leaves the paper as it was.
    SetPrinterSetup(job,
                    PrinterSetup{kQueue, QStringLiteral("Napkin"), QStringLiteral("Tray9"),
                                 PrinterSetup::PrinterDefault, false, PrinterSetup::OneSided, 0});
    EXPECT_EQ(job.pageLayout().pageSize().id(), QPageSize::Legal);
    EXPECT_EQ(job.copyCount(), 3);
}

// The calibration page of the row last edited comes out of the printer chosen: a Letter sheet
// with the 1099-NEC's data and crosshairs at the offsets typed, before they are kept.
TEST_F(PrinterSetupTest, CalibrationPagePrintsTheFormOfTheRowWithTheOffsetsTyped)
{
    const QString output = QStringLiteral(KOVRIN_CUPS_OUTPUT);
    ClearPrintJobs(output);
    TFrmPrinterSetup window(m_settings);
    window.show();
    QApplication::setActiveWindow(&window);
    TDollarEdit *vertical = window.Offset(QStringLiteral("F1099NECVO"));
    vertical->setFocus();
    vertical->SetValue(0.5);
    m_user.AnswerNextPrinter(kQueue);
    window.BtnCalibrate->click();
    EXPECT_EQ(m_user.PrintJobsAsked(), QStringList{QStringLiteral("Form 1099-NEC Calibration")});
    const QString printed = WaitForPrintJob(output);
    ASSERT_FALSE(printed.isEmpty());
    QTemporaryDir dir;
    constexpr int kDpi = 100;
    const QImage sheet = PdfSheet(printed, dir.filePath(QStringLiteral("calibration")), kDpi);
    ASSERT_EQ(sheet.size(), QSize(850, 1100));
    // Box 1's crosshair of the first form: the slot at 0.47, moved down 0.5.
    const auto box1 = InkOfRow(sheet, 0.47 + 0.5 + 1.33, kDpi, 3.85, 3.95);
    ASSERT_TRUE(box1.has_value()) << "no crosshair left of box 1";
    EXPECT_FALSE(InkOfRow(sheet, 0.47 + 1.33 - 0.3, kDpi, 3.85, 3.95).has_value())
        << "the offset typed did not move the page";
    EXPECT_FALSE(m_settings.FormOffsets(QStringLiteral("F1099NEC")).has_value()) << "kept before OK";
}

} // namespace
} // namespace kovrin::test
