/*
 * Turns a CSV file's bytes into rows of fields. decode picks the text encoding and guessDelimiter
 * reads the header row. CsvReader then walks the decoded text with a cursor and a line counter;
 * its constructor takes the header before any Next call. ReadCsv drains a reader into a table, and
 * CsvLine writes the other way, quoting a field whenever the reader would not otherwise get it
 * back unchanged.
 */
#include "exchange/CsvTable.h"

#include <QStringDecoder>

#include <array>

namespace kovrin {

namespace {

// The file's text: UTF-8 (a byte-order mark dropped) when the bytes are valid UTF-8, otherwise
// Windows-1252, the encoding spreadsheets on Windows save "CSV" in.
QString decode(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // Any invalid sequence anywhere sends the whole text to the fallback below, not only the bad
    // part.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1252("windows-1252");
    if (windows1252.isValid())
        return windows1252.decode(bytes);
    return QString::fromLatin1(bytes);
}

// The delimiter the header row (the text up to the first line break outside quotes) uses most.
QChar guessDelimiter(const QString &text)
{
    std::array<int, 3> counts{};
    const std::array<QChar, 3> candidates{u',', u';', u'\t'};
    bool quoted = false;
    // A "" pair toggles quoted twice and so leaves it as it was, and a line break inside quotes
    // does not end the header.
    for (const QChar ch : text) {
        if (ch == u'"')
            quoted = !quoted;
        else if (!quoted && (ch == u'\n' || ch == u'\r'))
            break;
        else if (!quoted) {
            for (std::size_t i = 0; i < candidates.size(); ++i)
                counts[i] += ch == candidates[i] ? 1 : 0;
        }
    }
    std::size_t best = 0;
    // The strict > keeps the earlier candidate on a tie, and with no candidate at all the comma
    // wins: a;b,c ties one to one and gives ','.
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        if (counts[i] > counts[best])
            best = i;
    }
    return candidates[best];
}

bool isEmptyRow(const QStringList &fields)
{
    return std::all_of(fields.begin(), fields.end(), [](const QString &field) { return field.trimmed().isEmpty(); });
}

} // namespace

CsvReader::CsvReader(QByteArrayView bytes)
    : m_text(decode(bytes))
    , m_delimiter(guessDelimiter(m_text))
{
    // The header is read with NextRow, so even a blank first line becomes the header and is never
    // returned by Next; empty text leaves the header empty.
    if (const auto header = NextRow())
        m_header = header->fields;
}

std::optional<CsvRow> CsvReader::Next()
{
    while (auto row = NextRow()) {
        if (!isEmptyRow(row->fields))
            return row;
    }
    return std::nullopt;
}

std::optional<CsvRow> CsvReader::NextRow()
{
    // A text that ends in a line break yields no trailing empty row.
    if (m_at >= m_text.size())
        return std::nullopt;
    CsvRow row{m_line, {}};
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    const auto endField = [&] {
        row.fields.append(wasQuoted ? field : field.trimmed());
        field.clear();
        wasQuoted = false;
    };
    while (m_at < m_text.size()) {
        const QChar ch = m_text[m_at++];
        if (quoted) {
            if (ch == u'"' && m_at < m_text.size() && m_text[m_at] == u'"') {
                field += u'"';
                ++m_at;
            } else if (ch == u'"') {
                quoted = false;
            } else {
                // Only LF counts here, so a CR LF inside quotes adds one line.
                m_line += ch == u'\n' ? 1 : 0;
                field += ch;
            }
        } else if (ch == u'"' && field.trimmed().isEmpty()) {
            quoted = true;
            wasQuoted = true;
            field.clear();
        } else if (ch == m_delimiter) {
            endField();
        } else if (ch == u'\r' || ch == u'\n') {
            if (ch == u'\r' && m_at < m_text.size() && m_text[m_at] == u'\n')
                ++m_at;
            ++m_line;
            endField();
            return row;
        } else if (!wasQuoted) {
            field += ch;
        }
    }
    endField();
    return row;
}

CsvTable ReadCsv(QByteArrayView bytes)
{
    CsvReader reader(bytes);
    CsvTable table{reader.Delimiter(), reader.Header(), {}};
    while (auto row = reader.Next())
        table.rows.push_back(std::move(*row));
    return table;
}

QByteArray CsvLine(const QStringList &fields, QChar delimiter)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString &field = fields[i];
        if (i > 0)
            line += delimiter;
        // Blanks at either end force quotes because the reader trims unquoted fields; the field
        // say "hi" is written as "say ""hi""" inside outer quotes.
        const bool quote = field.contains(delimiter) || field.contains(u'"') || field.contains(u'\n')
            || field.contains(u'\r') || field != field.trimmed();
        if (quote)
            line += u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
        else
            line += field;
    }
    return line.toUtf8() + "\r\n";
}

} // namespace kovrin
