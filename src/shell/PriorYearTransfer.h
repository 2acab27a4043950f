#pragma once

#include <QString>
#include <QStringList>

namespace kovrin {

// Carries last year's payer files forward into this year's format.
class PriorYearTransfer
{
public:
    // `priorFolder` holds the 2021 pairs; `dataFolder` receives the 2022 pairs.
    PriorYearTransfer(QString priorFolder, QString dataFolder);

    // The ".PR21" file names (name and extension, no folder) in the prior-year folder, in the
    // order the directory lists them. The extension matches in any letter case, as on the system
    // the files come from.
    QStringList priorPayerFiles() const;

    // True when the 2022 payer file of that ".PR21" name exists already in the data folder.
    bool alreadyTransferred(const QString &priorPayerName) const;

    // Converts one pair; `priorPayerName` is a ".PR21" file name. Returns false, writing nothing,
    // when the 2022 pair exists and `noOverwrite` is set. Both old files are read before anything
    // is written, so a missing or unreadable ".PE21" leaves no half pair behind; such a failure,
    // or one while writing, throws ETransferException with the system's reason; so does a ".PR21"
    // without a whole payer record (an empty or cut file), naming it.
    bool TransferData(const QString &priorPayerName, bool noOverwrite) const;

    // The folder path with a trailing separator.
    const QString &priorFolder() const { return m_priorFolder; }

private:
    QString currentPayerPath(const QString &priorPayerName) const;
    QString currentPayeePath(const QString &priorPayerName) const;

    QString m_priorFolder;
    QString m_dataFolder;
};

} // namespace kovrin
