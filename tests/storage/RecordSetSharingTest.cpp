// Sharing between two running copies of the program: a helper process (RecordSetHolder) holds
// the record file while this process opens it, and the other way round.

#include "storage/RecordSet.h"

#include "storage/RecordFileBuilder.h"
#include "support/ScriptedUser.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace kovrin {
namespace {

using test::ReadWholeFile;
using test::recordImage;
using test::recordImages;
using test::ScriptedUser;
using test::WriteWholeFile;

const QString kNoticeTail = QStringLiteral(" is already in use!\n\nThe file has been opened in browse only mode. "
                                           "You will not be able to record any changes.");
const QString kTitle = QStringLiteral("Kovrin 2022");

// Generous bound on waiting for the helper; it only keeps a broken run from hanging.
constexpr int kPatienceMs = 60000;

// One RecordSetHolder process and its line protocol.
class Holder
{
public:
    ~Holder()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kPatienceMs);
        }
    }

    // Starts the holder; `unprivileged` runs it as the user "nobody" (for the tests run as root).
    void start(const QString &file, const char *access, const char *share, bool unprivileged = false)
    {
        QStringList arguments = {file, QString::fromLatin1(access), QString::fromLatin1(share)};
        QString program = QStringLiteral(RECORD_SET_HOLDER);
        if (unprivileged) {
            arguments = QStringList({QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                     QStringLiteral("--clear-groups"), program})
                + arguments;
            program = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        }
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, arguments);
        ASSERT_TRUE(m_process.waitForStarted(kPatienceMs)) << program.toStdString();
    }

    // Waits until the holder has opened (or failed to open) and returns its status line:
    // "open browse-only=<0|1> records=<n>" or "failed". The messages it showed are kept.
    QString waitForOpen()
    {
        for (;;) {
            const QString line = readLine();
            if (!line.startsWith(QStringLiteral("message ")))
                return line;
            const QStringList parts = line.mid(8).split(u'|');
            if (parts.size() == 3)
                m_messages.append({QString(parts[2]).replace(QStringLiteral("\\n"), QStringLiteral("\n")), parts[1],
                                   static_cast<MsgFlags::Value>(parts[0].toInt())});
        }
    }

    const QList<ScriptedUser::Message> &Messages() const { return m_messages; }

    // Runs "post", "new" or "delete" in the holder and waits until it is done.
    bool command(const char *name)
    {
        m_process.write(QByteArray(name) + '\n');
        for (QString line = readLine(); !line.isNull(); line = readLine()) {
            if (line == QStringLiteral("done ") + QString::fromLatin1(name))
                return true;
        }
        return false;
    }

    // Lets the holder close its set and end; returns its exit code.
    int quit()
    {
        m_process.write("quit\n");
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(kPatienceMs))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    // Ends the holder as a crash would: the system alone releases its file.
    void crash()
    {
        m_process.kill();
        m_process.waitForFinished(kPatienceMs);
    }

private:
    QString readLine()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(kPatienceMs))
                return QString();
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    QProcess m_process;
    QList<ScriptedUser::Message> m_messages;
};

class RecordSetSharingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("PAYEES.PE22"));
        WriteWholeFile(m_file, recordImages({1, 2, 3}));
    }

    // The program's own way of opening a payer or payee file.
    std::unique_ptr<TRecordSet> openAsTheProgramDoes()
    {
        auto set = std::make_unique<TRecordSet>();
        set->SetFileName(m_file);
        set->SetFileOpenMode(omOpenReadWrite);
        set->SetFileShareMode(smShareDenyWrite);
        set->OpenRecSet();
        return set;
    }

    QTemporaryDir m_dir;
    QString m_file;
    ScriptedUser m_ui;
};

TEST_F(RecordSetSharingTest, SecondCopyBrowsesAFileAnotherCopyIsWriting)
{
    Holder holder;
    holder.start(m_file, "readwrite", "denywrite");
    ASSERT_EQ(holder.waitForOpen(), QStringLiteral("open browse-only=0 records=3"));
    ASSERT_TRUE(holder.command("post")); // the holder really writes the file
    const QByteArray before = ReadWholeFile(m_file);
    ASSERT_EQ(before, QByteArray(32, 'Z') + recordImages({2, 3}));

    auto set = openAsTheProgramDoes();
    ASSERT_TRUE(set->Active());
    EXPECT_TRUE(set->BrowseOnly());
    EXPECT_EQ(set->LastRecord(), 3);
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages().at(0).text, m_file + kNoticeTail);
    EXPECT_EQ(m_ui.messages().at(0).caption, kTitle);
    EXPECT_EQ(m_ui.messages().at(0).flags, MsgFlags::Information);

    set->NextRec();
    EXPECT_EQ(set->RecordBuffer(), recordImage(2));
    set->SetRecordBuffer(recordImage(9));
    set->PostRec();
    set->NewRec();
    m_ui.answerNextMessage(MsgResult::Ok);
    set->DeleteRec();
    EXPECT_EQ(ReadWholeFile(m_file), before);
    EXPECT_EQ(m_ui.messages().size(), 2) << "the notice was shown once";
    set->CloseRecSet();

    EXPECT_EQ(holder.quit(), 0);
    m_ui.clear();
    auto again = openAsTheProgramDoes();
    ASSERT_TRUE(again->Active());
    EXPECT_FALSE(again->BrowseOnly());
    EXPECT_TRUE(m_ui.messages().isEmpty());
    again->SetRecordBuffer(recordImage(9));
    again->PostRec();
    EXPECT_EQ(ReadWholeFile(m_file), recordImage(9) + recordImages({2, 3}));
}

