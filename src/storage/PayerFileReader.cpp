/*
 * Reads a payer file and the payee file beside it through QFile, turning fixed-size byte records
 * into TPayerRecord and TPayeeRecord objects, and writes records out as indented JSON. The
 * constructor checks both file sizes before it reads any record. NextPayee and ReadPayee share the
 * payee file's position and the m_read counter, so a seek also changes where reading in file order
 * goes on. NameOrder reads each payee once to build a sorted index, and PayeeNameWalk follows that
 * index, rereading each record when it is needed.
 */
#include "storage/PayerFileReader.h"

#include "helpers/AppException.h"
#include "helpers/AppInfo.h"
#include "helpers/FileHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <optional>

namespace kovrin {

namespace {

// Far beyond the 10,000 payees the program keeps: a larger file is not a payer file.
constexpr qint64 kMostPayeesRead = 100'000;

// Opens `file` for reading and checks that it is `recordSize` bytes times a count in
// [`least`, `most`]; returns the count. Only a regular file is opened: a device or a pipe would
// never end (/dev/zero) or never begin (a FIFO).
qint64 openRecords(QFile &file, int recordSize, qint64 least, qint64 most, const char *what)
{
    // A missing file passes these checks, so that file.open reports why it cannot be opened.
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile())
        throw AppException(QStringLiteral("cannot open %1: it is not a regular file").arg(file.fileName()));
    // The size is checked before opening, so a huge file is refused without being read; for
    // example, with 1528-byte records a file of 152,801,528 bytes holds 100,001 records and is
    // refused.
    if (info.exists() && info.size() / recordSize > most)
        throw AppException(QStringLiteral("%1 is not a payer file: %2 bytes is far more than any holds")
                               .arg(file.fileName())
                               .arg(info.size()));
    if (!file.open(QIODevice::ReadOnly))
        throw AppException(QStringLiteral("cannot open %1: %2").arg(file.fileName(), file.errorString()));
    // The checks run again on the opened file: a part record at the end, too few records or too
    // many all count as damage, and `what` completes the message.
    const qint64 size = file.size();
    if (size % recordSize != 0 || size / recordSize < least || size / recordSize > most)
        throw AppException(
            QStringLiteral("%1 is damaged: %2 bytes %3").arg(file.fileName()).arg(size).arg(QLatin1StringView(what)));
    return size / recordSize;
}

// A short read, at the end of the file or on an error, throws rather than passing a partly filled
// buffer to assign.
template <typename Record>
void readRecord(QFile &file, Record &record)
{
    char bytes[Record::RecordSize];
    if (file.read(bytes, Record::RecordSize) != Record::RecordSize)
        throw AppException(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
    record.assign(std::span(reinterpret_cast<const std::uint8_t *>(bytes), std::size_t(Record::RecordSize)));
}

QString jsonString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar ch : text) {
        switch (ch.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (ch.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(int(ch.unicode()), 4, 16, QChar(u'0'));
            else
                out += ch;
        }
    }
    return out + u'"';
}

// The position in the field table is used as the Field value, so the table and the Field enum must
// list fields in the same order. Members go one per line, indented two spaces past `indent`; the
// closing brace sits at `indent`.
template <typename Record, typename Field>
QString recordToJson(const Record &record, std::span<const FieldDef> fields, int indent, std::optional<Field> secret)
{
    const QString pad(indent + 2, u' ');
    QStringList members;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDef &field = fields[i];
        const Field f = Field(int(i));
        QString value;
        switch (field.type) {
        case FieldType::Text:
            // The secret field shows asterisks only when it is set, so an empty password stays an
            // empty string.
            value = jsonString(f == secret && !record.text(f).isEmpty() ? QStringLiteral("********") : record.text(f));
            break;
        case FieldType::Flag:
            value = record.flag(f) ? QStringLiteral("true") : QStringLiteral("false");
            break;
        case FieldType::Int32:
            value = QString::number(record.integer(f));
            break;
        case FieldType::Amount:
            value = QString::number(record.amount(f), 'g', QLocale::FloatingPointShortest);
            break;
        case FieldType::Reserved:
            // The member is skipped entirely, so no line and no comma is added for it.
            continue;
        }
        members << pad + jsonString(QLatin1StringView(field.name)) + QStringLiteral(": ") + value;
    }
    return QStringLiteral("{\n") + members.join(QStringLiteral(",\n")) + u'\n' + QString(indent, u' ') + u'}';
}

} // namespace

PayerFileReader::PayerFileReader(const QString &payeeFile)
    : m_payees(payeeFile)
{
    QFile payer(PayerFileBeside(payeeFile));
    // The payer file must hold exactly one record; it closes when `payer` goes out of scope, so
    // only the payee file stays open.
    openRecords(payer, TPayerRecord::RecordSize, 1, 1, "where one 448-byte payer record belongs");
    readRecord(payer, m_payer);
    m_payeeCount = int(openRecords(m_payees, TPayeeRecord::RecordSize, 1, kMostPayeesRead,
                                   "is not a whole number of 1528-byte payee records"));
}

bool PayerFileReader::NextPayee(TPayeeRecord &payee)
{
    // Stopping at the count, not at the end of the file, keeps NextPayee in step with ReadPayee.
    if (m_read == m_payeeCount)
        return false;
    readRecord(m_payees, payee);
    ++m_read;
    return true;
}

void PayerFileReader::ReadPayee(int recordIndex, TPayeeRecord &payee)
{
    // The cast to qint64 keeps the offset from overflowing int. For example, ReadPayee(4) leaves
    // m_read at 5, so the next NextPayee reads record 5.
    if (!m_payees.seek(qint64(recordIndex) * TPayeeRecord::RecordSize))
        throw AppException(QStringLiteral("cannot read %1: %2").arg(m_payees.fileName(), m_payees.errorString()));
    readRecord(m_payees, payee);
    m_read = recordIndex + 1;
}

TPayeeIndex PayerFileReader::NameOrder()
{
    TPayeeIndex index;
    index.reserve(std::size_t(m_payeeCount));
    TPayeeRecord payee;
    for (int i = 0; i < m_payeeCount; ++i) {
        // Reading by index moves the shared position, so after NameOrder NextPayee returns false
        // until ReadPayee seeks back.
        ReadPayee(i, payee);
        index.push_back({PayeeDisplayName(payee), i});
    }
    SortPayeeIndex(index);
    return index;
}

const TPayeeRecord *PayeeNameWalk::Next()
{
    if (m_next == m_index.size())
        return nullptr;
    // Each step also moves the reader's NextPayee position; m_payee is reused, which is why the
    // returned pointer lasts only until the next call.
    m_reader.ReadPayee(m_index[m_next++].RecordIndex, m_payee);
    return &m_payee;
}

QString PayerToJson(const TPayerRecord &payer, int indent)
{
    // Only the payer's password is masked; payee records have no secret field.
    return recordToJson(payer, PayerFields(), indent, std::optional(PayerField::Password));
}

QString PayeeToJson(const TPayeeRecord &payee, int indent)
{
    return recordToJson(payee, PayeeFields(), indent, std::optional<PayeeField>());
}

} // namespace kovrin
