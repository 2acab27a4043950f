// main() of every test binary. The application object is the smallest the tests need:
// QCoreApplication for core tests, QGuiApplication for pictures and PDFs, QApplication for
// windows; the last two on the offscreen platform, so no display is needed.
#if defined(KOVRIN_TEST_WIDGETS)
#include <QApplication>
using TestApplication = QApplication;
#elif defined(KOVRIN_TEST_GUI)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
#if defined(KOVRIN_TEST_WIDGETS) || defined(KOVRIN_TEST_GUI)
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
#endif
    // A private runtime folder and one locale, for the test and the programs it starts.
    qputenv("XDG_RUNTIME_DIR", QByteArrayLiteral(KOVRIN_TEST_RUNTIME_DIR));
    qputenv("LC_ALL", QByteArrayLiteral("C.UTF-8"));
    TestApplication app(argc, argv);
    // Settings written by a test land in a folder of its own, never in the user's.
    QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
