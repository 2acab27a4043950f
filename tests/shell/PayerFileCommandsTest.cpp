// The File-menu commands on real files, with a scripted user answering their dialogs.
#include "shell/PayerFileCommands.h"
#include "helpers/AppException.h"
#include "payers/PasswordCipher.h"
#include "storage/FrmDataModule.h"
#include "support/RecordFiles.h"
#include "support/ScriptedUser.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// Each test gets a fresh temporary folder holding a Data subfolder and a "usb" backup folder, a
// scripted user that answers dialogs and records what was shown, and one data module driven by the
// commands under test.
class PayerFileCommandsTest : public ::testing::Test
{
protected:
    // Both folders are created before any test runs, because the commands copy files into and out
    // of them.
    PayerFileCommandsTest()
    {
        QDir().mkpath(m_folders.DataFolder);
        QDir().mkpath(m_backup);
    }

    // The data folder path ends in a slash, so a bare file name can be appended to it directly, as
    // the helpers below do.
    AppFolders folders() const
    {
        AppFolders folders;
        folders.DataFolder = m_dir.filePath(QStringLiteral("Data/"));
        return folders;
    }

    // An open pair "Acme" in the data folder with one payee and a password.
    QString openProtectedPair()
    {
        // A pair shares one base name: the .PR22 file holds the payer record and the .PE22 file
        // holds the payees.
        const QString file = m_folders.DataFolder + QStringLiteral("Acme.PE22");
        TPayerRecord payer;
        payer.setText(PayerField::PayerName, QStringLiteral("Acme Stores"));
        payer.setText(PayerField::Password, EncodePassword(QStringLiteral("Secret7")));
        WritePayer(m_folders.DataFolder + QStringLiteral("Acme.PR22"), payer);
        WritePayees(file, {Business(QStringLiteral("Baker"))});
        // The password is queued before opening because the payer is protected. OpenChosen returns
        // false for this pair, whose ShowPayerOnOpen flag is unset.
        m_user.answerNextPassword(QStringLiteral("Secret7"));
        EXPECT_FALSE(m_commands.OpenChosen(file));
        EXPECT_TRUE(m_data.PayerFileOpen);
        // The recorded dialogs are cleared so that each test sees only the prompts and messages of
        // its own command.
        m_user.clear();
        return file;
    }

    // Declaration order matters: m_backup and m_folders are built from m_dir, and m_commands is
    // built from m_data and m_folders, so each member must come after what it uses.
    QTemporaryDir m_dir;
    QString m_backup = m_dir.filePath(QStringLiteral("usb"));
    AppFolders m_folders = folders();
    ScriptedUser m_user;
    TFrmDataModule m_data;
    PayerFileCommands m_commands{m_data, m_folders};
};

TEST_F(PayerFileCommandsTest, NewCreatesThePairAndNamesThePayerOrRefusesAnExistingName)
{
    const QString longName = QStringLiteral("Acme Stores of the Greater Northern Valley Region");
    // The name is longer than 40 characters. The file name keeps all of it, but the payer name
    // field holds only its first 40.
    ASSERT_TRUE(m_commands.CreateNew(longName));
    EXPECT_TRUE(m_data.PayerFileOpen);
    EXPECT_EQ(m_data.CurrentFileName, m_folders.DataFolder + longName + QStringLiteral(".PE22"));
    EXPECT_EQ(m_data.WorkPayer.text(PayerField::PayerName), longName.left(40));
    // After Close, the payer name read back from the .PR22 file is the same 40-character cut.
    m_commands.Close();
    EXPECT_EQ(ReadPayer(m_folders.DataFolder + longName + QStringLiteral(".PR22")).text(PayerField::PayerName),
              longName.left(40));

    // The first pair was closed above, so a refused second CreateNew leaves no file open and shows
    // exactly one message.
    EXPECT_FALSE(m_commands.CreateNew(longName));
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("File already exists!")});
    EXPECT_FALSE(m_data.PayerFileOpen);
}

