/*
 * Tests the file helpers against a fresh temporary folder for each test: wildcard counting and the
 * checked copy. CopyFileChecked is expected to throw ECopyFileException, whose message is a fixed
 * first line plus the system's text for the errno, and CopyFailed reports whether the latest copy
 * failed. Each failure test therefore checks both, and also checks that the destination and the
 * folder are left as they were. Tests of refused writes run under ScopedOrdinaryUser, because root
 * passes permission checks, and they skip when root cannot drop its rights. Several tests rely on
 * Linux details: setfsuid, /proc/self/mem and /dev/full.
 */
#include "helpers/FileHelpers.h"

#include "helpers/AppException.h"

#include "support/TestFiles.h"
#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kovrin {

using test::ReadWholeFile;
using test::WriteWholeFile;
namespace {

// Compared character for character with the start of each copy error message.
const QString kCopyErrorStart = QStringLiteral("The following error occured during the copy file process:\n");

QString systemText(int error)
{
    // strerror gives the text for the code in the current C locale, decoded with the local 8-bit
    // codec, so it matches what the copy helper is expected to put after the first line.
    return QString::fromLocal8Bit(std::strerror(error));
}

// The message of the ECopyFileException that `copy` throws; empty when it throws none.
template <typename Copy>
QString copyError(Copy copy)
{
    try {
        // Any other exception type is not caught here and fails the test.
        copy();
    } catch (const ECopyFileException &e) {
        return e.message();
    }
    return QString();
}

// Root passes every permission check, so a test of a refused write runs with the file-system
// identity of an ordinary user for its length (Linux keeps it per thread).
class ScopedOrdinaryUser
{
public:
    ScopedOrdinaryUser()
    {
        // A non-root process is already subject to permission checks, so nothing is changed.
        if (::geteuid() != 0)
            return;
        ::setfsuid(65534);
        // setfsuid returns the previous file-system uid, and -1 is not a valid id, so the second
        // call changes nothing and only reads back whether the switch to 65534 took effect.
        m_active = ::setfsuid(static_cast<uid_t>(-1)) == 65534;
    }
    ~ScopedOrdinaryUser()
    {
        // uid 0 is restored only when the switch was made, so a non-root run never calls setfsuid
        // here.
        if (m_active)
            ::setfsuid(0);
    }
    // Not copyable, so exactly one object restores the identity.
    ScopedOrdinaryUser(const ScopedOrdinaryUser &) = delete;
    ScopedOrdinaryUser &operator=(const ScopedOrdinaryUser &) = delete;

