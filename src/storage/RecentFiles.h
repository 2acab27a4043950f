#pragma once

#include <QStringList>

namespace kovrin {

class Settings;

// The ten most recently closed payee files, index 0 the latest; empty texts are free slots.
// Kept in memory for the run, loaded at start and written back once at the end.
class RecentFiles
{
public:
    static constexpr int Count = 10;

    RecentFiles();

    void load(const Settings &settings);
    void save(Settings &settings) const;

    // Moves `name` to the top: every equal entry (letter case counts) goes, the rest keep their
    // order behind it.
    void add(const QString &name);

    const QStringList &entries() const { return m_entries; }
    QString entry(int index) const { return m_entries.value(index); }

    // The caption of recent-file menu item `index`: "&0 " ... "&9 " and the entry with its
    // ampersands doubled, so they show instead of becoming accelerators.
    static QString menuCaption(int index, const QString &entry);

private:
    QStringList m_entries;
};

} // namespace kovrin
