/*
 * Checks the recent-files list through its public calls alone: adding paths and reading entries
 * back, saving to and loading from Settings, and building numbered menu captions.
 */
#include "storage/RecentFiles.h"
#include "storage/Settings.h"

#include <gtest/gtest.h>

using namespace kovrin;

TEST(RecentFiles, AddingMovesToTheTopKeepsTenAndComparesWithCase)
{
    RecentFiles recent;
    // Twelve adds into a list that keeps ten: F0 and F1, the oldest, fall off, so entry 0 is F11
    // and entry 9 is F2.
    for (int i = 0; i < 12; ++i)
        recent.add(QStringLiteral("/d/F%1.PE22").arg(i));
    EXPECT_EQ(recent.entries().size(), 10);
    EXPECT_EQ(recent.entry(0), QStringLiteral("/d/F11.PE22"));
    EXPECT_EQ(recent.entry(9), QStringLiteral("/d/F2.PE22"));

    // F5 is already listed, so adding it again moves it to the front instead of adding a second
    // copy; the count check below proves the old copy is gone.
    recent.add(QStringLiteral("/d/F5.PE22"));
    EXPECT_EQ(
        recent.entries().mid(0, 3),
        (QStringList{QStringLiteral("/d/F5.PE22"), QStringLiteral("/d/F11.PE22"), QStringLiteral("/d/F10.PE22")}));
    EXPECT_EQ(recent.entries().count(QStringLiteral("/d/F5.PE22")), 1);

    // f5 differs from F5 only in case, so it becomes a new front entry and pushes F5 down to index
    // 1.
    recent.add(QStringLiteral("/d/f5.PE22"));
    EXPECT_EQ(recent.entry(1), QStringLiteral("/d/F5.PE22")) << "another spelling is another entry";
}

TEST(RecentFiles, SavedListLoadsBackAndAFreshSettingsGivesTenBlanks)
{
    Settings settings;
    // Removing the key first means the load finds no saved list, whatever an earlier run left in
    // the store.
    settings.store().remove(QStringLiteral("RecentFiles"));
    RecentFiles fresh;
    fresh.load(settings);
    EXPECT_EQ(fresh.entries(), QStringList(10, QString()));

    RecentFiles recent;
    recent.add(QStringLiteral("/data/A & B.PE22"));
    recent.save(settings);
    RecentFiles loaded;
    // A new Settings object reads what the save wrote, so the list does not depend on the object
    // that stored it.
    loaded.load(Settings());
    EXPECT_EQ(loaded.entries(), recent.entries());
}

TEST(RecentFiles, MenuCaptionsNumberTheItemsAndShowAmpersandsAsThemselves)
{
    // The caption puts an ampersand before the index digit and doubles every ampersand in the
    // path.
    EXPECT_EQ(RecentFiles::menuCaption(0, QStringLiteral("/d/A & B.PE22")), QStringLiteral("&0 /d/A && B.PE22"));
    EXPECT_EQ(RecentFiles::menuCaption(9, QString()), QStringLiteral("&9 "));
}
