/*
 * Checks two startup decisions on their own: whether the screen is too small for the program to
 * run, and which existing .PE22 file, if any, the command line names.
 */
#include "shell/Startup.h"
#include "support/RecordFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kovrin;
using namespace kovrin::test;

// The screen is refused only when the width is below 1024 and the height is below 768 at once:
// 1023x767 is refused, but 1024x767 and 1000x800 are accepted.
TEST(Startup, ScreenIsRefusedOnlyWhenBelowBothBounds)
{
    struct Case
    {
        int width, height;
        bool refused;
    };
    const Case cases[] = {
        {1280, 720, false}, {1000, 800, false}, {800, 600, true}, {1024, 767, false}, {1023, 767, true}};
    for (const Case &c : cases)
        EXPECT_EQ(ScreenTooSmall(c.width, c.height), c.refused) << c.width << "x" << c.height;
}

TEST(Startup, CommandLineFileIsTheJoinedArgumentsWhenAnExistingPE22)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("My Files")));
    const QString spaced = dir.filePath(QStringLiteral("My Files/Acme Stores.PE22"));
    WriteWholeFile(spaced, QByteArray(1528, '\0'));
    WriteWholeFile(dir.filePath(QStringLiteral("lower.pe22")), QByteArray(1528, '\0'));

    // An unquoted path with a blank arrives as two arguments and is joined again.
    const QStringList halves = spaced.split(u' ');
    EXPECT_EQ(StartupFile(halves, QStringLiteral("/")), spaced);
    // The second argument is the working folder against which a relative name is resolved. The
    // empty last argument adds nothing to the joined name.
    EXPECT_EQ(StartupFile({QStringLiteral("Acme Stores.PE22"), QString()}, dir.filePath(QStringLiteral("My Files"))),
              spaced)
        << "relative names come from the working folder; trailing blanks are trimmed";
    EXPECT_EQ(StartupFile({dir.filePath(QStringLiteral("lower.pe22"))}, QStringLiteral("/")), std::nullopt)
        << "the extension is compared with its letter case";
    EXPECT_EQ(StartupFile({dir.filePath(QStringLiteral("missing.PE22"))}, QStringLiteral("/")), std::nullopt);
    // With no arguments at all, no file is chosen.
    EXPECT_EQ(StartupFile({}, QStringLiteral("/")), std::nullopt);
}
