/*
 * Reads or writes a whole file, and reports a failed open or a short write as a test failure that
 * names the path.
 */
#include "support/TestFiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kovrin::test {

QByteArray ReadWholeFile(const QString &path)
{
    QFile file(path);
    // gtest's ASSERT_* cannot be used in a function that returns a value, so a failed open only
    // records the failure, and the read then gives an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString() << ": " << file.errorString().toStdString();
    return file.readAll();
}

void WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        << path.toStdString() << ": " << file.errorString().toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

} // namespace kovrin::test
