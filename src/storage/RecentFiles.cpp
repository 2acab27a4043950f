/*
 * Keeps the Count most recent file names in memory, read from and written back to Settings, with
 * empty strings as free slots.
 */
#include "storage/RecentFiles.h"

#include "helpers/TextHelpers.h"
#include "storage/Settings.h"

namespace kovrin {

RecentFiles::RecentFiles()
{
    for (int i = 0; i < Count; ++i)
        m_entries << QString();
}

void RecentFiles::load(const Settings &settings)
{
    // When nothing is stored, the Count empty slots of a new object are used.
    m_entries = settings.hasRecentFiles() ? settings.recentFiles(Count) : RecentFiles().m_entries;
}

void RecentFiles::save(Settings &settings) const
{
    settings.setRecentFiles(m_entries);
}

void RecentFiles::add(const QString &name)
{
    // For example, adding "b" to [a, b, c, …] removes b, pads or trims the list to nine, then puts
    // b first: [b, a, c, …].
    m_entries.removeAll(name);
    while (m_entries.size() > Count - 1)
        m_entries.removeLast();
    while (m_entries.size() < Count - 1)
        m_entries.append(QString());
    m_entries.prepend(name);
}

QString RecentFiles::menuCaption(int index, const QString &entry)
{
    return u'&' + QString::number(index) + u' ' + DoubleAmpersands(entry);
}

} // namespace kovrin