TEST_F(RecordSetSharingTest, AnotherCopyStartedSecondBrowsesAndCannotWrite)
{
    auto set = openAsTheProgramDoes();
    ASSERT_TRUE(set->Active());
    ASSERT_FALSE(set->BrowseOnly());

    Holder holder;
    holder.start(m_file, "readwrite", "denywrite");
    EXPECT_EQ(holder.waitForOpen(), QStringLiteral("open browse-only=1 records=3"));
    ASSERT_EQ(holder.Messages().size(), 1);
    EXPECT_EQ(holder.Messages().at(0).text, m_file + kNoticeTail);
    EXPECT_EQ(holder.Messages().at(0).caption, kTitle);
    EXPECT_EQ(holder.Messages().at(0).flags, MsgFlags::Information);

    for (const char *command : {"post", "new", "delete"}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(holder.command(command));
        EXPECT_EQ(ReadWholeFile(m_file), recordImages({1, 2, 3}));
    }
    EXPECT_EQ(holder.quit(), 0);

    set->SetRecordBuffer(recordImage(7));
    set->PostRec();
    EXPECT_EQ(ReadWholeFile(m_file), recordImages({7, 2, 3})) << "the first copy writes all along";
}

TEST_F(RecordSetSharingTest, ExclusiveHolderRefusesEvenBrowsing)
{
    Holder holder;
    holder.start(m_file, "readwrite", "exclusive");
    ASSERT_EQ(holder.waitForOpen(), QStringLiteral("open browse-only=0 records=3"));

    auto set = openAsTheProgramDoes();
    EXPECT_FALSE(set->Active());
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages().at(0).text, QStringLiteral("Unable to open database file"));
    EXPECT_EQ(m_ui.messages().at(0).flags, MsgFlags::Error);
    EXPECT_EQ(holder.quit(), 0);
}

TEST_F(RecordSetSharingTest, CopyThatCrashedLeavesTheFileFree)
{
    Holder holder;
    holder.start(m_file, "readwrite", "denywrite");
    ASSERT_EQ(holder.waitForOpen(), QStringLiteral("open browse-only=0 records=3"));
    holder.crash();

    auto set = openAsTheProgramDoes();
    ASSERT_TRUE(set->Active());
    EXPECT_FALSE(set->BrowseOnly());
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

// A pipe under a payer file's name is not opened: opening it would wait for a writer forever.
TEST_F(RecordSetSharingTest, PipeIsNotOpened)
{
    ASSERT_TRUE(QFile::remove(m_file));
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_file).constData(), 0600), 0);
    const auto set = openAsTheProgramDoes();
    EXPECT_FALSE(set->Active());
}

TEST_F(RecordSetSharingTest, FileTheUserMayNotWriteOpensBrowseOnly)
{
    // Root ignores permission bits, so as root the holder runs as the unprivileged "nobody".
    const bool root = ::geteuid() == 0;
    if (root && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "running as root, which ignores permission bits, and setpriv is not available "
                        "to open the file as an unprivileged user";
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(
        m_dir.path(), readOnly | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(m_file, readOnly));

    Holder holder;
    holder.start(m_file, "readwrite", "denywrite", root);
    EXPECT_EQ(holder.waitForOpen(), QStringLiteral("open browse-only=1 records=3"));
    ASSERT_EQ(holder.Messages().size(), 1);
    EXPECT_EQ(holder.Messages().at(0).text, m_file + kNoticeTail);
    EXPECT_EQ(holder.Messages().at(0).flags, MsgFlags::Information);
    for (const char *command : {"post", "new", "delete"}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(holder.command(command));
        EXPECT_EQ(ReadWholeFile(m_file), recordImages({1, 2, 3}));
    }
    EXPECT_EQ(holder.quit(), 0);
}

} // namespace
} // namespace kovrin
