// The shell's own windows, driven for real under the offscreen platform.
#include "controls/ui/FilterEdit.h"
#include "controls/ui/TabbedListBox.h"
#include "payers/PasswordCipher.h"
#include "payers/ui/FrmPayee.h"
#include "payers/ui/FrmPayer.h"
#include "shell/SystemMemory.h"
#include "shell/ui/FrmAboutBox.h"
#include "shell/ui/FrmBackup.h"
#include "shell/ui/FrmNewFileDlg.h"
#include "shell/ui/FrmPassword.h"
#include "shell/ui/FrmRestore.h"
#include "shell/ui/FrmTransfer.h"
#include "storage/FrmDataModule.h"
#include "support/RecordFiles.h"
#include "support/ScriptedUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// Each test gets a fresh temporary folder and a ScriptedUser. The ScriptedUser answers the windows
// and message boxes raised by the code under test from what the test queued, and records what was
// shown so the test can read it back.
class ShellWindowsTest : public ::testing::Test
{
protected:
    // Files written by the windows go here, and QTemporaryDir deletes the folder with the fixture,
    // so tests never see each other's files.
    QTemporaryDir m_dir;
    ScriptedUser m_user;
};

TEST_F(ShellWindowsTest, NewFileNameTakesOnlyFileNameCharactersAndBlankMeansCancel)
{
    // The queued callback runs when AskNewFileName shows its dialog, and the int it returns
    // becomes the dialog's result, so returning Accepted acts like pressing OK.
    m_user.QueueWindow([](QDialog &dialog) {
        auto &window = static_cast<TFrmNewFileDlg &>(dialog);
        // Typing key by key shows the filter dropping '/' and ':' as they arrive, while '&',
        // spaces and braces stay in the name.
        QTest::keyClicks(window.NewFileName, QStringLiteral("Smith & Co/2022: {Main}"));
        EXPECT_EQ(window.NewFileName->text(), QStringLiteral("Smith & Co2022 {Main}"));
        return int(QDialog::Accepted);
    });
    // With the dialog accepted, AskNewFileName hands back the text exactly as the filter left it.
    EXPECT_EQ(AskNewFileName(nullptr), QStringLiteral("Smith & Co2022 {Main}"));

    // Only spaces are typed and OK is still accepted; the blank name must come back as nullopt,
    // the same result a cancel gives.
    m_user.QueueWindow([](QDialog &dialog) {
        QTest::keyClicks(static_cast<TFrmNewFileDlg &>(dialog).NewFileName, QStringLiteral("   "));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(AskNewFileName(nullptr), std::nullopt);
}

TEST_F(ShellWindowsTest, PasswordWindowSetsChangesAndRemovesThePassword)
{
    TFrmDataModule data;
    // Opening a missing pair creates Acme.PR22 and Acme.PE22 with an empty payer, so the window
    // has a real file to save into.
    data.OpenPayerFile(m_dir.filePath(QStringLiteral("Acme.PE22")));
    // Gives the window a current password to show; the payer record holds the encoded form, and
    // PW1 is expected to show the decoded one.
    data.WorkPayer.setText(PayerField::Password, EncodePassword(QStringLiteral("Old12")));

    // One row per attempt: what is typed into each field, the messages expected after OK, and the
    // plain password expected on disk once the window closes.
    struct Case
    {
        QString typed1, typed2;
        QStringList messages;
        QString stored; // plain form on disk afterwards
    };
    // In order: PW1 left as it is with PW2 empty is a mismatch; "New1" has four characters and is
    // refused; "New_12!x" loses '_' and '!' to the filter, matches PW2 and is saved as "New12x";
    // six backspaces empty PW1, which stores no password even though PW2 differs.
    const Case cases[] = {
        {QString(), QString(), {QStringLiteral("The Password and Confirmation fields don't match")}, QString()},
        {QStringLiteral("New1"),
         QStringLiteral("New1"),
         {QStringLiteral("The Password cannot be less than 5 characters")},
         QString()},
        {QStringLiteral("New_12!x"), QStringLiteral("New12x"), {}, QStringLiteral("New12x")},
        {QStringLiteral("\b\b\b\b\b\b"), QStringLiteral("anything"), {}, QString()},
    };
    // A new window is built for each row on the same data module, so a row that saves changes what
    // PW1 shows at the start of the next row.
    for (const Case &c : cases) {
        m_user.clear();
        TFrmPassword window(data);
        window.show();
        // Making the window active and processing events lets focus, Tab and typing behave as they
        // would for a real user under the offscreen platform.
        QApplication::setActiveWindow(&window);
        window.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(window.PW2->text(), QString());
        const QString before = window.PW1->text();
        // PW1 opens filled with the stored password, decoded; PW2 opens empty.
        EXPECT_EQ(before, DecodePassword(data.WorkPayer.text(PayerField::Password)));
        // An empty typed1 leaves PW1's current text in place; otherwise selecting all first makes
        // the typing replace it instead of appending.
        if (!c.typed1.isEmpty()) {
            window.PW1->selectAll();
            QTest::keyClicks(window.PW1, c.typed1);
        }
        QTest::keyClick(window.PW1, Qt::Key_Tab);
        EXPECT_TRUE(window.PW2->hasFocus()) << "Tab moves on";
        QTest::keyClicks(window.PW2, c.typed2);
        // OK is found by its object name, so renaming that button breaks this lookup.
        window.findChild<QPushButton *>(QStringLiteral("BtnOk"))->click();
        EXPECT_EQ(m_user.messageTexts(), c.messages) << c.typed1.toStdString();
        // A refused entry keeps the window open; an accepted one closes it.
        EXPECT_EQ(window.isVisible(), !c.messages.isEmpty());
        if (c.messages.isEmpty()) {
            // Reading the .PR22 file back proves the accepted password reached the disk and was
            // not only changed in memory.
            const TPayerRecord onDisk = ReadPayer(m_dir.filePath(QStringLiteral("Acme.PR22")));
            EXPECT_EQ(DecodePassword(onDisk.text(PayerField::Password)), c.stored);
        }
    }
}

TEST_F(ShellWindowsTest, TransferListsMarksWarnsAndCountsItsFiles)
{
    AppFolders folders;
    folders.DocumentsFolder = m_dir.filePath(QStringLiteral("Documents"));
    // The new year's data folder sits under Documents in a 2022 folder; the window is expected to
    // find the 2021 folder from DocumentsFolder alone.
    folders.DataFolder = folders.DocumentsFolder + QStringLiteral("/Kovrin/2022/Data/");
    const QString prior = folders.DocumentsFolder + QStringLiteral("/Kovrin/2021/Data/");
    QDir().mkpath(prior);
    QDir().mkpath(folders.DataFolder);
    // Two payers in the prior year, each with three payees to carry over.
    for (const QString &name : {QStringLiteral("Acme"), QStringLiteral("Beta")}) {
        WritePayer(prior + name + QStringLiteral(".PR21"), TPayerRecord{});
        WritePayees(
            prior + name + QStringLiteral(".PE21"),
            {Business(QStringLiteral("One")), Business(QStringLiteral("Two")), Business(QStringLiteral("Three"))});
    }
    // Beta already exists in the new folder, with a single payee, so it should be marked as
    // already transferred.
    WritePayer(folders.DataFolder + QStringLiteral("Beta.PR22"), TPayerRecord{}); // transferred before
    WritePayees(folders.DataFolder + QStringLiteral("Beta.PE22"), {Business(QStringLiteral("Kept"))});

    TFrmTransfer window(folders);
    // A zero pause keeps the transfer step from delaying the test.
    window.setPauseMilliseconds(0);
    window.show();
    // The prefilled path has no trailing slash, and no files are selected yet.
    EXPECT_EQ(window.Path->text(), folders.DocumentsFolder + QStringLiteral("/Kovrin/2021/Data"));
    EXPECT_EQ(window.StatusBar->text(), QStringLiteral(" 0 files selected"));
    // OK accepts the path and lists the .PR21 files. The '*' marks Beta as already present in the
    // new folder, and the path entry is then locked.
    window.BtnOk->click();

    QStringList lines;
    for (int i = 0; i < window.FileListBox->count(); ++i)
        lines << window.FileListBox->item(i)->text();
    // Sorted, because the order of the list is not what is being checked.
    lines.sort();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("*Beta.PR21"), QStringLiteral("Acme.PR21")}));
    EXPECT_FALSE(window.Path->isEnabled());
    EXPECT_TRUE(window.LblAlreadyTransferred->isVisible());

    // Clearing the overwrite box asks first; No checks it again.
    m_user.answerNextMessage(MsgResult::No);
    window.ChkNoOverwrite->click();
    EXPECT_TRUE(window.ChkNoOverwrite->isChecked());
    ASSERT_EQ(m_user.messages().size(), 1);
    EXPECT_EQ(m_user.messages().at(0).flags, MsgFlags::YesNoWarningNoDefault);
    EXPECT_TRUE(
        m_user.messages().at(0).text.contains(QStringLiteral("This may result in LOSS OF DATA, are you sure?")));

    // Select All picks both files, updates the count, disables itself and enables Transfer.
    window.BtnSelectAll->click();
    EXPECT_EQ(window.StatusBar->text(), QStringLiteral(" 2 files selected"));
    EXPECT_FALSE(window.BtnSelectAll->isEnabled());
    EXPECT_TRUE(window.BtnTransfer->isEnabled());
    window.BtnTransfer->click();

    // With overwrite protection still on, Beta is skipped, so only 1 of the 2 selected files is
    // transferred.
    EXPECT_EQ(window.StatusBar->text(), QStringLiteral(" 2 files selected - 1 file transferred"));
    EXPECT_EQ(window.BtnCancel->text(), QStringLiteral("E&xit"));
    EXPECT_TRUE(window.BtnCancel->isEnabled());
    EXPECT_FALSE(window.FileListBox->isEnabled());
    // Acme's new payee file holds its three records at 1528 bytes each.
    EXPECT_EQ(ReadWholeFile(folders.DataFolder + QStringLiteral("Acme.PE22")).size(), 3 * 1528);
    EXPECT_EQ(ReadPayees(folders.DataFolder + QStringLiteral("Beta.PE22")).size(), 1u) << "kept, not overwritten";
    // The busy message was shown once, during the transfer, and is gone afterwards.
    EXPECT_EQ(m_user.busyMessages(), QStringList{QStringLiteral("Transferring files... please wait")});
    EXPECT_FALSE(m_user.busyMessageShown());
}

