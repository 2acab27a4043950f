#include "storage/PayerFileReader.h"

#include "helpers/AppException.h"
#include "helpers/AppInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <optional>

namespace kovrin {

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppException(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppException(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return bytes;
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
            continue;
        }
        members << pad + jsonString(QLatin1StringView(field.name)) + QStringLiteral(": ") + value;
    }
    return QStringLiteral("{\n") + members.join(QStringLiteral(",\n")) + u'\n' + QString(indent, u' ') + u'}';
}

} // namespace

PayerFileContents ReadPayerFilePair(const QString &payeeFile)
{
    const QFileInfo info(payeeFile);
    const QString payerFile = info.path() + u'/' + info.completeBaseName() + kPayerExtension;

    const QByteArray payer = readFile(payerFile);
    if (payer.size() != TPayerRecord::RecordSize)
        throw AppException(QStringLiteral("%1 is damaged: %2 bytes where one 448-byte payer record belongs")
                               .arg(payerFile)
                               .arg(payer.size()));
    const QByteArray payees = readFile(payeeFile);
    if (payees.isEmpty() || payees.size() % TPayeeRecord::RecordSize != 0)
        throw AppException(QStringLiteral("%1 is damaged: %2 bytes is not a whole number of 1528-byte payee records")
                               .arg(payeeFile)
                               .arg(payees.size()));

    PayerFileContents contents;
    contents.payer.assign(
        std::span(reinterpret_cast<const std::uint8_t *>(payer.constData()), std::size_t(payer.size())));
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(payees.constData());
    for (qsizetype at = 0; at < payees.size(); at += TPayeeRecord::RecordSize) {
        TPayeeRecord record;
        record.assign(std::span(bytes + at, std::size_t(TPayeeRecord::RecordSize)));
        contents.payees.push_back(record);
    }
    return contents;
}

QString PayerToJson(const TPayerRecord &payer, int indent)
{
    return recordToJson(payer, PayerFields(), indent, std::optional(PayerField::Password));
}

QString PayeeToJson(const TPayeeRecord &payee, int indent)
{
    return recordToJson(payee, PayeeFields(), indent, std::optional<PayeeField>());
}

} // namespace kovrin
