/*
 * Reads total and available memory from /proc/meminfo and formats them for display; a value that
 * cannot be read leaves its field at 0.
 */
#include "shell/SystemMemory.h"

#include <QFile>
#include <QRegularExpression>

namespace kovrin {

namespace {

// A "Name:   12345 kB" line of /proc/meminfo, in bytes; 0 when absent.
std::uint64_t meminfoValue(const QByteArray &meminfo, const char *name)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB$").arg(QLatin1StringView(name)),
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(QString::fromLatin1(meminfo));
    // The line "MemTotal:  16318196 kB" gives 16318196 × 1024 bytes; the multiline option lets ^
    // and $ match at each line rather than only at the ends of the whole text.
    return match.hasMatch() ? match.captured(1).toULongLong() * 1024 : 0;
}

QString withThousands(std::uint64_t value)
{
    QString digits = QString::number(value);
    // Inserts a comma every three digits from the right: "16318196" becomes "16318,196" and then
    // "16,318,196"; once the position reaches 0 or below the loop stops, so no leading comma
    // appears.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

} // namespace

SystemMemory SystemMemory::Read()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    SystemMemory memory;
    if (!file.open(QIODevice::ReadOnly))
        return memory;
    const QByteArray meminfo = file.readAll();
    memory.totalBytes = meminfoValue(meminfo, "MemTotal");
    const std::uint64_t available = meminfoValue(meminfo, "MemAvailable");
    // The used share is the total minus the available amount: a total of 1000 with 630 available
    // gives 37, and an available figure above the total leaves 0.
    if (memory.totalBytes > 0 && available <= memory.totalBytes)
        memory.loadPercent = int((memory.totalBytes - available) * 100 / memory.totalBytes);
    return memory;
}

QString SystemMemory::physicalText() const
{
    return withThousands(totalBytes / 1024) + QStringLiteral(" KB");
}

QString SystemMemory::loadText() const
{
    return QStringLiteral("%1 %").arg(loadPercent);
}

} // namespace kovrin