TEST_F(ShellWindowsTest, TransferStoppedByAMissingPayeeFileLetsTheUserLeave)
{
    AppFolders folders;
    folders.DataFolder = m_dir.filePath(QStringLiteral("Data/"));
    QDir().mkpath(folders.DataFolder);
    // The folder holds a payer file but no matching Lonely.PE21, so the transfer has to stop
    // partway.
    WritePayer(m_dir.filePath(QStringLiteral("Lonely.PR21")), TPayerRecord{});

    TFrmTransfer window(folders);
    window.setPauseMilliseconds(0);
    // Set before show, so it replaces the prefilled path; OK then keeps it with a trailing slash
    // added.
    window.Path->setText(m_dir.path());
    window.show();
    window.BtnOk->click();
    EXPECT_EQ(window.Path->text(), m_dir.path() + u'/');
    window.BtnSelectAll->click();
    window.BtnTransfer->click();

    // A single error message names the missing file. The busy message and every busy cursor must
    // be undone, and Exit must stay usable.
    ASSERT_EQ(m_user.messages().size(), 1);
    EXPECT_EQ(m_user.messages().at(0).flags, MsgFlags::Error);
    EXPECT_TRUE(m_user.messages().at(0).text.contains(QStringLiteral("Lonely.PE21")));
    EXPECT_FALSE(m_user.busyMessageShown());
    EXPECT_EQ(m_user.busyCursorDepth(), 0);
    EXPECT_TRUE(window.BtnCancel->isEnabled());
    EXPECT_EQ(window.BtnCancel->text(), QStringLiteral("E&xit"));
}

