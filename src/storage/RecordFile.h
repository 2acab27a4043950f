#pragma once

#include <QString>
#include <QtGlobal>

namespace kovrin {

// The operating-system file under a record set: open with an access and a sharing mode, read and
// write at explicit offsets, size, truncate. Everything specific to the system lives here, so a
// Windows build replaces this file (CreateFile with its share flags) and nothing above it.
//
// Sharing follows the Windows rules between every pair of openers, in this process or another:
// an open is refused when the access it asks for is denied by someone who has the file open, or
// when it denies an access someone already holds.
class RecordFile
{
public:
    enum class Access { Read, Write, ReadWrite };
    enum class Share { DenyNone, DenyRead, DenyWrite, Exclusive };

    RecordFile() = default;
    ~RecordFile(); // closes the file, releasing its sharing
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // A regular file by that name exists.
    static bool exists(const QString &path);

    // Someone holds the file open as a record file (any record set, in this process or another:
    // a copy of the program that has it open, browse-only or not). A copy must never replace such
    // a file: the holder would go on reading and writing a file no longer on disk. False when the
    // file does not exist or cannot be read.
    static bool InUse(const QString &path);

    // Opens an existing regular file; false when it is missing, not permitted or in use in a way
    // the sharing rules forbid. Any file open before is closed first.
    bool open(const QString &path, Access access, Share share);

    // Creates the file for reading and writing (or empties an existing one that the sharing rules
    // let us have) and opens it; false when that is not possible.
    bool create(const QString &path, Share share);

    void close();
    // Someone else (another open of the file, in this process or another) holds the open file.
    bool HeldByOthers() const;
    bool isOpen() const { return m_fd >= 0; }
    bool canRead() const { return isOpen() && m_access != Access::Write; }
    bool canWrite() const { return isOpen() && m_access != Access::Read; }

    // Size in bytes; 0 when closed.
    qint64 size() const;

    // Reads up to `length` bytes at `offset` into `data` and returns how many arrived; bytes past
    // the end of the file are not touched. Nothing is read without read access.
    qint64 readAt(qint64 offset, char *data, qint64 length) const;

    // Writes `length` bytes at `offset`; false when not all of them were written. Nothing is
    // written without write access.
    bool writeAt(qint64 offset, const char *data, qint64 length);

    // Cuts (or extends) the file to `length` bytes; refused without write access.
    bool truncate(qint64 length);

private:
    bool openDescriptor(const QString &path, int flags, Access access, Share share);
    bool takeSharing(Access access, Share share);

    int m_fd = -1;
    Access m_access = Access::Read;
};

} // namespace kovrin
