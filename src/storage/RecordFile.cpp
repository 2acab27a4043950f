#include "storage/RecordFile.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kovrin {

namespace {

// Linux has no share modes, so every opener announces what it does and what it forbids with a
// shared open-file-description lock on one of four bytes. The bytes lie far beyond any real file
// size: no data byte is ever locked, and the locks vanish with the descriptor, even on a crash.
constexpr off_t kSharingBase = off_t(1) << 62;

enum SharingByte : off_t {
    AccessRead = 0,
    AccessWrite = 1,
    DenyRead = 2,
    DenyWrite = 3,
};

struct flock byteLock(short type, SharingByte byte)
{
    struct flock lock
    {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kSharingBase + byte;
    lock.l_len = 1;
    return lock;
}

// The lock calls fail this way on a file system that keeps no locks (some network and FUSE file
// systems). There sharing cannot be enforced, and files open as on a system without share modes.
bool noLocking(int error)
{
    return error == ENOLCK || error == EINVAL || error == EOPNOTSUPP || error == ENOSYS;
}

// Another opener (another open file description, in any process) marks this byte. A write lock
// conflicts with every lock, so asking for one reveals any marker there.
bool markedByOthers(int fd, SharingByte byte)
{
    struct flock lock = byteLock(F_WRLCK, byte);
    if (::fcntl(fd, F_OFD_GETLK, &lock) != 0)
        return !noLocking(errno); // cannot tell for another reason: refuse rather than intrude
    return lock.l_type != F_UNLCK;
}

bool mark(int fd, SharingByte byte)
{
    struct flock lock = byteLock(F_RDLCK, byte);
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0 || noLocking(errno);
}

} // namespace

RecordFile::~RecordFile()
{
    close();
}

bool RecordFile::exists(const QString &path)
{
    struct stat info
    {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

namespace {

// Every opener marks at least the access it asked for; a descriptor's own marks never count.
bool markedByAnyOther(int fd)
{
    for (SharingByte byte : {AccessRead, AccessWrite, DenyRead, DenyWrite}) {
        if (markedByOthers(fd, byte))
            return true;
    }
    return false;
}

} // namespace

bool RecordFile::InUse(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(path);
    // A pipe would wait for its writer: only a regular file is looked at.
    struct stat before
    {};
    if (::stat(name.constData(), &before) == 0 && !S_ISREG(before.st_mode))
        return false;
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    // Only looking: this descriptor marks nothing.
    const bool held = markedByAnyOther(fd);
    ::close(fd);
    return held;
}

bool RecordFile::HeldByOthers() const
{
    return isOpen() && markedByAnyOther(m_fd);
}

bool RecordFile::open(const QString &path, Access access, Share share)
{
    return openDescriptor(path, 0, access, share);
}

bool RecordFile::create(const QString &path, Share share)
{
    if (!openDescriptor(path, O_CREAT, Access::ReadWrite, share))
        return false;
    // Emptied only once the sharing is ours, so a file in use by someone else is never touched.
    if (!truncate(0)) {
        close();
        return false;
    }
    return true;
}

bool RecordFile::openDescriptor(const QString &path, int flags, Access access, Share share)
{
    close();
    if (path.isEmpty())
        return false;
    // The sharing markers are read locks, which the system grants only on a descriptor open for
    // reading, so write-only access opens read-write and canRead() keeps reads out.
    const int mode = access == Access::Read ? O_RDONLY : O_RDWR;
    const QByteArray name = QFile::encodeName(path);
    // Opening a pipe would wait for its writer: only a regular file (or none yet) is opened.
    struct stat before
    {};
    if (::stat(name.constData(), &before) == 0 && !S_ISREG(before.st_mode))
        return false;
    int fd;
    do {
        fd = ::open(name.constData(), mode | flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;

    struct stat info
    {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_access = access;
    if (!takeSharing(access, share)) {
        close();
        return false;
    }
    return true;
}

bool RecordFile::takeSharing(Access access, Share share)
{
    const bool reads = access != Access::Write;
    const bool writes = access != Access::Read;
    const bool deniesRead = share == Share::DenyRead || share == Share::Exclusive;
    const bool deniesWrite = share == Share::DenyWrite || share == Share::Exclusive;

    // Check and mark as one step: the exclusive flock on the file keeps a second opener from
    // passing the check between our check and our marks. It is held only for these few calls.
    while (::flock(m_fd, LOCK_EX) != 0) {
        if (errno == EINTR)
            continue;
        if (!noLocking(errno))
            return false;
        break;
    }
    bool allowed = !(reads && markedByOthers(m_fd, DenyRead)) && !(writes && markedByOthers(m_fd, DenyWrite))
        && !(deniesRead && markedByOthers(m_fd, AccessRead)) && !(deniesWrite && markedByOthers(m_fd, AccessWrite));
    if (allowed && reads)
        allowed = mark(m_fd, AccessRead);
    if (allowed && writes)
        allowed = mark(m_fd, AccessWrite);
    if (allowed && deniesRead)
        allowed = mark(m_fd, DenyRead);
    if (allowed && deniesWrite)
        allowed = mark(m_fd, DenyWrite);
    ::flock(m_fd, LOCK_UN);
    return allowed; // on refusal the caller closes the descriptor, which drops any marks taken
}

void RecordFile::close()
{
    if (m_fd >= 0) {
        ::close(m_fd); // never retried: the descriptor is gone even when close reports EINTR
        m_fd = -1;
    }
}

qint64 RecordFile::size() const
{
    struct stat info
    {};
    if (!isOpen() || ::fstat(m_fd, &info) != 0)
        return 0;
    return info.st_size;
}

qint64 RecordFile::readAt(qint64 offset, char *data, qint64 length) const
{
    if (!canRead() || offset < 0 || length <= 0)
        return 0;
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::pread(m_fd, data + done, size_t(length - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

bool RecordFile::writeAt(qint64 offset, const char *data, qint64 length)
{
    if (!canWrite() || offset < 0 || length < 0)
        return false;
    qint64 done = 0;
    while (done < length) {
        const ssize_t put = ::pwrite(m_fd, data + done, size_t(length - done), off_t(offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

bool RecordFile::truncate(qint64 length)
{
    if (!canWrite() || length < 0)
        return false;
    int result;
    do {
        result = ::ftruncate(m_fd, off_t(length));
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace kovrin
