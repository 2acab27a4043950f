#pragma once

#include "helpers/AppException.h"
#include "printing/RecordedItem.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QIODevice;

namespace kovrin {

class ReportCanvas;

// A report recording or snapshot file could not be read or written; the message names the file
// (and the line, for a damaged file).
class ERecordingException : public AppException
{
public:
    using AppException::AppException;

    // A report's output (a PDF, a web page) could not be written to `fileName`, for `why`.
    static ERecordingException CannotWriteOutput(const QString &fileName, const QString &why);
};

// The pages of a report as drawn, in memory or in a file ("Kovrin.RPT"); a saved recording is a
// snapshot (".ndr"). Pages are streamed to the file as they are drawn and only the offset of
// each page is kept, so memory does not grow with the page count.
//
// The format is UTF-8 text, one item a line, fields separated by one tab, lines ending in "\n":
//
//   KOVRIN-REPORT<TAB>1                          first line: magic and format version
//   P<TAB>n                                      page n begins (n counts from 1, in order)
//   T<TAB>font<TAB>size<TAB>style<TAB>x<TAB>y<TAB>align<TAB>text
//                                                a text: font name, size in points, style N, B,
//                                                I or BI, x and baseline y, align L (x is the
//                                                left end), R (the right end) or C (the centre)
//   L<TAB>x1<TAB>y1<TAB>x2<TAB>y2<TAB>width      a line
//   B<TAB>x1<TAB>y1<TAB>x2<TAB>y2<TAB>width<TAB>radius
//                                                a box outline (radius 0: square corners)
//   F<TAB>x1<TAB>y1<TAB>x2<TAB>y2<TAB>rrggbb     a filled bar, colour in hexadecimal
//   E<TAB>count                                  end mark: the number of pages; the last line
//
// Positions, sizes and widths are in inches (font sizes in points) from the sheet's top-left
// corner, written as the shortest decimal that reads back to the same number. In font names
// and texts a backslash, tab, line feed and carriage return are written as \\, \t, \n and \r.
//
// Reading (Replay, PageItems, Save) moves the recording's file position, so one recording is
// used by one thread at a time.
class ReportRecording
{
public:
    static constexpr const char *kMagic = "KOVRIN-REPORT";
    static constexpr int kVersion = 1;

    // An empty recording in memory.
    ReportRecording();
    ~ReportRecording();
    ReportRecording(const ReportRecording &) = delete;
    ReportRecording &operator=(const ReportRecording &) = delete;

    // An empty recording streamed into `fileName`, which is created anew.
    static std::unique_ptr<ReportRecording> CreateFile(const QString &fileName);
    // A finished recording or snapshot read from `fileName`, for drawing any of its pages. Opening
    // reads the file once to find its pages and checks its structure (header, page marks, end
    // mark, the kind of every line): a foreign, cut or misordered file throws ERecordingException
    // naming the file and line. The items of a page are checked when the page is read
    // (PageItems, Replay), which throws the same way for a damaged one.
    static std::unique_ptr<ReportRecording> Open(const QString &fileName);
    // Draws every page of the snapshot `fileName` onto `canvas` (a new page of it for each) and
    // finishes it, in one pass: each line is read, checked and drawn as it comes. A damaged line
    // throws as Open does, with the pages before it already drawn: the caller drops the output.
    static void ReplaySnapshot(const QString &fileName, ReportCanvas &canvas);

    // The file being recorded into or read; empty for a recording in memory.
    QString FileName() const { return m_fileName; }
    int PageCount() const { return static_cast<int>(m_pageOffsets.size()); }
    bool IsFinished() const { return m_finished; }

    // Writes the whole recording, end mark included, to `fileName` as a snapshot.
    void Save(const QString &fileName) const;

    // The items of page `page` (from 1) in drawing order; a damaged line of an opened snapshot
    // throws ERecordingException naming the file and line.
    std::vector<RecordedItem> PageItems(int page) const;
    // Draws page `page` (from 1) onto the current page of `canvas`.
    void Replay(int page, ReportCanvas &canvas) const;
    // Draws every page onto `canvas`, a new page of it for each, and finishes it.
    void ReplayAll(ReportCanvas &canvas) const;

    // Recording (used by RecordingCanvas): a page begins, an item is added to the last page,
    // the recording ends. Adding after the end, or an item that
    // IsRecordable refuses, throws.
    void AddPage();
    void AddItem(const RecordedItem &item);
    void Finish();

private:
    void writeLine(const QByteArray &line);
    QByteArray pageBytes(int page) const;
    [[noreturn]] void throwWriteError() const;

    QByteArray m_memory;
    std::unique_ptr<QIODevice> m_device;
    QString m_fileName;
    std::vector<qint64> m_pageOffsets;
    // For an opened snapshot: the line of each page's mark, to name a damaged line.
    std::vector<qint64> m_pageLines;
    qint64 m_size = 0;     // bytes written or read so far
    qint64 m_itemsEnd = 0; // where the end mark begins, once finished
    bool m_finished = false;
};

} // namespace kovrin
