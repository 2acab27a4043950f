#pragma once

#include "support/TestFiles.h"

#include <QByteArray>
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

} // namespace kovrin::test
