// The main window, driven for real under the offscreen platform.
#include "shell/ui/FrmMain.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/FilterEdit.h"
#include "printing/ReportRecording.h"
#include "printing/ui/FrmReportPreview.h"
#include "shell/ui/FrmNewFileDlg.h"
#include "storage/FrmDataModule.h"
#include "storage/Settings.h"
#include "support/RecordFiles.h"
#include "support/ScriptedUser.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <string_view>

#include <gtest/gtest.h>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// Each test gets a fresh temporary folder, a scripted user, cleared settings, a data module and a
// main window built over them. Declaration order matters: m_folders is initialised from folders(),
// which reads m_dir, so m_dir must come first. m_main holds references to m_data, m_settings and
// m_folders, so it is declared last and destroyed first.
class MainWindowTest : public ::testing::Test
{
protected:
    // The store is cleared at construction so that recent files and the backup path from one test
    // do not reach the next. Several tests read a fresh Settings() back to prove something was
    // written.
    MainWindowTest() { m_settings.store().clear(); }

    // Builds every application folder inside the temporary folder. DataFolder sits under
    // DocumentsFolder and ends in a slash, so a file name can be appended directly. For example,
    // the New test expects DataFolder + "Acme & Co.PE22".
    AppFolders folders() const
    {
        AppFolders folders;
        folders.ProgramFolder = m_dir.filePath(QStringLiteral("program/"));
        folders.DocumentsFolder = m_dir.filePath(QStringLiteral("Documents"));
        folders.DataFolder = folders.DocumentsFolder + QStringLiteral("/Kovrin/2022/Data/");
        folders.CacheFolder = m_dir.filePath(QStringLiteral("cache/"));
        return folders;
    }

    // Writes a payer record (.PR22) and a one-payee file (.PE22) under the same base name, then
    // returns the .PE22 path. That path is what FormShow and the recent-file list treat as the
    // file. For example, "Acme" gives <tmp>/Acme.PR22 and <tmp>/Acme.PE22.
    QString makePayerFile(const QString &name, const QString &payerName)
    {
        TPayerRecord payer;
        payer.setText(PayerField::PayerName, payerName);
        WritePayer(m_dir.filePath(name + QStringLiteral(".PR22")), payer);
        WritePayees(m_dir.filePath(name + QStringLiteral(".PE22")), {Business(QStringLiteral("Baker"))});
        return m_dir.filePath(name + QStringLiteral(".PE22"));
    }

    bool enabled(const char *name) const { return m_main->command(QString::fromLatin1(name))->isEnabled(); }
    // Reads the Forms submenu's menuAction rather than its items, because that action's enabled
    // state is what greys out the menu title on the menu bar.
    bool formsMenuEnabled() const
    {
        return m_main->menuBar()->findChild<QMenu *>(QStringLiteral("MnuForms"))->menuAction()->isEnabled();
    }

    QTemporaryDir m_dir;
    ScriptedUser m_user;
    // Relies on m_dir already being constructed, because folders() builds every path from it.
    AppFolders m_folders = folders();
    Settings m_settings;
    TFrmDataModule m_data;
    std::unique_ptr<TFrmMain> m_main = std::make_unique<TFrmMain>(m_data, m_settings, m_folders);
};

// Commands that need an open payer file: all must be disabled with no file open and all enabled
// once one is.
const char *const kFileCommands[] = {"MnuSaveAs", "MnuBackup",     "MnuRestore",     "MnuClose",    "MnuPayer",
                                     "MnuPayee",  "MnuPrintSetup", "MnuPrintLabels", "MnuPassword", "BtnPayer",
                                     "BtnPayee",  "BtnBackup",     "BtnRestore",     "BtnSaveAs",   "Btn1096",
                                     "Btn1098",   "Btn1099DIV",    "Btn1099INT",     "Btn1099MISC", "Btn1099NEC",
                                     "Btn1099R",  "Btn1099S"};
// Commands that never depend on a file and must stay enabled with no file open.
const char *const kAlwaysCommands[] = {"MnuOpen",  "MnuNew",       "MnuExit", "MnuTransfer", "MnuContents",
                                       "MnuAbout", "MnuWebUpdate", "BtnOpen", "BtnNew",      "BtnHelp"};

