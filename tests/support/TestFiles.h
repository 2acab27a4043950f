#pragma once

#include <QByteArray>
#include <QString>

namespace kovrin::test {

// The one helper of the tests for whole files. A file that cannot be read or written fails the
// test that asked; a file that cannot be read reads as empty.
QByteArray ReadWholeFile(const QString &path);
void WriteWholeFile(const QString &path, const QByteArray &bytes);

} // namespace kovrin::test
