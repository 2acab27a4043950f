/*
 * Records report drawing as a line-oriented text stream, in memory or in a file, and reads such
 * streams back as snapshots. A stream is a header line of magic and version, then for each page a
 * mark "P\t<n>" followed by one line per item, then an end mark "E\t<n>" giving the page count,
 * with nothing after it. Writers call AddPage and AddItem, then Finish; m_size is both the byte
 * count written and the write position, and every page offset is taken from it. Open indexes a
 * file's pages without parsing items, PageItems parses a page's lines when asked, and
 * ReplaySnapshot streams a whole file onto a canvas.
 */
#include "printing/ReportRecording.h"

#include "printing/ReportCanvas.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>
#include <optional>

namespace kovrin {

namespace {

// No line of a recording comes near this; a longer one is garbage, not a text to load.
constexpr qint64 kMaxLineLength = 1 << 20;

// readSnapshot compares the whole first line with this, so a file with another kVersion is
// reported as made by another version.
QByteArray headerLine()
{
    return QByteArray(ReportRecording::kMagic) + '\t' + QByteArray::number(ReportRecording::kVersion);
}

QString displayName(const QString &fileName)
{
    return QFileInfo(fileName).absoluteFilePath();
}

[[noreturn]] void throwDamaged(const QString &fileName, qint64 line, const QString &why)
{
    throw ERecordingException(QStringLiteral("The report snapshot \"%1\" is damaged at line %2: %3.")
                                  .arg(displayName(fileName))
                                  .arg(line)
                                  .arg(why));
}

// "P\t<n>" or "E\t<n>": the number, or -1 when the line is not of that form.
int markNumber(QByteArrayView line)
{
    // At least one character must follow the tab; a bare "P\t" gives -1.
    if (line.size() <= 2 || line[1] != '\t')
        return -1;
    const QByteArrayView digits = line.sliced(2);
    bool ok = false;
    const int n = digits.toInt(&ok);
    // The round trip rejects non-canonical numbers: "P\t01" parses to 1 but prints back as "1", so
    // it gives -1 and the page check fails.
    return ok && QByteArray::number(n) == digits ? n : -1;
}

// Reads a device line by line in large blocks (a line-by-line readLine with a size limit
// allocates the limit for every line). Line ends are not part of the lines; a line is a view
// into the reader's block, good until the next call.
class LineReader
{
public:
    // Line is a line ended by '\n'; Unfinished is the device's last bytes with no '\n' after them;
    // TooLong is more than kMaxLineLength bytes before a '\n' or buffered without one, and the
    // reader does not move past it; End means nothing is left.
    enum class Result { Line, Unfinished, TooLong, End };

    explicit LineReader(QIODevice &device)
        : m_device(device)
    {}

