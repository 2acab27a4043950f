/*
 * Converts one last-year payer file and its payee file into this year's pair in the data folder.
 * TransferData reads both whole files and checks the payer image. It converts the payer record and
 * each whole payee record through PriorYearRecords, then writes the payer file and the payee file
 * in that order. Folder paths are held with a trailing slash so that names can be appended
 * directly, and file-level failures become ETransferException.
 */
#include "shell/PriorYearTransfer.h"

#include "helpers/AppException.h"
#include "helpers/AppInfo.h"
#include "shell/PriorYearRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kovrin {

namespace {

const QString kPriorPayerExtension = QStringLiteral(".PR21");
const QString kPriorPayeeExtension = QStringLiteral(".PE21");

QString withTrailingSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString changeExtension(const QString &name, const QString &extension)
{
    // The last dot marks the extension: "ACME.PR21" keeps "ACME" and "A.B.PR21" keeps "A.B", while
    // a name without a dot keeps all of itself before the new extension is appended.
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot < 0 ? name : name.left(dot)) + extension;
}

// The file of that name in `folder`; if it is not there as spelled, an entry that differs only in
// letter case (files copied from a system that ignores case).
QString findIgnoringCase(const QString &folder, const QString &name)
{
    // Tries the exact spelling first; when no listed file matches either way, the exact path is
    // returned, so the read that follows fails with the system's reason.
    if (QFileInfo::exists(folder + name))
        return folder + name;
    const QStringList entries = QDir(folder).entryList(QDir::Files);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + entry;
    }
    return folder + name;
}

QByteArray readWhole(const QString &path, const QString &what)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ETransferException(QStringLiteral("The %1 \"%2\" cannot be read.\n%3")
                                     .arg(what, QDir::toNativeSeparators(path), file.errorString()));
    }
    QByteArray bytes = file.readAll();
    // Checked after readAll as well as after open, so that a read error part-way through is not
    // taken for a short file.
    if (file.error() != QFileDevice::NoError) {
        throw ETransferException(QStringLiteral("The %1 \"%2\" cannot be read.\n%3")
                                     .arg(what, QDir::toNativeSeparators(path), file.errorString()));
    }
    return bytes;
}

void writeWhole(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and renames it over the target only on commit, so a
    // failing step leaves the earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw ETransferException(QStringLiteral("The file \"%1\" cannot be written.\n%2")
                                     .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
}

template <typename Record>
Record recordAt(const QByteArray &bytes, qsizetype index)
{
    Record record;
    // The caller bounds index by the count of whole records, so the RecordSize bytes starting at
    // index * RecordSize lie inside the buffer.
    record.assign(std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()) + index * Record::RecordSize,
                            std::size_t(Record::RecordSize)));
    return record;
}

template <typename Record>
void append(QByteArray &out, const Record &record)
{
    out.append(reinterpret_cast<const char *>(record.bytes().data()), Record::RecordSize);
}

} // namespace

PriorYearTransfer::PriorYearTransfer(QString priorFolder, QString dataFolder)
    : m_priorFolder(withTrailingSlash(std::move(priorFolder)))
    , m_dataFolder(withTrailingSlash(std::move(dataFolder)))
{}

QStringList PriorYearTransfer::priorPayerFiles() const
{
    QStringList names;
    const QStringList entries =
        QDir(m_priorFolder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &entry : entries) {
        if (entry.endsWith(kPriorPayerExtension, Qt::CaseInsensitive))
            names << entry;
    }
    return names;
}

bool PriorYearTransfer::alreadyTransferred(const QString &priorPayerName) const
{
    return QFileInfo::exists(currentPayerPath(priorPayerName));
}

QString PriorYearTransfer::currentPayerPath(const QString &priorPayerName) const
{
    return m_dataFolder + changeExtension(priorPayerName, kPayerExtension);
}

QString PriorYearTransfer::currentPayeePath(const QString &priorPayerName) const
{
    return m_dataFolder + changeExtension(priorPayerName, kPayeeExtension);
}

bool PriorYearTransfer::TransferData(const QString &priorPayerName, bool noOverwrite) const
{
    // Checked before any read, so a skipped pair costs no file access and throws nothing.
    if (noOverwrite && alreadyTransferred(priorPayerName))
        return false;

    const QByteArray priorPayer = readWhole(m_priorFolder + priorPayerName, QStringLiteral("2021 payer file"));
    const QByteArray priorPayees =
        readWhole(findIgnoringCase(m_priorFolder, changeExtension(priorPayerName, kPriorPayeeExtension)),
                  QStringLiteral("2021 payee file"));

    // Record 1 of the payer file. A file without a whole record is damaged: converting it would
    // write an empty payer, over a good one when overwriting was asked for.
    if (priorPayer.size() < TPriorPayerRecord::RecordSize) {
        throw ETransferException(
            QStringLiteral("The 2021 payer file \"%1\" is damaged: it does not hold a whole payer record.")
                .arg(QDir::toNativeSeparators(m_priorFolder + priorPayerName)));
    }
    TPriorPayerRecord payer;
    payer.assign(
        std::span(reinterpret_cast<const std::uint8_t *>(priorPayer.constData()), std::size_t(priorPayer.size())));
    QByteArray payerOut;
    append(payerOut, ConvertPriorPayer(payer));

    // Whole records only: a trailing fragment is not a payee.
    QByteArray payeesOut;
    // Integer division drops a trailing fragment: 3100 bytes hold two records of 1528, and the
    // last 44 bytes are ignored.
    const qsizetype count = priorPayees.size() / TPriorPayeeRecord::RecordSize;
    payeesOut.reserve(count * TPayeeRecord::RecordSize);
    for (qsizetype i = 0; i < count; ++i)
        append(payeesOut, ConvertPriorPayee(recordAt<TPriorPayeeRecord>(priorPayees, i), int(i + 1)));

    writeWhole(currentPayerPath(priorPayerName), payerOut);
    writeWhole(currentPayeePath(priorPayerName), payeesOut);
    return true;
}

} // namespace kovrin
