#pragma once

#include "forms/PrintOffsets.h"

#include <QSettings>
#include <QStringList>

#include <optional>

namespace kovrin {

// The preferred printer and its settings, applied to every print job (pre-printed forms,
// program-generated forms, labels) just before its first page. An empty name: no saved setup.
struct PrinterSetup
{
    enum Orientation { Portrait = 0, Landscape = 1, PrinterDefault = 2 };
    // Two-sided: the vertical flip is the "Tablet" choice (short edge), the horizontal the "Book" one.
    enum Duplex { OneSided = 0, VerticalFlip = 1, HorizontalFlip = 2 };

    QString name;  // at most 60 characters
    QString paper; // paper size name, at most 40
    QString bin;   // paper source name, at most 40
    int orientation = Portrait;
    bool collate = false;
    int duplex = OneSided;
    int copies = 0;

    friend bool operator==(const PrinterSetup &, const PrinterSetup &) = default;
};

// Who sends the file to the IRS: the holder of the Transmitter Control Code, often the payer's
// bookkeeper, for electronic filing with the IRS (FIRE).
struct FireTransmitter
{
    QString tcc; // Transmitter Control Code, 5 letters or digits, issued by the IRS
    QString tin; // EIN "99-9999999" or SSN "999-99-9999"
    QString name;
    QString address;
    QString city;
    QString state;
    QString zip;
    QString contactName;
    QString contactPhone; // "999-999-9999"
    QString contactEmail;

    friend bool operator==(const FireTransmitter &, const FireTransmitter &) = default;
};

// Typed access to the program's settings: organisation "Kovrin", application "2022", one group
// per concern. Tests redirect every instance to a temporary folder with
// QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder).
class Settings
{
public:
    Settings();

    // "RecentFiles": ten values "0" to "9"; nothing when the group has never been written.
    bool hasRecentFiles() const;
    QStringList recentFiles(int count) const;
    void setRecentFiles(const QStringList &files);

    // "Backup/Path": the last backup folder, shared by Backup and Restore.
    QString backupPath() const;
    void setBackupPath(const QString &folder);

    // "WebUpdate/Server": the publisher's web server for the update check.
    QString updateServer() const;
    static const QString kDefaultUpdateServer;

    // "Offsets/<form>VO" and "<form>HO" ("F1099NECVO"): a form's print offsets; nothing when the
    // group "Offsets" has never been written. A value missing or not a number reads as 0.
    std::optional<PrintOffsets> FormOffsets(const QString &form) const;
    void SetFormOffsets(const QString &form, const PrintOffsets &offsets);

    // "Printer": Name, Paper, Bin, Orientation, Collate, Duplex, Copies. Loading into `setup`
    // changes nothing when the group has never been written; texts are cut to their lengths and
    // an orientation or duplex other than 0, 1 or 2 leaves the setting as it was.
    void LoadPrinterSetup(PrinterSetup &setup) const;
    void SavePrinterSetup(const PrinterSetup &setup);

    // "Transmitter": TCC, TIN, Name, Address, City, State, Zip, ContactName, ContactPhone,
    // ContactEmail; empty texts when the group has never been written.
    FireTransmitter Transmitter() const;
    void SetTransmitter(const FireTransmitter &transmitter);

    // "Import/Mapping": which payee column each CSV header went into at the last payee import,
    // one "header=key" line a header (exchange/PayeeImport.h reads and writes it); empty when
    // nothing was imported yet.
    QString ImportMapping() const;
    void SetImportMapping(const QString &mapping);

    QSettings &store() { return m_settings; }

private:
    QSettings m_settings;
};

} // namespace kovrin