TEST_F(MainWindowTest, WithoutAFileOnlyTheFileFreeCommandsWorkAndTheNoticeShows)
{
    // An empty argument list means no file on the command line, so the window starts in its
    // no-file state.
    m_main->FormShow({}, m_dir.path(), false);
    m_main->show();

    for (const char *name : kFileCommands)
        EXPECT_FALSE(enabled(name)) << name;
    for (const char *name : kAlwaysCommands)
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_FALSE(formsMenuEnabled());
    EXPECT_TRUE(m_main->messagePanel()->isVisible());
    EXPECT_EQ(m_main->windowTitle(), QStringLiteral("Kovrin Version 2022.03"));
    EXPECT_TRUE(QDir(m_folders.DataFolder).exists()) << "the data folder is created at start";
}

TEST_F(MainWindowTest, FileOnTheCommandLineOpensAndTheCaptionShowsThePayer)
{
    const QString file = makePayerFile(QStringLiteral("Acme"), QStringLiteral("Smith & Sons"));
    // Passing the .PE22 path as the only argument opens it at start. The caption then gains " - "
    // plus the payer name read from the matching .PR22.
    m_main->FormShow({file}, m_dir.path(), false);
    m_main->show();

    EXPECT_TRUE(m_data.PayerFileOpen);
    EXPECT_EQ(m_main->windowTitle(), QStringLiteral("Kovrin Version 2022.03 - Smith & Sons"));
    for (const char *name : kFileCommands)
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_TRUE(formsMenuEnabled());
    EXPECT_FALSE(m_main->messagePanel()->isVisible());

    // Closing through MnuClose returns the window to its no-file state and puts the file on the
    // recent list. The first entry reads "&0 " plus the full path, where the ampersand gives the
    // entry its 0 accelerator key.
    m_main->command(QStringLiteral("MnuClose"))->trigger();
    EXPECT_FALSE(m_data.PayerFileOpen);
    EXPECT_EQ(m_main->windowTitle(), QStringLiteral("Kovrin Version 2022.03"));
    EXPECT_TRUE(m_main->messagePanel()->isVisible());
    QAction *recent = m_main->command(QStringLiteral("MnuMRU0"));
    EXPECT_TRUE(recent->isVisible());
    EXPECT_EQ(recent->text(), QStringLiteral("&0 ") + file);
}

TEST_F(MainWindowTest, ClosingTheWindowPostsTheFileAndWritesTheRecentFiles)
{
    const QString file = makePayerFile(QStringLiteral("Acme"), QStringLiteral("Acme"));
    m_main->FormShow({file}, m_dir.path(), false);
    // Changes the working payee in memory only, so the check below proves that closing the window
    // posts it to disk.
    m_data.WorkPayee.setAmount(PayeeField::F1099NEC1, 42);
    m_main->close();

    EXPECT_FALSE(m_data.PayerFileOpen);
    // Reads the payee file back from disk. The first (and only) payee must now carry 42.
    EXPECT_EQ(ReadPayees(file).at(0).amount(PayeeField::F1099NEC1), 42);
    // A fresh Settings object reads the stored list, proving that closing wrote the recent files
    // out rather than only holding them in memory.
    EXPECT_EQ(Settings().recentFiles(1), QStringList{file});
}

TEST_F(MainWindowTest, RecentFileThatIsGoneSaysSoAndStaysInTheList)
{
    const QString file = makePayerFile(QStringLiteral("Gone"), QStringLiteral("Gone"));
    // Seeds and saves the recent list before FormShow so the menu is built with this entry. The
    // file is removed only afterwards, leaving an entry that points at nothing.
    m_data.RecentFilesList.add(file);
    m_data.RecentFilesList.save(m_settings);
    m_main->FormShow({}, m_dir.path(), false);
    QFile::remove(file);

    m_main->command(QStringLiteral("MnuMRU0"))->trigger();

    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("File not found")});
    // The missing file is not pruned: entry 0 still names it.
    EXPECT_EQ(m_data.RecentFilesList.entry(0), file);
    EXPECT_FALSE(m_data.PayerFileOpen);
}