TEST_F(ShellWindowsTest, TransferPathErrorsKeepThePathEntryPhase)
{
    AppFolders folders;
    TFrmTransfer window(folders);
    // A blank path and a folder without 2021 files each give their own message. After both, Path
    // and OK stay enabled, so the user can try again.
    window.Path->setText(QStringLiteral("   "));
    window.BtnOk->click();
    window.Path->setText(m_dir.path());
    window.BtnOk->click();
    EXPECT_EQ(m_user.messageTexts(),
              (QStringList{QStringLiteral("Path to 2021 data files is missing."),
                           QStringLiteral("2021 data files not found in specified location.")}));
    EXPECT_TRUE(window.Path->isEnabled());
    EXPECT_TRUE(window.BtnOk->isEnabled());
}

} // namespace

namespace {

// A name is shown as it is ("&" once), and a long path loses its middle rather than widening the
// window; the whole path is in its tooltip.
TEST_F(ShellWindowsTest, BackupAndRestoreShowTheFileAsItIsWithoutGrowing)
{
    const QString shortFile = QStringLiteral("/home/kim/Acme & Sons.PE22");
    // Backup shows only the file name, with '&' as one literal character and not taken as a
    // mnemonic.
    TFrmBackup backup(shortFile, QString());
    backup.show();
    EXPECT_EQ(backup.findChild<QLabel *>(QStringLiteral("LblFileName"))->text(), QStringLiteral("Acme & Sons.PE22"));

    // A Restore window for the short path gives the width the long one must keep.
    TFrmRestore narrow(shortFile, QString());
    narrow.show();
    const QString longFile = QStringLiteral("/home/kim/Documents/Kovrin/2022/Data/Clients/Northern Valley Region/"
                                            "Acme & Sons Wholesale.PE22");
    // Ensures the path really is long enough that it has to be cut.
    ASSERT_GE(longFile.size(), 90);
    TFrmRestore wide(longFile, QString());
    wide.show();
    QApplication::processEvents();
    const QLabel *name = wide.findChild<QLabel *>(QStringLiteral("LblFileName"));
    // The long path neither widens the window nor loses its start or end; an ellipsis (U+2026)
    // takes the place of the middle.
    EXPECT_EQ(wide.width(), narrow.width());
    EXPECT_TRUE(name->text().startsWith(QStringLiteral("/home/kim/"))) << name->text().toStdString();
    EXPECT_TRUE(name->text().endsWith(QStringLiteral("Wholesale.PE22"))) << name->text().toStdString();
    EXPECT_TRUE(name->text().contains(QChar(0x2026)));
    EXPECT_EQ(name->toolTip(), longFile);
}

// Every window of the program has a dialog border: it is as large as its contents, no larger.
TEST_F(ShellWindowsTest, NoDialogCanBeResized)
{
    TFrmDataModule data;
    // The Password, Payer and Payee windows need an open pair to build from.
    data.OpenPayerFile(m_dir.filePath(QStringLiteral("Acme.PE22")));
    using Make = std::function<std::unique_ptr<QDialog>()>;
    // Each window is paired with a name for SCOPED_TRACE, so a failure names the window. Each
    // window is built, checked and destroyed before the next one.
    const std::pair<const char *, Make> windows[] = {
        {"About", [] { return std::make_unique<TFrmAboutBox>(); }},
        {"New Payer", [] { return std::make_unique<TFrmNewFileDlg>(); }},
        {"Password", [&] { return std::make_unique<TFrmPassword>(data); }},
        {"Backup", [] { return std::make_unique<TFrmBackup>(QStringLiteral("/a/Acme.PE22"), QString()); }},
        {"Restore", [] { return std::make_unique<TFrmRestore>(QStringLiteral("/a/Acme.PE22"), QString()); }},
        {"Payer Data", [&] { return std::make_unique<TFrmPayer>(data); }},
        {"Payee Data", [&] { return std::make_unique<TFrmPayee>(data); }},
    };
    for (const auto &[name, make] : windows) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QDialog> window = make();
        window->show();
        QApplication::processEvents();
        // Equal minimum and maximum sizes mean the size is fixed, and the window must actually be
        // shown at that size.
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        EXPECT_EQ(window->size(), window->maximumSize());
        window->hide();
    }
}