    Result Next(QByteArrayView &line)
    {
        for (;;) {
            // When no '\n' is found, end is -1, so the check below is negative and only the check
            // after the if applies.
            const qsizetype end = m_buffer.indexOf('\n', m_pos);
            // The limit holds wherever the line's end falls, inside a block or beyond it.
            if (end - m_pos > kMaxLineLength)
                return Result::TooLong;
            if (end >= 0) {
                line = QByteArrayView(m_buffer).sliced(m_pos, end - m_pos);
                m_pos = end + 1;
                return Result::Line;
            }
            // Without a line end, more than the limit already buffered means this line can only be
            // longer.
            if (m_buffer.size() - m_pos > kMaxLineLength)
                return Result::TooLong;
            if (m_eof) {
                if (m_pos == m_buffer.size())
                    return Result::End;
                line = QByteArrayView(m_buffer).sliced(m_pos);
                m_pos = m_buffer.size();
                return Result::Unfinished;
            }
            // Consumed bytes are dropped before each read, so the buffer holds at most the
            // unfinished tail plus one block; this also invalidates the view returned by the
            // previous call.
            m_buffer.remove(0, m_pos);
            m_pos = 0;
            const QByteArray block = m_device.read(1 << 20);
            // An empty read ends the input; the next pass returns the tail as Unfinished, or End
            // when nothing is left.
            if (block.isEmpty())
                m_eof = true;
            m_buffer += block;
        }
    }

private:
    QIODevice &m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_eof = false;
};

QFile &openSnapshot(QFile &file)
{
    if (!file.open(QIODevice::ReadOnly))
        throw ERecordingException(QStringLiteral("The report snapshot \"%1\" cannot be opened: %2.")
                                      .arg(displayName(file.fileName()), file.errorString()));
    return file;
}

// Reads a snapshot from its first line to its end mark, checking every line as it comes:
// `pageBegins(n, offset, line)` is told of each page mark, `item` gets each item of the page.
// Without `item` the items are only glanced at (their kind), to index a file fast: PageItems
// reads them whole when their page is shown. Returns where the end mark begins. A foreign,
// damaged or incomplete file throws ERecordingException naming the file and line.
qint64 readSnapshot(QIODevice &file, const QString &fileName,
                    const std::function<void(int, qint64, qint64)> &pageBegins,
                    const std::function<void(RecordedItem &&)> &item)
{
    // offset is the byte position where the next line starts, advanced by each line plus its '\n';
    // the page offsets given to pageBegins come from it.
    qint64 lineNumber = 0;
    qint64 offset = 0;
    qint64 itemsEnd = -1;
    int pages = 0;
    LineReader reader(file);
    QByteArrayView line;
    for (;;) {
        const qint64 lineStart = offset;
        const LineReader::Result result = reader.Next(line);
        if (result == LineReader::Result::End)
            break;
        ++lineNumber;
        offset += line.size() + 1;
        if (lineNumber == 1) {
            if (result == LineReader::Result::Unfinished && line == headerLine())
                throwDamaged(fileName, 2, QStringLiteral("the file ends before its end mark"));
            if (result != LineReader::Result::Line || line != headerLine()) {
                // The same magic with a different rest of the line means another version; anything
                // else, including an empty or too-long first line, is not a snapshot.
                if (line.startsWith(QByteArray(ReportRecording::kMagic) + '\t'))
                    throw ERecordingException(
                        QStringLiteral("The report snapshot \"%1\" was made by another version of the "
                                       "program (line 1).")
                            .arg(displayName(fileName)));
                throw ERecordingException(
                    QStringLiteral("\"%1\" is not a report snapshot (line 1).").arg(displayName(fileName)));
            }
            continue;
        }
        if (result == LineReader::Result::TooLong)
            throwDamaged(fileName, lineNumber, QStringLiteral("the line is too long"));
        if (result == LineReader::Result::Unfinished)
            throwDamaged(fileName, lineNumber, QStringLiteral("the file ends in the middle of the line"));
        // Any line after the end mark is refused, so a valid stream ends exactly at its end mark.
        if (itemsEnd >= 0)
            throwDamaged(fileName, lineNumber, QStringLiteral("there is more after the end mark"));
        if (line.startsWith("P\t")) {
            // Pages must be numbered 1, 2, 3 without gaps or repeats; pageBegins gets the number,
            // the offset of the mark's first byte and the mark's line number.
            if (markNumber(line) != pages + 1)
                throwDamaged(fileName, lineNumber, QStringLiteral("page %1 was expected").arg(pages + 1));
            ++pages;
            pageBegins(pages, lineStart, lineNumber);
        } else if (line.startsWith("E\t")) {
            // The count must equal the pages seen, so "E\t0" with no page mark is a valid empty
            // snapshot.
            if (markNumber(line) != pages)
                throwDamaged(fileName, lineNumber,
                             QStringLiteral("the end mark does not give the number of pages (%1)").arg(pages));
            itemsEnd = lineStart;
        } else {
            if (pages == 0)
                throwDamaged(fileName, lineNumber, QStringLiteral("an item comes before the first page"));
            if (!item) {
                // Indexing checks only the kind letter and the tab; errors inside an item surface
                // later in PageItems, under this line's number.
                if (line.size() < 2 || line[1] != '\t' || !QByteArrayView("TLBF").contains(line[0]))
                    throwDamaged(fileName, lineNumber, QStringLiteral("unknown item"));
                continue;
            }
            QString why;
            std::optional<RecordedItem> parsed = RecordedItem::FromLine(line, &why);
            if (!parsed)
                throwDamaged(fileName, lineNumber, why);
            item(std::move(*parsed));
        }
    }
    // An empty file has no line at all and is treated as foreign, not as damaged.
    if (lineNumber == 0)
        throw ERecordingException(
            QStringLiteral("\"%1\" is not a report snapshot (line 1).").arg(displayName(fileName)));
    // Reported at the line after the last one, where the end mark was expected.
    if (itemsEnd < 0)
        throwDamaged(fileName, lineNumber + 1, QStringLiteral("the file ends before its end mark"));
    return itemsEnd;
}

// Draws one recorded item onto the current page of `canvas`.
void drawItem(const RecordedItem &item, ReportCanvas &canvas)
{
    switch (item.kind) {
    case RecordedItem::Kind::Text:
        canvas.SetFont(item.font);
        canvas.GotoXY(item.x1, item.y1);
        // x1 is the anchor the text is set from, set up to, or centred on.
        switch (item.align) {
        case TextAlign::Left:
            canvas.PrintLeft(item.text, item.x1);
            break;
        case TextAlign::Right:
            canvas.PrintRight(item.text, item.x1);
            break;
        case TextAlign::Center:
            canvas.PrintCenter(item.text, item.x1);
            break;
        }
        break;
    case RecordedItem::Kind::Line:
        canvas.Line(item.x1, item.y1, item.x2, item.y2, item.width);
        break;
    case RecordedItem::Kind::Box:
        // Only a positive radius gives rounded corners; zero or less draws a plain rectangle.
        if (item.radius > 0.0)
            canvas.RoundRect(item.x1, item.y1, item.x2, item.y2, item.radius, item.width);
        else
            canvas.Rectangle(item.x1, item.y1, item.x2, item.y2, item.width);
        break;
    case RecordedItem::Kind::Fill:
        canvas.FillRect(item.x1, item.y1, item.x2, item.y2, item.rgb);
        break;
    }
}

} // namespace

ERecordingException ERecordingException::CannotWriteOutput(const QString &fileName, const QString &why)
{
    return ERecordingException(
        QStringLiteral("The report cannot be written to \"%1\": %2.").arg(displayName(fileName), why));
}

// Every recording starts in memory: a QBuffer over m_memory, opened for reading and writing so
// pageBytes can read back what was written; the header is written at once.
ReportRecording::ReportRecording()
{
    auto buffer = std::make_unique<QBuffer>(&m_memory);
    buffer->open(QIODevice::ReadWrite);
    m_device = std::move(buffer);
    writeLine(headerLine());
}

ReportRecording::~ReportRecording() = default;

std::unique_ptr<ReportRecording> ReportRecording::CreateFile(const QString &fileName)
{
    // The recording is built in memory first, so when the file cannot be opened the throw frees
    // the half-made object through the unique_ptr.
    std::unique_ptr<ReportRecording> recording(new ReportRecording());
    auto file = std::make_unique<QFile>(fileName);
    // ReadWrite, not WriteOnly, because pageBytes and Save read pages back through the same
    // handle.
    if (!file->open(QIODevice::ReadWrite | QIODevice::Truncate))
        throw ERecordingException(QStringLiteral("The report recording \"%1\" cannot be created: %2.")
                                      .arg(displayName(fileName), file->errorString()));
    // The header in memory is discarded and m_size reset to 0, so the file gets its own header at
    // offset 0 and every offset matches a file position.
    recording->m_memory.clear();
    recording->m_device = std::move(file);
    recording->m_fileName = fileName;
    recording->m_size = 0;
    recording->writeLine(headerLine());
    return recording;
}

std::unique_ptr<ReportRecording> ReportRecording::Open(const QString &fileName)
{
    auto file = std::make_unique<QFile>(fileName);
    openSnapshot(*file);
    std::unique_ptr<ReportRecording> recording(new ReportRecording());
    recording->m_fileName = fileName;
    std::vector<qint64> pages;
    std::vector<qint64> lines;
    // Passing no item function makes readSnapshot only check item kinds; the page marks' offsets
    // and line numbers are kept for pageBytes and PageItems.
    recording->m_itemsEnd = readSnapshot(*file, fileName,
                                         [&pages, &lines](int, qint64 offset, qint64 line) {
                                             pages.push_back(offset);
                                             lines.push_back(line);
                                         },
                                         {});
    recording->m_pageLines = std::move(lines);
    // m_size becomes the file's length, replacing the size of the header in memory, and m_finished
    // makes writeLine refuse, so an opened snapshot only reads.
    recording->m_size = file->size();
    recording->m_memory.clear();
    recording->m_device = std::move(file);
    recording->m_pageOffsets = std::move(pages);
    recording->m_finished = true;
    return recording;
}

void ReportRecording::ReplaySnapshot(const QString &fileName, ReportCanvas &canvas)
{
    QFile file(fileName);
    openSnapshot(file);
    // Unlike Open, every item is parsed fully and drawn as it is read; a damaged line throws after
    // the pages before it are drawn, and Finish is then not called.
    readSnapshot(
        file, fileName,
        [&canvas](int page, qint64, qint64) {
            if (page > 1)
                canvas.NewPage();
            canvas.OpenPage();
        },
        [&canvas](RecordedItem &&item) { drawItem(item, canvas); });
    canvas.Finish();
}

void ReportRecording::Save(const QString &fileName) const
{
    // The copy below reads from m_fileName, so saving onto that file is refused; a recording in
    // memory has no file name and skips the check.
    if (!m_fileName.isEmpty() && QFileInfo(fileName).absoluteFilePath() == QFileInfo(m_fileName).absoluteFilePath())
        throw ERecordingException(
            QStringLiteral("The report cannot be saved onto its own file \"%1\".").arg(displayName(fileName)));

    QSaveFile target(fileName);
    if (!target.open(QIODevice::WriteOnly))
        throw ERecordingException(QStringLiteral("The report snapshot \"%1\" cannot be written: %2.")
                                      .arg(displayName(fileName), target.errorString()));

    // The stream is copied in blocks, so a long recording never sits in memory whole.
    const qint64 contentEnd = m_size;
    m_device->seek(0);
    qint64 copied = 0;
    // Exactly m_size bytes are copied, in blocks of at most 1 MiB, stopping at the first empty
    // read or short write.
    while (copied < contentEnd) {
        const QByteArray block = m_device->read(std::min<qint64>(1 << 20, contentEnd - copied));
        if (block.isEmpty() || target.write(block) != block.size())
            break;
        copied += block.size();
    }
    // The read moved the position, so it is put back at m_size, where later writes append.
    m_device->seek(m_size);
    // An unfinished recording gets an end mark only in the copy, so the saved file is a complete
    // snapshot while this recording still takes items.
    if (copied == contentEnd && !m_finished)
        target.write("E\t" + QByteArray::number(PageCount()) + '\n');
    // Without commit, the QSaveFile is discarded and an existing target file keeps its old
    // content.
    if (copied != contentEnd || !target.commit())
        throw ERecordingException(QStringLiteral("The report snapshot \"%1\" cannot be written: %2.")
                                      .arg(displayName(fileName), target.errorString()));
}

QByteArray ReportRecording::pageBytes(int page) const
{
    // A page out of range gives no bytes, which PageItems turns into no items.
    if (page < 1 || page > PageCount())
        return {};
    const qint64 start = m_pageOffsets[static_cast<std::size_t>(page - 1)];
    // A page runs up to the next page's mark; the last page runs to the end mark when finished,
    // else to what has been written. Example: marks at 20 and 90 and the end mark at 150 give page
    // 1 bytes 20 to 89 and page 2 bytes 90 to 149.
    const qint64 end =
        page < PageCount() ? m_pageOffsets[static_cast<std::size_t>(page)] : (m_finished ? m_itemsEnd : m_size);
    // Buffered writes are flushed first, so the read sees every line already counted in m_size.
    if (auto *file = qobject_cast<QFile *>(m_device.get()))
        file->flush();
    m_device->seek(start);
    QByteArray bytes = m_device->read(end - start);
    // The position goes back to m_size, so the next writeLine still appends.
    m_device->seek(m_size);
    return bytes;
}

std::vector<RecordedItem> ReportRecording::PageItems(int page) const
{
    std::vector<RecordedItem> items;
    const QByteArray bytes = pageBytes(page);
    // Lines written here were checked as they were written; a snapshot's are checked now, when
    // their page is shown, and a damaged one is named with its line.
    const auto pageLine = std::size_t(page - 1) < m_pageLines.size() ? m_pageLines[std::size_t(page - 1)] : -1;
    // Empty bytes make indexOf give -1 and start 0, which the loop condition rejects, so the
    // result is empty.
    qsizetype start = bytes.indexOf('\n') + 1; // after the page mark
    for (qint64 line = pageLine + 1; start > 0 && start < bytes.size(); ++line) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QString why;
        if (auto item = RecordedItem::FromLine(QByteArrayView(bytes).sliced(start, end - start), &why))
            items.push_back(std::move(*item));
        else if (pageLine >= 0)
            throwDamaged(m_fileName, line, why);
        start = end + 1;
    }
    return items;
}