TEST_F(PayerFileCommandsTest, OpenAcceptsAnyCaseOfTheExtensionAndHonoursShowPayerOnce)
{
    // The payee file has a lower-case extension, while its payer file beside it is upper-case.
    const QString file = m_dir.filePath(QStringLiteral("flagged.pe22"));
    TPayerRecord payer;
    payer.setFlag(PayerField::ShowPayerOnOpen, true);
    WritePayer(m_dir.filePath(QStringLiteral("flagged.PR22")), payer);
    WritePayees(file, {Business(QStringLiteral("Baker"))});

    // The first open returns true while ShowPayerOnOpen is set. The flag is stored as false by the
    // time the file is closed, so the second open returns false.
    EXPECT_TRUE(m_commands.OpenChosen(file));
    EXPECT_TRUE(m_data.PayerFileOpen);
    m_commands.Close();
    EXPECT_FALSE(ReadPayer(m_dir.filePath(QStringLiteral("flagged.PR22"))).flag(PayerField::ShowPayerOnOpen));
    EXPECT_FALSE(m_commands.OpenChosen(file));

    m_user.clear();
    // A file with any other extension is refused with a message, and the pair already open is not
    // closed first.
    EXPECT_FALSE(m_commands.OpenChosen(m_dir.filePath(QStringLiteral("notes.txt"))));
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("The selected file is not valid")});
    EXPECT_TRUE(m_data.PayerFileOpen) << "the open file stays open";
}

TEST_F(PayerFileCommandsTest, SaveAsKeepsTheNameUpToItsFirstPointAndWorksOnTheCopy)
{
    const QString source = openProtectedPair();
    const QByteArray sourceBytes = ReadWholeFile(source);
    // The chosen name is cut at its first point, so "Copy.of.Acme" becomes "Copy", and the .PE22
    // extension is added: the copy is Copy.PE22, with Copy.PR22 beside it.
    m_user.answerNextFile(m_dir.filePath(QStringLiteral("Copy.of.Acme")));

    m_commands.SaveAs();

    const QString copy = m_dir.filePath(QStringLiteral("Copy.PE22"));
    EXPECT_EQ(m_user.fileDialogs().at(0).filter, QStringLiteral("*.PE22"));
    EXPECT_EQ(m_user.busyMessages(), QStringList{QStringLiteral("Saving ") + source + QStringLiteral(" as ") + copy});
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("Files have been successfully saved")});
    // The copy takes over as the open file without a password prompt, even though the source pair
    // is protected.
    EXPECT_EQ(m_user.passwordPrompts(), 0) << "the copy reopens without its password";
    EXPECT_EQ(m_data.CurrentFileName, copy);
    EXPECT_TRUE(m_data.PayerFileOpen);
    // The copy is byte-for-byte the source, and the source file itself is left as it was.
    EXPECT_EQ(ReadWholeFile(copy), sourceBytes);
    EXPECT_EQ(ReadPayer(m_dir.filePath(QStringLiteral("Copy.PR22"))).text(PayerField::PayerName),
              QStringLiteral("Acme Stores"));
    EXPECT_EQ(ReadWholeFile(source), sourceBytes);
}

TEST_F(PayerFileCommandsTest, SaveAsOntoAnExistingFileAnsweredCancelCopiesNothing)
{
    const QString source = openProtectedPair();
    const QString other = m_dir.filePath(QStringLiteral("Other.PE22"));
    WritePayees(other, {Business(QStringLiteral("Keep"))});
    m_user.answerNextFile(other);
    // Cancel is queued for the replace question, which also has Cancel as its default button.
    m_user.answerNextMessage(MsgResult::Cancel);

    m_commands.SaveAs();

    EXPECT_EQ(m_user.messageTexts(),
              QStringList{QStringLiteral("This file already exists. Do you want to replace it?")});
    EXPECT_EQ(m_user.messages().at(0).flags, MsgFlags::OkCancelQuestionCancelDefault);
    // The existing file still holds its own payee, and the source stays the open file.
    EXPECT_EQ(ReadPayees(other).at(0).text(PayeeField::PayeeName), QStringLiteral("Keep"));
    EXPECT_EQ(m_data.CurrentFileName, source);
    EXPECT_TRUE(m_data.PayerFileOpen);
}

TEST_F(PayerFileCommandsTest, SaveAsOntoTheOpenFileItselfIsRefusedAndLosesNothing)
{
    const QString source = openProtectedPair();
    const QByteArray before = ReadWholeFile(source);
    // This path climbs out of Data and back in, and uses another extension. Once the name is cut
    // at its point, given .PE22 and resolved, it is the open file itself, so the comparison must
    // see through both.
    m_user.answerNextFile(m_folders.DataFolder + QStringLiteral("../Data/Acme.backup"));

    m_commands.SaveAs();

    ASSERT_EQ(m_user.messages().size(), 1);
    EXPECT_TRUE(m_user.messages().at(0).text.startsWith(QStringLiteral("The payer file cannot be saved over itself.")));
    EXPECT_EQ(ReadWholeFile(source), before);
    EXPECT_TRUE(m_data.PayerFileOpen);
}