TEST_F(MainWindowTest, NewCreatesTheFileInTheDataFolderAndOpensIt)
{
    m_main->FormShow({}, m_dir.path(), false);
    // ScriptedUser answers queued dialogs in the order they open: first the new-file name, then
    // the payer dialog, then the payee dialog. Each lambda's return value becomes the dialog's
    // result.
    m_user.QueueWindow([](QDialog &dialog) {
        // Types the name key by key into the dialog's edit, as a user would, rather than setting
        // the text directly.
        QTest::keyClicks(static_cast<TFrmNewFileDlg &>(dialog).NewFileName, QStringLiteral("Acme & Co"));
        return int(QDialog::Accepted);
    });
    // Then the payer dialog, already holding the name typed.
    QString payerNameShown;
    m_user.QueueWindow([&payerNameShown](QDialog &dialog) {
        payerNameShown = dialog.findChild<QLineEdit *>(QStringLiteral("PayerName"))->text();
        return int(QDialog::Accepted);
    });
    // And then the payee dialog on the first (empty) payee.
    bool payeeShown = false;
    m_user.QueueWindow([&payeeShown](QDialog &dialog) {
        payeeShown = dialog.windowTitle() == QStringLiteral("Payee Data");
        return int(QDialog::Accepted);
    });
    m_main->command(QStringLiteral("MnuNew"))->trigger();
    EXPECT_TRUE(payeeShown);
    EXPECT_EQ(payerNameShown, QStringLiteral("Acme & Co"));
    // No queued windows left proves all three dialogs appeared during the single trigger.
    EXPECT_EQ(m_user.QueuedWindows(), 0);

    EXPECT_TRUE(m_data.PayerFileOpen);
    // The typed name, ampersand and spaces included, becomes the file's base name under DataFolder
    // with the .PE22 extension.
    EXPECT_EQ(m_data.CurrentFileName, m_folders.DataFolder + QStringLiteral("Acme & Co.PE22"));
    EXPECT_EQ(m_main->windowTitle(), QStringLiteral("Kovrin Version 2022.03 - Acme & Co"));
    EXPECT_FALSE(m_main->messagePanel()->isVisible());
    EXPECT_TRUE(enabled("MnuClose"));
}

TEST_F(MainWindowTest, HelpAndInstructionsGoThroughTheUserInterface)
{
    m_main->FormShow({}, m_dir.path(), false);
    m_main->show();
    // F1 on the main window and the License Agreement command each ask the user interface for a
    // help topic. The recorded topics are 1 and 3, in that order.
    QTest::keyClick(m_main.get(), Qt::Key_F1);
    m_main->command(QStringLiteral("MnuLicenseAgreement"))->trigger();
    EXPECT_EQ(m_user.helpTopics(), (QList<int>{1, 3}));

    // With no instructions PDF in ProgramFolder, the command shows a message. Once a file with the
    // expected name exists there (the test writes only a header line), the same command opens that
    // path externally.
    m_main->command(QStringLiteral("MnuForm1099MISC"))->trigger();
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("The IRS Instructions cannot no be found")});
    QDir().mkpath(m_folders.ProgramFolder);
    WriteWholeFile(m_folders.ProgramFolder + QStringLiteral("i1099misc22.pdf"), "%PDF-1.4");
    m_main->command(QStringLiteral("MnuForm1099MISC"))->trigger();
    EXPECT_EQ(m_user.openedExternally(), QStringList{m_folders.ProgramFolder + QStringLiteral("i1099misc22.pdf")});
}

TEST_F(MainWindowTest, ErrorsOfACommandAreShownAndTheProgramGoesOn)
{
    const QString file = makePayerFile(QStringLiteral("Acme"), QStringLiteral("Acme"));
    m_main->FormShow({file}, m_dir.path(), false);
    // Restore from a folder without a backup: the copy error reaches the error display.
    m_user.QueueWindow([this](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("Path"))->setText(m_dir.filePath(QStringLiteral("empty")));
        return int(QDialog::Accepted);
    });
    QDir().mkpath(m_dir.filePath(QStringLiteral("empty")));
    m_main->command(QStringLiteral("MnuRestore"))->trigger();

    // ASSERT rather than EXPECT, so the at(0) calls below never run on an empty list.
    ASSERT_EQ(m_user.messages().size(), 1);
    EXPECT_EQ(m_user.messages().at(0).flags, MsgFlags::Error);
    EXPECT_TRUE(m_user.messages().at(0).text.startsWith(QStringLiteral("The following error occured")));
    EXPECT_TRUE(m_data.PayerFileOpen);
    EXPECT_EQ(m_main->windowTitle(), QStringLiteral("Kovrin Version 2022.03 - Acme"));
    // The backup path typed into the dialog is stored even though the restore failed.
    EXPECT_EQ(Settings().backupPath(), m_dir.filePath(QStringLiteral("empty")));
}

