#include "helpers/FileHelpers.h"

#include "helpers/AppException.h"
#include "helpers/AppInfo.h"
#include "helpers/TextHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kovrin {

namespace {

bool g_copyFailed = false;

// Closes the descriptor it holds when the scope is left.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1)
        : m_fd(fd)
    {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes now and returns 0 or the error of close (which may report a delayed write error).
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return (fd >= 0 && ::close(fd) != 0) ? errno : 0;
    }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// Removes the half-written temporary file unless the copy completed.
class TemporaryFileGuard
{
public:
    explicit TemporaryFileGuard(std::string path)
        : m_path(std::move(path))
    {}
    ~TemporaryFileGuard()
    {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    TemporaryFileGuard(const TemporaryFileGuard &) = delete;
    TemporaryFileGuard &operator=(const TemporaryFileGuard &) = delete;
    void release() { m_path.clear(); }

private:
    std::string m_path;
};

[[noreturn]] void failCopy(const QString &reason)
{
    g_copyFailed = true;
    throw ECopyFileException(
        TildeToLineBreak(QStringLiteral("The following error occured during the copy file process:~") + reason));
}

[[noreturn]] void failWithError(int error)
{
    failCopy(QString::fromLocal8Bit(std::strerror(error)));
}

// Returns 0 or the errno of the failed write.
int writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// Copies everything readable from `from` to `to`; returns 0 or the errno of the failed call.
int copyContents(int from, int to)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(from, buffer, sizeof buffer);
        if (count == 0)
            return 0;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (const int error = writeAll(to, buffer, static_cast<std::size_t>(count)))
            return error;
    }
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// "*" matches any run of characters, "?" any one character; letters compare without case.
bool matchesWildcard(QStringView name, QStringView pattern)
{
    qsizetype n = 0;
    qsizetype p = 0;
    qsizetype starPattern = -1;
    qsizetype starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starPattern = p++;
            starName = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starPattern >= 0) {
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

// Writes over an existing destination that is not a regular file (a device, a pipe) in place:
// it cannot be replaced by renaming a copy onto it.
void copyInPlace(int from, const std::string &dest)
{
    FileDescriptor out(::open(dest.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (!out.valid())
        failWithError(errno);
    if (const int error = copyContents(from, out.get()))
        failWithError(error);
    if (const int error = out.close())
        failWithError(error);
}

} // namespace

QString AddTrailingSeparator(const QString &path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

int CountFiles(const QString &mask)
{
    const qsizetype slash = mask.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : mask.left(slash));
    QString pattern = mask.mid(slash + 1);
    if (pattern.isEmpty())
        return 0;
    if (pattern == u"*.*")
        pattern = QStringLiteral("*");

    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int count = 0;
    for (const QString &entry : entries)
        if (matchesWildcard(entry, pattern))
            ++count;
    return count;
}

bool CopyFailed()
{
    return g_copyFailed;
}

void CopyFileChecked(const QString &source, const QString &dest, bool failIfExists)
{
    g_copyFailed = false;
    if (source.isEmpty() || dest.isEmpty())
        failWithError(ENOENT);

    const std::string sourcePath = QFile::encodeName(source).toStdString();
    std::string destPath = QFile::encodeName(dest).toStdString();

    FileDescriptor in(::open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.valid())
        failWithError(errno);
    struct stat sourceInfo
    {};
    if (::fstat(in.get(), &sourceInfo) != 0)
        failWithError(errno);
    if (S_ISDIR(sourceInfo.st_mode))
        failWithError(EISDIR);

    struct stat destInfo
    {};
    const bool destExists = ::stat(destPath.c_str(), &destInfo) == 0;
    if (!destExists && errno != ENOENT)
        failWithError(errno);

    if (destExists) {
        // The same file under another name (relative path, "..", a link): copying would empty
        // it, since the destination is truncated before the source is read.
        if (destInfo.st_dev == sourceInfo.st_dev && destInfo.st_ino == sourceInfo.st_ino)
            failCopy(QStringLiteral("The source and the destination are the same file."));
        if (failIfExists)
            failWithError(EEXIST);
        if (S_ISDIR(destInfo.st_mode))
            failWithError(EISDIR);
        if (!S_ISREG(destInfo.st_mode)) {
            copyInPlace(in.get(), destPath);
            return;
        }
        // A destination the user may not write to (read-only file, immutable, read-only file
        // system) is refused as a direct write to it would be, although the folder might allow
        // replacing it. Opening without truncation changes nothing.
        {
            FileDescriptor probe(::open(destPath.c_str(), O_WRONLY | O_CLOEXEC));
            if (!probe.valid())
                failWithError(errno);
        }
        // Replace the file a symbolic link points to, not the link.
        struct stat linkInfo
        {};
        if (::lstat(destPath.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode)) {
            char resolved[PATH_MAX];
            if (::realpath(destPath.c_str(), resolved) == nullptr)
                failWithError(errno);
            destPath = resolved;
        }
    }

    // Write the copy beside the destination and rename it into place once complete, so that a
    // failure (disk full, a read error) never leaves the destination half written.
    std::string temporaryPath = folderOf(destPath) + "/.kovrin-copy-XXXXXX";
    FileDescriptor out(::mkostemp(temporaryPath.data(), O_CLOEXEC));
    if (!out.valid())
        failWithError(errno);
    TemporaryFileGuard guard(temporaryPath);

    if (const int error = copyContents(in.get(), out.get()))
        failWithError(error);

    // The copy keeps the replaced file's permissions and owner, and the source's times; none
    // of them is essential, so a file system without them does not fail the copy.
    if (destExists) {
        ::fchmod(out.get(), destInfo.st_mode & 07777);
        [[maybe_unused]] const int ignored = ::fchown(out.get(), destInfo.st_uid, destInfo.st_gid);
    } else {
        ::fchmod(out.get(), newFileMode());
    }
    const struct timespec times[2] = {sourceInfo.st_atim, sourceInfo.st_mtim};
    ::futimens(out.get(), times);

    if (::fsync(out.get()) != 0)
        failWithError(errno);
    if (const int error = out.close())
        failWithError(error);

    if (failIfExists && ::access(destPath.c_str(), F_OK) == 0)
        failWithError(EEXIST);
    if (::rename(temporaryPath.c_str(), destPath.c_str()) != 0)
        failWithError(errno);
    guard.release();
}

QString PayerFileBeside(const QString &payeeFile)
{
    const QFileInfo info(payeeFile);
    const QString name = info.fileName();
    const QString base = name.contains(u'.') ? name.left(name.lastIndexOf(u'.')) : name;
    const QString exact = info.path() + u'/' + base + kPayerExtension;
    if (QFileInfo::exists(exact))
        return exact;
    // Only the letters' case may differ: a file of this name in any case is the one.
    for (const QString &other : QDir(info.path()).entryList(QDir::Files)) {
        if (other.compare(base + kPayerExtension, Qt::CaseInsensitive) == 0)
            return info.path() + u'/' + other;
    }
    return exact;
}

} // namespace kovrin