// F1 anywhere in a window opens its help topic.
TEST_F(ShellWindowsTest, F1OpensTheHelpTopicOfEveryWindow)
{
    TFrmDataModule data;
    data.OpenPayerFile(m_dir.filePath(QStringLiteral("Acme.PE22")));
    AppFolders folders;
    folders.DataFolder = m_dir.path() + u'/';
    using Make = std::function<std::unique_ptr<QDialog>()>;
    // Each row gives the window's name, a factory, and the help topic number that F1 must request.
    const std::tuple<const char *, Make, int> windows[] = {
        {"Payer Data", [&] { return std::make_unique<TFrmPayer>(data); }, 10},
        {"Payee Data", [&] { return std::make_unique<TFrmPayee>(data); }, 11},
        {"New Payer", [] { return std::make_unique<TFrmNewFileDlg>(); }, 6},
        {"Transfer", [&] { return std::make_unique<TFrmTransfer>(folders); }, 20},
        {"Password", [&] { return std::make_unique<TFrmPassword>(data); }, 22},
    };
    for (const auto &[name, make, topic] : windows) {
        SCOPED_TRACE(name);
        m_user.clear();
        const std::unique_ptr<QDialog> window = make();
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        // Keys go to the focus widget, so F1 is sent to the focused child if there is one and
        // otherwise to the window itself.
        QWidget *focus = window->focusWidget() ? window->focusWidget() : window.get();
        QTest::keyClick(focus, Qt::Key_F1);
        // After the clear above, exactly one topic must be recorded for this window.
        EXPECT_EQ(m_user.helpTopics(), QList<int>{topic});
        window->hide();
    }
    // Closes the pair opened at the start before the data module goes out of scope.
    data.ClosePayerFile();
}