// A second copy of the program browses the file the first has open: Restore is refused at once,
// before its window asks for a folder, and the file stays browse-only here.
TEST_F(MainWindowTest, RestoreIsRefusedInABrowseOnlyCopyBeforeItsWindow)
{
    const QString file = makePayerFile(QStringLiteral("Acme"), QStringLiteral("Acme"));
    // A second data module opens the file first and gets it for editing, so m_data, opening the
    // same file afterwards, gets it browse-only.
    TFrmDataModule first;
    first.OpenPayerFile(file);
    ASSERT_FALSE(first.RSPayee.BrowseOnly());
    m_main->FormShow({file}, m_dir.path(), false);
    ASSERT_TRUE(m_data.RSPayee.BrowseOnly());
    // Drops whatever opening the file produced, so the checks below see only what Restore does.
    m_user.clear();

    m_main->command(QStringLiteral("MnuRestore"))->trigger();
    // WindowsRun counts the dialogs ScriptedUser has handled. Zero shows the refusal came before
    // the folder dialog.
    EXPECT_EQ(m_user.WindowsRun(), 0) << "no restore window";
    EXPECT_EQ(m_user.messageTexts(),
              QStringList{QStringLiteral("This payer file is open in another copy of Kovrin 2022, so it can only be "
                                         "browsed here.\nClose it there before restoring it.")});
    EXPECT_TRUE(m_data.RSPayee.BrowseOnly());
    // Closes the first module's copy so it no longer holds the file when the temporary folder is
    // removed.
    first.ClosePayerFile();
}

// The Forms menu and the tool bar's form buttons open the form screens, each setting the form
// type first; the report project beside the program draws them, and a missing one says so.
TEST_F(MainWindowTest, FormCommandsOpenTheirScreens)
{
    const QString file = makePayerFile(QStringLiteral("Acme"), QStringLiteral("Acme"));
    m_main->FormShow({file}, m_dir.path(), false);
    ASSERT_TRUE(m_data.PayerFileOpen);
    // With no TaxForms.RAV in ProgramFolder, a form command shows one message naming that file and
    // opens no screen.
    m_main->command(QStringLiteral("Mnu1099NEC"))->trigger();
    ASSERT_EQ(m_user.messages().size(), 1);
    EXPECT_TRUE(m_user.messages().at(0).text.contains(QStringLiteral("TaxForms.RAV")));
    EXPECT_EQ(m_user.WindowsRun(), 0);

    QDir().mkpath(m_folders.ProgramFolder);
    // Copies the report project, whose path is given by the KOVRIN_REPORT_PROJECT macro, beside
    // the program so that the form screens can open.
    QFile::copy(QStringLiteral(KOVRIN_REPORT_PROJECT), m_folders.ProgramFolder + QStringLiteral("TaxForms.RAV"));
    m_user.clear();
    // The list mixes Mnu and Btn names so both menu items and tool bar buttons are exercised. Its
    // order must match FormType's values, because the loop's counter starts at 0 and each screen
    // expects CurrentFormType to equal it.
    const std::pair<const char *, const char *> commands[] = {
        {"Mnu1098", "Form 1098 Mortgage Interest Statement"},
        {"Mnu1099DIV", "Form 1099-DIV Dividends and Distributions"},
        {"Mnu1099INT", "Form 1099-INT Interest Income"},
        {"Mnu1099MISC", "Form 1099-MISC Miscellaneous Information"},
        {"Btn1099NEC", "Form 1099-NEC Nonemployee Compensation"},
        {"Btn1099R",
         "Form 1099-R Distributions From Pensions, Annuities, Retirement or Profit Sharing Plans, IRAs. "
         "Insurance Contracts, etc."},
        {"Mnu1099S", "Form 1099-S Proceeds From Real Estate Transactions"},
    };
    int type = 0;
    for (const auto &[name, caption] : commands) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(enabled(name));
        // caption is re-declared by init-capture because a structured binding cannot be captured
        // directly before C++20. type is captured by value because it is incremented once trigger
        // returns.
        m_user.QueueWindow([this, caption = caption, type](QDialog &screen) {
            EXPECT_EQ(screen.windowTitle(), QString::fromLatin1(caption));
            EXPECT_EQ(int(m_data.CurrentFormType), type);
            // The 1099-S wants a date of closing before it lets the user go.
            if (type == int(FormType::Form1099S))
                screen.findChild<TDateEdit *>(QStringLiteral("F1099S1"))->SetText(QStringLiteral("06/15/2022"));
            // Closing the dialog ends its modal run, and the lambda hands back whatever result
            // that close left on it.
            screen.close();
            EXPECT_FALSE(screen.isVisible());
            return screen.result();
        });
        m_main->command(QString::fromLatin1(name))->trigger();
        ++type;
    }
    // The 1096 summary is not part of the counted list; it is only checked by title and dismissed
    // with Rejected.
    m_user.QueueWindow([](QDialog &window) {
        EXPECT_EQ(window.windowTitle(),
                  QStringLiteral("Form 1096 Annual Summary and Transmittal of U.S. Information Returns"));
        return int(QDialog::Rejected);
    });
    m_main->command(QStringLiteral("Btn1096"))->trigger();
    EXPECT_EQ(m_user.QueuedWindows(), 0);
    // Joins any unexpected messages into the failure text so a stray error shows what it said.
    EXPECT_TRUE(m_user.messages().isEmpty()) << m_user.messageTexts().join(u'|').toStdString();
}

