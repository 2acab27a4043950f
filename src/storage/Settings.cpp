/*
 * Reads and writes the program's settings through one QSettings store, in the native format for
 * the current user, under fixed organisation and application names. Each concern sits under its
 * own group, and keys are built as "Group/Key" strings from the constants below. Every setter
 * writes its values and then syncs at once, so other Settings instances and a later run see them.
 * Readers that depend on a whole group first check the top-level group list, so a group that was
 * never written yields nothing, or leaves the caller's value as it was, rather than giving
 * defaults.
 */
#include "storage/Settings.h"

#include <utility>

namespace kovrin {

namespace {
const QString kRecentFilesGroup = QStringLiteral("RecentFiles");
const QString kBackupPathKey = QStringLiteral("Backup/Path");
const QString kUpdateServerKey = QStringLiteral("WebUpdate/Server");
const QString kOffsetsGroup = QStringLiteral("Offsets");
const QString kPrinterGroup = QStringLiteral("Printer");
const QString kImportMappingKey = QStringLiteral("Import/Mapping");

double numberOr0(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0;
}
} // namespace

const QString Settings::kDefaultUpdateServer = QStringLiteral("http://update.kovrin-software.com/");

Settings::Settings()
    : m_settings(QStringLiteral("Kovrin"), QStringLiteral("2022"))
{}

bool Settings::hasRecentFiles() const
{
    return m_settings.childGroups().contains(kRecentFilesGroup);
}

// Always returns exactly count entries, one per numbered key from 0 upwards; a key never written
// gives an empty string.
QStringList Settings::recentFiles(int count) const
{
    QStringList files;
    for (int i = 0; i < count; ++i)
        files << m_settings.value(kRecentFilesGroup + u'/' + QString::number(i)).toString();
    return files;
}

void Settings::setRecentFiles(const QStringList &files)
{
    for (int i = 0; i < files.size(); ++i)
        m_settings.setValue(kRecentFilesGroup + u'/' + QString::number(i), files.at(i));
    m_settings.sync();
}

QString Settings::backupPath() const
{
    return m_settings.value(kBackupPathKey).toString();
}

void Settings::setBackupPath(const QString &folder)
{
    m_settings.setValue(kBackupPathKey, folder);
    m_settings.sync();
}

QString Settings::updateServer() const
{
    return m_settings.value(kUpdateServerKey, kDefaultUpdateServer).toString();
}

std::optional<PrintOffsets> Settings::FormOffsets(const QString &form) const
{
    if (!m_settings.childGroups().contains(kOffsetsGroup))
        return std::nullopt;
    // The form name is followed directly by HO or VO with no separator, so form "F1099NEC" reads
    // "Offsets/F1099NECHO" and "Offsets/F1099NECVO". Once any form has saved offsets the group
    // exists, and every other form then gets {0, 0} instead of nothing.
    const QString prefix = kOffsetsGroup + u'/' + form;
    return PrintOffsets{numberOr0(m_settings.value(prefix + QStringLiteral("HO"))),
                        numberOr0(m_settings.value(prefix + QStringLiteral("VO")))};
}

void Settings::SetFormOffsets(const QString &form, const PrintOffsets &offsets)
{
    const QString prefix = kOffsetsGroup + u'/' + form;
    m_settings.setValue(prefix + QStringLiteral("HO"), offsets.horizontal);
    m_settings.setValue(prefix + QStringLiteral("VO"), offsets.vertical);
    m_settings.sync();
}

void Settings::LoadPrinterSetup(PrinterSetup &setup) const
{
    if (!m_settings.childGroups().contains(kPrinterGroup))
        return;
    const auto value = [this](const char *key) { return m_settings.value(kPrinterGroup + u'/' + QLatin1String(key)); };
    setup.name = value("Name").toString().left(60);
    setup.paper = value("Paper").toString().left(40);
    setup.bin = value("Bin").toString().left(40);
    // A missing key converts to 0, which is in range and so sets Portrait; only values outside 0
    // to 2 keep the caller's setting. Duplex below works the same way.
    const int orientation = value("Orientation").toInt();
    if (orientation >= 0 && orientation <= 2)
        setup.orientation = orientation;
    setup.collate = value("Collate").toInt() != 0;
    const int duplex = value("Duplex").toInt();
    if (duplex >= 0 && duplex <= 2)
        setup.duplex = duplex;
    // Copies has no range check: a missing or non-numeric value sets 0.
    setup.copies = value("Copies").toInt();
}

void Settings::SavePrinterSetup(const PrinterSetup &setup)
{
    // Saves the same keys LoadPrinterSetup reads, with the same cuts to 60 and 40 characters.
    // Collate is stored as 1 or 0, so the loader's nonzero test restores it.
    const auto set = [this](const char *key, const QVariant &v) {
        m_settings.setValue(kPrinterGroup + u'/' + QLatin1String(key), v);
    };
    set("Name", setup.name.left(60));
    set("Paper", setup.paper.left(40));
    set("Bin", setup.bin.left(40));
    set("Orientation", setup.orientation);
    set("Collate", setup.collate ? 1 : 0);
    set("Duplex", setup.duplex);
    set("Copies", setup.copies);
    m_settings.sync();
}

namespace {

const QString kTransmitterGroup = QStringLiteral("Transmitter");

// The transmitter's fields and their keys, in one place for loading and saving.
constexpr std::pair<const char *, QString FireTransmitter::*> kTransmitterKeys[] = {
    {"TCC", &FireTransmitter::tcc},
    {"TIN", &FireTransmitter::tin},
    {"Name", &FireTransmitter::name},
    {"Address", &FireTransmitter::address},
    {"City", &FireTransmitter::city},
    {"State", &FireTransmitter::state},
    {"Zip", &FireTransmitter::zip},
    {"ContactName", &FireTransmitter::contactName},
    {"ContactPhone", &FireTransmitter::contactPhone},
    {"ContactEmail", &FireTransmitter::contactEmail},
};

} // namespace

FireTransmitter Settings::Transmitter() const
{
    FireTransmitter transmitter;
    // Each table row pairs a key with a pointer to a QString member, so this loop and the one in
    // SetTransmitter cover the same ten fields under the same keys; a new field needs only a new
    // row.
    for (const auto &[key, member] : kTransmitterKeys)
        transmitter.*member = m_settings.value(kTransmitterGroup + u'/' + QLatin1String(key)).toString();
    return transmitter;
}

void Settings::SetTransmitter(const FireTransmitter &transmitter)
{
    for (const auto &[key, member] : kTransmitterKeys)
        m_settings.setValue(kTransmitterGroup + u'/' + QLatin1String(key), transmitter.*member);
    m_settings.sync();
}

QString Settings::ImportMapping() const
{
    return m_settings.value(kImportMappingKey).toString();
}

void Settings::SetImportMapping(const QString &mapping)
{
    m_settings.setValue(kImportMappingKey, mapping);
    m_settings.sync();
}

} // namespace kovrin
