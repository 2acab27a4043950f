/*
 * Tests the message and prompt helpers against a ScriptedUser. The ScriptedUser records every
 * message box, busy message and folder prompt shown while it lives, and it hands back answers
 * queued on it beforehand. Each test builds its own ScriptedUser first, so the helpers called
 * afterwards are recorded by it. The recorded items are then read back in the order they were
 * shown.
 */
#include "helpers/Interaction.h"

#include "helpers/AppInfo.h"
#include "helpers/UserInterface.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

namespace kovrin {
namespace {

using test::ScriptedUser;

TEST(Interaction, TildeStartsANewLine)
{
    ScriptedUser user;

    // The tilde in the text becomes a line break. The caption and flags are passed through for the
    // checks below.
    ShowMessageBox(QStringLiteral("The file could not be opened.~Check the folder."), kAppTitle, MsgFlags::Error);
    ASSERT_EQ(user.messages().size(), 1);
    const auto &shown = user.messages().first();
    EXPECT_EQ(shown.text, QStringLiteral("The file could not be opened.\nCheck the folder."));
    // Splitting on the newline gives exactly two parts, so exactly one break was inserted.
    EXPECT_EQ(shown.text.split(u'\n').size(), 2);
    EXPECT_EQ(shown.caption, QStringLiteral("Kovrin 2022"));
    // MsgFlags::Error reaches the recorder as the plain value 16.
    EXPECT_EQ(shown.flags, 16);
}

TEST(Interaction, CaptionAndAnswer)
{
    ScriptedUser user;

    // The queued answer is used by the next message only; the two messages after it fall back to
    // their default buttons.
    user.answerNextMessage(MsgResult::Yes);
    EXPECT_EQ(ShowMessageBox(QStringLiteral("Delete this payee?"), QStringLiteral("Confirm"),
                             MsgFlags::YesNoWarningNoDefault),
              MsgResult::Yes);
    // Unanswered, the default button is pressed: No for 308, Cancel for 289.
    EXPECT_EQ(ShowMessageBox(QStringLiteral("Again?"), QString(), MsgFlags::YesNoWarningNoDefault), MsgResult::No);
    // A caption of only blanks counts as no caption, so it is replaced just like the empty one
    // before it.
    EXPECT_EQ(ShowMessageBox(QStringLiteral("Go on?"), QStringLiteral("  "), MsgFlags::OkCancelQuestionCancelDefault),
              MsgResult::Cancel);

    ASSERT_EQ(user.messages().size(), 3);
    EXPECT_EQ(user.messages()[0].caption, QStringLiteral("Confirm"));
    EXPECT_EQ(user.messages()[1].caption, kAppTitle); // a blank caption is the application title
    EXPECT_EQ(user.messages()[2].caption, kAppTitle);
}

TEST(Interaction, ErrorDisplayKeepsTildesAndEndsAnOpenSentence)
{
    ScriptedUser user;

    struct Case
    {
        QString message, shown;
    };
    const Case cases[] = {
        {QStringLiteral("Saving ~/payers failed"), QStringLiteral("Saving ~/payers failed.")},
        {QStringLiteral("Unable to contact server."), QStringLiteral("Unable to contact server.")},
        {QStringLiteral("Is it there?"), QStringLiteral("Is it there?.")}, // "?" sorts after "." too
        {QStringLiteral("Done!"), QStringLiteral("Done!")},
        {QStringLiteral("No such file (2)"), QStringLiteral("No such file (2)")},
    };
    for (const Case &c : cases)
        ShowError(c.message);
    ASSERT_EQ(user.messages().size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(user.messages()[i].text, cases[i].shown) << i;
        EXPECT_EQ(user.messages()[i].caption, kAppTitle);
        EXPECT_EQ(user.messages()[i].flags, MsgFlags::Error);
    }
}

TEST(Interaction, BusyMessage)
{
    ScriptedUser user;

    // The busy message counts as shown from here until HideBusyMessage.
    ShowBusyMessage(kAppTitle, QStringLiteral("Copying files to /backup/"));
    EXPECT_TRUE(user.busyMessageShown());
    HideBusyMessage();
    EXPECT_FALSE(user.busyMessageShown());
    // Hiding the message does not erase its record, so the list still holds the one text that was
    // shown.
    EXPECT_EQ(user.busyMessages(), QList<QString>{QStringLiteral("Copying files to /backup/")});
}

TEST(Interaction, BrowseForFolderSetsTheFolderOnlyWhenConfirmed)
{
    ScriptedUser user;

    QString folder = QStringLiteral("/home/me");
    // std::nullopt acts as a cancelled prompt: the call returns false and leaves folder as it was.
    user.answerNextFolder(std::nullopt);
    EXPECT_FALSE(BrowseForFolder(QStringLiteral("Select the backup to folder"), folder));
    EXPECT_EQ(folder, QStringLiteral("/home/me"));

    // A confirmed choice returns true and overwrites folder with the chosen path.
    user.answerNextFolder(QStringLiteral("/media/usb"));
    EXPECT_TRUE(BrowseForFolder(QStringLiteral("Select the backup to folder"), folder));
    EXPECT_EQ(folder, QStringLiteral("/media/usb"));
}

} // namespace
} // namespace kovrin