TEST(AboutBox, ShowsProductVersionAndTheMachinesMemory)
{
    // This test has no fixture, so it creates its own ScriptedUser to record the external open.
    ScriptedUser user;
    TFrmAboutBox about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Kovrin"));
    EXPECT_EQ(about.findChild<QLabel *>(QStringLiteral("LblProductName"))->text(),
              QStringLiteral("Kovrin 2022 (64-bit)"));
    EXPECT_EQ(about.findChild<QLabel *>(QStringLiteral("LblVersion"))->text(), QStringLiteral("Version 2022.03"));
    const QString memory = about.findChild<QLabel *>(QStringLiteral("PhysMem"))->text();
    // Memory values depend on the machine, so only their form is checked: digits grouped in threes
    // with commas plus " KB", and one to three digits plus " %".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,3}(,\\d{3})* KB$")).match(memory).hasMatch())
        << memory.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,3} %$"))
                    .match(about.findChild<QLabel *>(QStringLiteral("FreeRes"))->text())
                    .hasMatch());

    // Emitting linkActivated directly runs the same handler a click on the link would, and that
    // handler must pass the address to the user's external opener.
    Q_EMIT about.findChild<QLabel *>(QStringLiteral("LblWebSite"))->linkActivated(TFrmAboutBox::kWebSite);
    EXPECT_EQ(user.openedExternally(), QStringList{TFrmAboutBox::kWebSite});
}

TEST(SystemMemory, TextsUseKilobytesWithSeparatorsAndAPercentSign)
{
    SystemMemory memory;
    memory.totalBytes = 16709832704ull; // 16,318,196 KB
    memory.loadPercent = 37;
    // 16709832704 / 1024 is exactly 16318196, which is then grouped in threes with commas.
    EXPECT_EQ(memory.physicalText(), QStringLiteral("16,318,196 KB"));
    EXPECT_EQ(memory.loadText(), QStringLiteral("37 %"));
    // Read queries the real machine, so any positive total passes.
    EXPECT_GT(SystemMemory::Read().totalBytes, 0u);
}

} // namespace