TEST_F(PayerFileCommandsTest, BackupAndRestoreRoundTripWithoutThePassword)
{
    const QString file = openProtectedPair();
    // The 700 is checked below in the backup copy, not in the data file.
    m_data.WorkPayee.setAmount(PayeeField::F1099NEC1, 700); // posted by the close around the copy

    // BackupTo copies both files of the pair under their own names and shows a single Ok message.
    m_commands.BackupTo(m_backup);
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("Backup completed successfully")});
    EXPECT_EQ(m_user.messages().at(0).flags, MsgFlags::Ok);
    EXPECT_EQ(m_user.busyMessages(), QStringList{QStringLiteral("Copying files to ") + m_backup});
    EXPECT_EQ(ReadPayees(m_backup + QStringLiteral("/Acme.PE22")).at(0).amount(PayeeField::F1099NEC1), 700);
    EXPECT_TRUE(QFileInfo::exists(m_backup + QStringLiteral("/Acme.PR22")));

    // These later edits lose out: after the restore, the work records hold the backed-up values
    // again.
    m_data.WorkPayee.setAmount(PayeeField::F1099NEC1, 5);
    m_data.WorkPayer.setText(PayerField::PayerName, QStringLiteral("Changed"));
    m_user.clear();
    // A trailing slash on the folder is accepted here, while BackupTo above was given none.
    m_commands.RestoreFrom(m_backup + u'/');

    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("File restore completed successfully")});
    // The protected pair reopens after the restore without prompting for its password.
    EXPECT_EQ(m_user.passwordPrompts(), 0);
    EXPECT_TRUE(m_data.PayerFileOpen);
    EXPECT_EQ(m_data.WorkPayee.amount(PayeeField::F1099NEC1), 700);
    EXPECT_EQ(m_data.WorkPayer.text(PayerField::PayerName), QStringLiteral("Acme Stores"));
    EXPECT_EQ(m_data.CurrentFileName, file);
}

// The backup folder is empty in this test, so the copy inside RestoreFrom fails.
TEST_F(PayerFileCommandsTest, RestoreFromAFolderWithoutTheBackupRaisesTheSystemsReasonAndReopens)
{
    openProtectedPair();
    m_data.WorkPayee.setAmount(PayeeField::F1099NEC1, 12);
    try {
        // The exception carries the operating system's reason after a fixed prefix. By the time it
        // leaves, the busy message is gone, the busy cursor depth is back to 0, and the pair is
        // open again.
        m_commands.RestoreFrom(m_backup);
        FAIL() << "no copy error";
    } catch (const ECopyFileException &e) {
        EXPECT_TRUE(
            e.message().startsWith(QStringLiteral("The following error occured during the copy file process:\n")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("No such file or directory"))) << e.what();
    }
    EXPECT_TRUE(m_user.messageTexts().isEmpty()) << "no success message";
    EXPECT_FALSE(m_user.busyMessageShown());
    EXPECT_EQ(m_user.busyCursorDepth(), 0);
    EXPECT_TRUE(m_data.PayerFileOpen);
    EXPECT_EQ(m_data.WorkPayee.amount(PayeeField::F1099NEC1), 12) << "posted before the copy, reopened after";
}

TEST_F(PayerFileCommandsTest, BackupIntoTheFilesOwnFolderIsRefused)
{
    const QString file = openProtectedPair();
    const QByteArray before = ReadWholeFile(file);
    // This path resolves to the data folder itself, so the backup would copy the files onto
    // themselves. It is refused with an Error message before any busy message appears.
    m_commands.BackupTo(m_folders.DataFolder + QStringLiteral("../Data"));
    ASSERT_EQ(m_user.messages().size(), 1);
    EXPECT_EQ(m_user.messages().at(0).flags, MsgFlags::Error);
    EXPECT_TRUE(m_user.busyMessages().isEmpty());
    EXPECT_EQ(ReadWholeFile(file), before);
    EXPECT_TRUE(m_data.PayerFileOpen);
}

