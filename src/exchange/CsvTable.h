#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kovrin {

// A CSV file as read: its header row and its data rows, each with the line it starts on. Reads
// what spreadsheets and accounting programs write: comma, semicolon or tab between fields (the
// one the header row uses most), fields in double quotes with "" for a quote and line breaks
// inside, CR LF or LF line ends, UTF-8 with or without a byte-order mark, or Windows-1252 when
// the bytes are not UTF-8.
struct CsvRow
{
    int line = 0; // 1-based line of the file the row starts on
    QStringList fields;
};

struct CsvTable
{
    QChar delimiter = u',';
    QStringList header;
    std::vector<CsvRow> rows; // rows with no character in any field are left out
};

CsvTable ReadCsv(QByteArrayView bytes);

// Reads the rows one at a time, for files too long to hold as a table of strings.
class CsvReader
{
public:
    explicit CsvReader(QByteArrayView bytes);

    QChar Delimiter() const { return m_delimiter; }
    const QStringList &Header() const { return m_header; }
    // The next row with a character in some field, or nothing after the last.
    std::optional<CsvRow> Next();

private:
    // The next row as written, empty ones included; nothing at the end of the text.
    std::optional<CsvRow> NextRow();

    QString m_text;
    qsizetype m_at = 0;
    int m_line = 1;
    QChar m_delimiter;
    QStringList m_header;
};

// One CSV line (with CR LF) of `fields`: a field is quoted when it holds the delimiter, a quote,
// a line break or blanks at either end.
QByteArray CsvLine(const QStringList &fields, QChar delimiter = u',');

} // namespace kovrin