void ReportRecording::Replay(int page, ReportCanvas &canvas) const
{
    // The page is opened even when it has no items, so every call gives the canvas one page.
    canvas.OpenPage();
    for (const RecordedItem &item : PageItems(page))
        drawItem(item, canvas);
}

void ReportRecording::ReplayAll(ReportCanvas &canvas) const
{
    // NewPage comes before each page but the first, as in ReplaySnapshot; with no pages only
    // Finish is called.
    for (int page = 1; page <= PageCount(); ++page) {
        if (page > 1)
            canvas.NewPage();
        Replay(page, canvas);
    }
    canvas.Finish();
}

void ReportRecording::AddPage()
{
    // The offset is taken before the mark is written, so it points at the mark's first byte;
    // pageBytes and PageItems rely on a page's bytes starting with its mark.
    m_pageOffsets.push_back(m_size);
    writeLine("P\t" + QByteArray::number(PageCount()));
}

void ReportRecording::AddItem(const RecordedItem &item)
{
    // A drawing the file could not give back is refused now, not when the file is opened.
    QString why;
    if (!item.IsRecordable(&why))
        throw ERecordingException(QStringLiteral("The report cannot be recorded: %1.").arg(why));
    // The first item opens a page itself when none was added.
    if (m_pageOffsets.empty())
        AddPage();
    writeLine(item.ToLine());
}

void ReportRecording::Finish()
{
    // A second call does nothing, and an opened snapshot is already finished.
    if (m_finished)
        return;
    // m_itemsEnd is where the end mark begins, which pageBytes takes as the end of the last page.
    m_itemsEnd = m_size;
    writeLine("E\t" + QByteArray::number(PageCount()));
    if (auto *file = qobject_cast<QFile *>(m_device.get()); file && !file->flush())
        throwWriteError();
    // Set only after the end mark is written, because writeLine refuses once it is set.
    m_finished = true;
}

void ReportRecording::writeLine(const QByteArray &line)
{
    if (m_finished)
        throw ERecordingException(QStringLiteral("The report recording is finished; nothing can be added."));
    // Both the line and its '\n' must be written in full; only then does m_size grow, so it stays
    // the offset of the next line.
    if (m_device->write(line) != line.size() || !m_device->putChar('\n'))
        throwWriteError();
    m_size += line.size() + 1;
}

void ReportRecording::throwWriteError() const
{
    throw ERecordingException(QStringLiteral("The report recording \"%1\" cannot be written: %2.")
                                  .arg(displayName(m_fileName), m_device->errorString()));
}

} // namespace kovrin