// Print Labels: one label a payee in file order, shown in the preview with the sheets' outlines,
// which the recording (what paper gets) does not hold; the main window's payee is kept.
TEST_F(MainWindowTest, PrintLabelsShowsTheLabelsInThePreviewWithOutlines)
{
    // Thirty-one payees give thirty-one labels, which the preview below must spread over exactly 2
    // pages.
    std::vector<TPayeeRecord> payees;
    for (int i = 1; i <= 31; ++i)
        payees.push_back(Business(QStringLiteral("Payee %1").arg(i)));
    TPayerRecord payer;
    payer.setText(PayerField::PayerName, QStringLiteral("Acme"));
    WritePayer(m_dir.filePath(QStringLiteral("Labels.PR22")), payer);
    WritePayees(m_dir.filePath(QStringLiteral("Labels.PE22")), payees);
    m_main->FormShow({m_dir.filePath(QStringLiteral("Labels.PE22"))}, m_dir.path(), false);
    // Makes record 5 current and loads it into WorkPayee. The last two checks prove that printing
    // labels, which walks every payee, restores this position and content.
    m_data.RSPayee.SetCurrentRecord(5);
    m_data.RSPayee.GetRec();

    m_user.QueueWindow([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Payee Labels Setup"));
        // Accepting the setup dialog goes on to the preview, which the dialog has preselected.
        return int(QDialog::Accepted); // the preview, preselected
    });
    bool outlineShown = false;
    // Starts true so that, should the preview window never run, the final EXPECT_FALSE fails. The
    // lambda resets it before scanning.
    bool outlineRecorded = true;
    m_user.QueueWindow([&](QDialog &dialog) {
        auto &preview = static_cast<TFrmReportPreview &>(dialog);
        EXPECT_EQ(preview.windowTitle(), QStringLiteral("Payee Labels Preview (Avery 5160)"));
        EXPECT_EQ(preview.PageCount(), 2);
        // The first item recorded on page 1 is the first payee's name, which shows the labels
        // follow file order.
        EXPECT_EQ(preview.Recording().PageItems(1).front().text, QStringLiteral("Payee 1"));
        outlineRecorded = false;
        for (const RecordedItem &item : preview.Recording().PageItems(1))
            outlineRecorded = outlineRecorded || item.kind == RecordedItem::Kind::Box;
        // The top edge of the first label, in the middle of its width, on the page shown.
        const QImage page = preview.ScrollBox1->findChild<QLabel *>()->pixmap().toImage();
        // Zoom is a percentage applied to 96 dpi, so 100% gives 96 pixels per inch.
        const double dpi = 96 * preview.Zoom() / 100.0;
        // At 96 dpi this gives x = int(1.488 × 96) = 142 and y = int(0.5 × 96) = 48.
        const int x = int((0.188 + 1.3) * dpi);
        const int y = int(0.5 * dpi);
        // Samples five rows around y to absorb rounding of the line's position. Any gray value
        // under 200 counts as a drawn outline.
        for (int dy = -2; dy <= 2; ++dy)
            outlineShown = outlineShown || qGray(page.pixel(x, y + dy)) < 200;
        return int(QDialog::Accepted);
    });
    m_main->command(QStringLiteral("MnuPrintLabels"))->trigger();
    EXPECT_TRUE(m_user.messages().isEmpty()) << m_user.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(outlineShown) << "the preview shows the labels' outlines";
    EXPECT_FALSE(outlineRecorded) << "paper gets no outlines";
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 5);
    EXPECT_EQ(m_data.WorkPayee.text(PayeeField::PayeeName), QStringLiteral("Payee 5"));
}

} // namespace