// Two copies of the program on one payer file: the second browses it. No copy command of either
// replaces a file another copy holds open, and what the first writes keeps reaching the disk.
TEST_F(PayerFileCommandsTest, NoCopyReplacesAFileAnotherCopyHoldsOpen)
{
    const QString file = openProtectedPair();
    // The backup is taken while the file holds only one payee; this is why the final restore below
    // leaves exactly one.
    m_commands.BackupTo(m_backup);
    const QString backupFile = m_backup + QStringLiteral("/Acme.PE22");
    // The first copy adds a payee after the backup was taken.
    m_data.RSPayee.NewRec();
    m_data.WorkPayee = Business(QStringLiteral("Carter"));
    m_data.PostPayee();
    const QByteArray withCarter = ReadWholeFile(file);
    const QByteArray backup = ReadWholeFile(backupFile);

    // A second module and command set on the same folders. Because the first module holds the
    // file, this one can only browse it.
    TFrmDataModule second;
    PayerFileCommands secondCommands{second, m_folders};
    m_user.answerNextPassword(QStringLiteral("Secret7"));
    secondCommands.OpenChosen(file);
    ASSERT_TRUE(second.RSPayee.BrowseOnly());
    // A third copy has the backup itself open.
    TFrmDataModule third;
    // With ReopenWithoutPassword set, the third module opens the protected backup without a
    // prompt.
    third.ReopenWithoutPassword = true;
    third.OpenPayerFile(backupFile);
    ASSERT_TRUE(third.RSPayee.Active());

    const QString heldElsewhere =
        QStringLiteral("Acme.PE22 is open in another copy of Kovrin 2022.\nClose it there and try again.");
    // Each case pairs a command with the single message it must show instead of copying anything.
    struct Case
    {
        const char *name;
        std::function<void()> command;
        QString message;
    };
    const Case cases[] = {
        {"restore in the browsing copy", [&] { secondCommands.RestoreFrom(m_backup); },
         QStringLiteral("This payer file is open in another copy of Kovrin 2022, so it can only be browsed here.\n"
                        "Close it there before restoring it.")},
        {"restore in the writing copy", [&] { m_commands.RestoreFrom(m_backup); }, heldElsewhere},
        {"backup onto the backup another copy has open", [&] { m_commands.BackupTo(m_backup); }, heldElsewhere},
        {"save as onto the backup another copy has open",
         [&] {
             m_user.answerNextFile(backupFile);
             m_commands.SaveAs();
         },
         heldElsewhere},
    };
    // After each refused command, both files must be unchanged byte for byte. The first copy must
    // keep its current file and write access, and the second must stay browse-only.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_user.clear();
        c.command();
        EXPECT_EQ(m_user.messageTexts(), QStringList{c.message});
        EXPECT_TRUE(m_user.busyMessages().isEmpty()) << "nothing was copied";
        EXPECT_EQ(ReadWholeFile(file), withCarter);
        EXPECT_EQ(ReadWholeFile(backupFile), backup);
        EXPECT_EQ(m_data.CurrentFileName, file);
        EXPECT_TRUE(second.RSPayee.BrowseOnly());
        EXPECT_FALSE(m_data.RSPayee.BrowseOnly());
    }

    // The first copy still writes into the file on disk.
    m_data.WorkPayee.setAmount(PayeeField::F1099NEC1, 640);
    m_data.PostPayee();
    EXPECT_EQ(ReadPayees(file).at(1).amount(PayeeField::F1099NEC1), 640);

    // With the other copies gone, the same restore goes through.
    third.ClosePayerFile();
    second.ClosePayerFile();
    m_user.clear();
    m_commands.RestoreFrom(m_backup);
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("File restore completed successfully")});
    EXPECT_EQ(ReadPayees(file).size(), 1u);
}

TEST_F(PayerFileCommandsTest, RecentFileIsReopenedAndAGoneOneIsReported)
{
    const QString file = openProtectedPair();
    // Closing the file records it as entry 0 of the recent files list.
    m_commands.Close();
    EXPECT_EQ(m_data.RecentFilesList.entry(0), file);
    m_user.answerNextPassword(QStringLiteral("Secret7"));
    // Reopening from the list asks for the password exactly once.
    m_commands.OpenRecent(0);
    EXPECT_TRUE(m_data.PayerFileOpen);
    EXPECT_EQ(m_user.passwordPrompts(), 1);

    // The newly added entry becomes index 0, so OpenRecent(0) now names a file that does not
    // exist.
    m_data.RecentFilesList.add(m_dir.filePath(QStringLiteral("Gone.PE22")));
    m_commands.OpenRecent(0);
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("File not found")});
    EXPECT_EQ(m_data.CurrentFileName, file) << "nothing changes";
}

} // namespace