    // False when the process is root and cannot give its rights up.
    bool ok() const { return ::geteuid() != 0 || m_active; }

private:
    bool m_active = false;
};

class FileHelpersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // QTemporaryDir removes the folder and its contents when the fixture is destroyed.
        ASSERT_TRUE(m_dir.isValid());
        // Open to others, so that the ordinary user of ScopedOrdinaryUser can reach the files.
        ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The names in the test folder, to see that no temporary copy was left behind.
    QStringList names() const
    {
        // Sorted by name so tests can compare against a fixed list; Hidden also lists dot-named
        // files.
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir m_dir;
};

TEST(FileHelpers, TrailingSeparator)
{
    EXPECT_EQ(AddTrailingSeparator(QStringLiteral("/home/me")), QStringLiteral("/home/me/"));
    EXPECT_EQ(AddTrailingSeparator(QStringLiteral("/home/me/")), QStringLiteral("/home/me/"));
    EXPECT_EQ(AddTrailingSeparator(QStringLiteral("/")), QStringLiteral("/"));
}

TEST_F(FileHelpersTest, CountFilesMatchesTheWildcard)
{
    // Four of the six entries end in .PE21 once letter case is ignored: two plain files, the
    // hidden one and the folder. Smith.PE21.bak does not, because the pattern must match to the
    // end of the name.
    WriteWholeFile(path(QStringLiteral("Smith.PE21")), "x");
    WriteWholeFile(path(QStringLiteral("jones.pe21")), "x");
    WriteWholeFile(path(QStringLiteral("Smith.PR21")), "x");
    WriteWholeFile(path(QStringLiteral(".hidden.PE21")), "x");
    WriteWholeFile(path(QStringLiteral("Smith.PE21.bak")), "x");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Folder.PE21")));

    struct Case
    {
        const char *pattern;
        int count;
    };
    const Case cases[] = {
        {"*.PE21", 4}, // letter case ignored; folders and hidden files count
        {"*.PR21", 1}, {"Smith.*", 3}, {"*.*", 6}, {"*", 6}, {"?????.PE21", 2}, {"Smith.PE21", 1}, {"*.PE22", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(CountFiles(path(QString::fromLatin1(c.pattern))), c.count);
    }
    // A folder that does not exist gives zero rather than an error. So does a path ending in a
    // separator, which has no name part to match.
    EXPECT_EQ(CountFiles(path(QStringLiteral("missing/*.PE21"))), 0);
    EXPECT_EQ(CountFiles(m_dir.path() + u'/'), 0);
}

TEST_F(FileHelpersTest, CopyCreatesAndReplaces)
{
    const QString source = path(QStringLiteral("Smith.PE22"));
    const QString dest = path(QStringLiteral("Backup.PE22"));
    // The destination first gets 100000 bytes and then 5 bytes, so the second copy must cut the
    // file to the new length rather than overwrite only its start.
    WriteWholeFile(source, QByteArray(100000, 'a'));

    CopyFileChecked(source, dest, false);
    EXPECT_FALSE(CopyFailed());
    EXPECT_EQ(ReadWholeFile(dest), QByteArray(100000, 'a'));

    WriteWholeFile(source, "short");
    CopyFileChecked(source, dest, false);
    EXPECT_FALSE(CopyFailed());
    EXPECT_EQ(ReadWholeFile(dest), QByteArrayLiteral("short"));
    // Only the two named files remain, so the replace leaves no temporary file behind.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Backup.PE22"), QStringLiteral("Smith.PE22")}));
}

TEST_F(FileHelpersTest, CopyThroughALinkReplacesTheFileItPointsTo)
{
    const QString source = path(QStringLiteral("new.PE22"));
    const QString target = path(QStringLiteral("target.PE22"));
    const QString link = path(QStringLiteral("link.PE22"));
    WriteWholeFile(source, "new");
    WriteWholeFile(target, "old");
    ASSERT_TRUE(QFile::link(target, link));

    CopyFileChecked(source, link, false);
    // The link itself stays a link, and the new content goes into the file it points to.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadWholeFile(target), QByteArrayLiteral("new"));
}

TEST_F(FileHelpersTest, FailIfExistsKeepsTheDestination)
{
    const QString source = path(QStringLiteral("a.PE22"));
    const QString dest = path(QStringLiteral("b.PE22"));
    WriteWholeFile(source, "new");
    WriteWholeFile(dest, "old");

    // With failIfExists set, an existing destination gives the EEXIST text and its old content
    // stays.
    const QString message = copyError([&] { CopyFileChecked(source, dest, true); });
    EXPECT_EQ(message, kCopyErrorStart + systemText(EEXIST));
    EXPECT_TRUE(CopyFailed());
    EXPECT_EQ(ReadWholeFile(dest), QByteArrayLiteral("old"));

    // The next copy clears the flag.
    CopyFileChecked(source, path(QStringLiteral("c.PE22")), true);
    EXPECT_FALSE(CopyFailed());
}

TEST_F(FileHelpersTest, MissingSourceReportsTheSystemText)
{
    const QString dest = path(QStringLiteral("b.PE22"));
    WriteWholeFile(dest, "old");
    const QString message = copyError([&] { CopyFileChecked(path(QStringLiteral("none.PE22")), dest, false); });
    EXPECT_EQ(message, kCopyErrorStart + systemText(ENOENT));
    // Exactly one line break: the fixed first line and then the system text, with nothing after
    // it.
    EXPECT_EQ(message.split(u'\n').size(), 2);
    EXPECT_TRUE(CopyFailed());
    EXPECT_EQ(ReadWholeFile(dest), QByteArrayLiteral("old"));
}

TEST_F(FileHelpersTest, MissingDestinationFolderReportsTheSystemText)
{
    const QString source = path(QStringLiteral("a.PE22"));
    WriteWholeFile(source, "data");
    const QString message = copyError([&] { CopyFileChecked(source, path(QStringLiteral("no/such/b.PE22")), false); });
    EXPECT_EQ(message, kCopyErrorStart + systemText(ENOENT));
    EXPECT_TRUE(CopyFailed());
}

TEST_F(FileHelpersTest, ReadOnlyDestinationFolderIsRefused)
{
    const QString source = path(QStringLiteral("a.PE22"));
    WriteWholeFile(source, "data");
    const QString folder = path(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("readonly")));
    // 0555 lets the ordinary user list and enter the folder but not create files in it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

    QString message;
    {
        // The identity is switched only inside this block, so the checks after it run with the
        // test's own rights.
        ScopedOrdinaryUser user;
        if (!user.ok())
            GTEST_SKIP() << "running as root without the right to drop it";
        message = copyError([&] { CopyFileChecked(source, folder + QStringLiteral("/b.PE22"), false); });
    }
    EXPECT_EQ(message, kCopyErrorStart + systemText(EACCES));
    EXPECT_TRUE(CopyFailed());
    // No partial or temporary file is left in the refused folder.
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

TEST_F(FileHelpersTest, ReadOnlyDestinationFileIsRefused)
{
    const QString source = path(QStringLiteral("a.PE22"));
    const QString dest = path(QStringLiteral("b.PE22"));
    WriteWholeFile(source, "new");
    WriteWholeFile(dest, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(dest).constData(), 0444), 0);
    // The folder is writable for the ordinary user; only the file is not.
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0777), 0);

    QString message;
    {
        ScopedOrdinaryUser user;
        if (!user.ok())
            GTEST_SKIP() << "running as root without the right to drop it";
        message = copyError([&] { CopyFileChecked(source, dest, false); });
    }
    EXPECT_EQ(message, kCopyErrorStart + systemText(EACCES));
    // The refusal is expected even though the folder is writable, so the copy must not replace the
    // read-only file by putting a new file in its place.
    EXPECT_EQ(ReadWholeFile(dest), QByteArrayLiteral("old"));
}

