#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <initializer_list>

namespace kovrin::test {

// Record images that tell themselves apart: every byte of the image holds `fill`.
inline QByteArray recordImage(int fill, int recSize = 32)
{
    return QByteArray(recSize, char(fill));
}

// The bytes of a record file holding one image per entry, in order.
inline QByteArray recordImages(std::initializer_list<int> fills, int recSize = 32)
{
    QByteArray bytes;
    for (int fill : fills)
        bytes += recordImage(fill, recSize);
    return bytes;
}

inline bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The whole file as it is on disk; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace kovrin::test