TEST_F(FileHelpersTest, CopyOntoItselfIsRefusedHoweverItIsSpelled)
{
    const QString file = path(QStringLiteral("Smith.PE22"));
    WriteWholeFile(file, "payee records");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QFile::link(file, path(QStringLiteral("sub/link.PE22"))));
    ASSERT_EQ(
        ::link(QFile::encodeName(file).constData(), QFile::encodeName(path(QStringLiteral("hard.PE22"))).constData()),
        0);

    const QString previousFolder = QDir::currentPath();
    // The working folder is changed so that the relative spelling ../Smith.PE22 reaches the same
    // file; it is restored at the end.
    ASSERT_TRUE(QDir::setCurrent(path(QStringLiteral("sub"))));
    // Six spellings of one file: the plain path, paths with .. and ., a relative path, a symbolic
    // link in another folder and a hard link. The check must therefore compare the files
    // themselves, not their names.
    const QString spellings[] = {
        file,
        path(QStringLiteral("sub/../Smith.PE22")),
        path(QStringLiteral("./Smith.PE22")),
        QStringLiteral("../Smith.PE22"), // relative to the working folder
        path(QStringLiteral("sub/link.PE22")),
        path(QStringLiteral("hard.PE22")),
    };
    for (const QString &dest : spellings) {
        SCOPED_TRACE(dest.toStdString());
        // Both modes refuse, and with failIfExists set the message must still be the same-file
        // text, not the EEXIST one.
        for (bool failIfExists : {false, true}) {
            const QString message = copyError([&] { CopyFileChecked(file, dest, failIfExists); });
            EXPECT_EQ(message, kCopyErrorStart + QStringLiteral("The source and the destination are the same file."));
            EXPECT_TRUE(CopyFailed());
            EXPECT_EQ(ReadWholeFile(file), QByteArrayLiteral("payee records"));
        }
    }
    QDir::setCurrent(previousFolder);
}

TEST_F(FileHelpersTest, FailedReadLeavesTheDestinationAsItWas)
{
    // Reading the start of the process's own memory fails with an input/output error after the
    // file has been opened: the copy is then under way.
    const QString dest = path(QStringLiteral("b.PE22"));
    WriteWholeFile(dest, "old");
    const QString message = copyError([&] { CopyFileChecked(QStringLiteral("/proc/self/mem"), dest, false); });
    EXPECT_EQ(message, kCopyErrorStart + systemText(EIO));
    EXPECT_EQ(ReadWholeFile(dest), QByteArrayLiteral("old"));
    EXPECT_EQ(names(), QStringList{QStringLiteral("b.PE22")}); // no temporary copy left
}

TEST_F(FileHelpersTest, FullDeviceReportsTheSystemText)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    const QString source = path(QStringLiteral("a.PE22"));
    WriteWholeFile(source, "data");
    // Opening /dev/full succeeds but every write to it fails with ENOSPC.
    const QString message = copyError([&] { CopyFileChecked(source, QStringLiteral("/dev/full"), false); });
    EXPECT_EQ(message, kCopyErrorStart + systemText(ENOSPC));
    // The device must still exist afterwards, so a failed copy must not remove or replace the
    // destination.
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists());
}

TEST_F(FileHelpersTest, FolderIsNoSourceOrDestination)
{
    const QString source = path(QStringLiteral("a.PE22"));
    WriteWholeFile(source, "data");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    // A folder as source, or as destination, gives the EISDIR text.
    EXPECT_EQ(copyError([&] { CopyFileChecked(path(QStringLiteral("folder")), path(QStringLiteral("b")), false); }),
              kCopyErrorStart + systemText(EISDIR));
    EXPECT_EQ(copyError([&] { CopyFileChecked(source, path(QStringLiteral("folder")), false); }),
              kCopyErrorStart + systemText(EISDIR));
}

} // namespace
} // namespace kovrin
