// The navigator bar over a real payee file: which buttons it enables, what a click does around
// the screen's hooks, its Alt shortcuts and its layout.
#include "storage/ui/RSNavigator.h"
#include "helpers/AppException.h"
#include "shell/ui/VisualStyle.h"
#include "storage/FrmDataModule.h"
#include "support/RecordFiles.h"
#include "support/ScriptedUser.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace kovrin;
using namespace kovrin::test;

namespace {

using Enabled = std::array<bool, TRSNavigator::kButtonCount>; // First, Next, Prior, Last, List, New, Delete

Enabled enabledButtons(const TRSNavigator &navigator)
{
    // Index i is cast to TButtonAction, so the array order relies on the enum values 0 to 6. The
    // hook log numbers rely on the same values, for example "before 3" is Last.
    Enabled result{};
    for (int i = 0; i < TRSNavigator::kButtonCount; ++i)
        result[i] = navigator.Button(static_cast<TButtonAction>(i))->isEnabled();
    return result;
}

std::vector<TPayeeRecord> payees(int count)
{
    // Unpadded names: record i holds "Payee i".
    std::vector<TPayeeRecord> result;
    for (int i = 1; i <= count; ++i)
        result.push_back(Business(QStringLiteral("Payee %1").arg(i)));
    return result;
}

class RSNavigatorTest : public ::testing::Test
{
protected:
    QString open(TFrmDataModule &data, int count, const QString &name = QStringLiteral("Acme"))
    {
        const QString path = m_dir.filePath(name + QStringLiteral(".PE22"));
        // With a count of 0 nothing is written, so OpenPayerFile is given a path to a file that
        // does not exist.
        if (count > 0)
            WritePayees(path, payees(count));
        data.OpenPayerFile(path);
        return path;
    }

    // Hooks that log what the screen would see.
    void watch(TRSNavigator &navigator, TFrmDataModule &data)
    {
        // The before hook logs the action number and the record current before the move. The after
        // hook also logs the name now in WorkPayee, which shows where the move landed and that the
        // record was read. The list hook logs "list", which appears between the two.
        navigator.OnBeforeAction = [this, &data](TRSNavigator &nav) {
            m_log << QStringLiteral("before %1 at %2").arg(int(nav.Action())).arg(data.RSPayee.CurrentRecord());
        };
        navigator.OnAfterAction = [this, &data](TRSNavigator &nav) {
            m_log << QStringLiteral("after %1 at %2 %3")
                         .arg(int(nav.Action()))
                         .arg(data.RSPayee.CurrentRecord())
                         .arg(data.WorkPayee.text(PayeeField::PayeeName));
        };
        navigator.OnBtnListClick = [this](TRSNavigator &) { m_log << QStringLiteral("list"); };
    }

    QTemporaryDir m_dir;
    ScriptedUser m_user;
    QStringList m_log;
};

TEST_F(RSNavigatorTest, EnablesButtonsByPositionCountLimitAndMode)
{
    // One row of expectations: payee count, current record, record limit, and whether the set is
    // opened browse-only.
    struct Case
    {
        const char *name;
        int payees;
        int current;
        int maxRec;
        bool browseOnly;
        Enabled expected;
    };
    // At record 1, First and Prior are off. At the last record, Next and Last are off. One record
    // leaves only New on. Reaching the limit (3 of 3) turns New off. Browse-only turns New and
    // Delete off, while the moves still follow the position.
    const Case cases[] = {
        {"record 1 of 3", 3, 1, 10000, false, {false, true, false, true, true, true, true}},
        {"record 2 of 3", 3, 2, 10000, false, {true, true, true, true, true, true, true}},
        {"record 3 of 3", 3, 3, 10000, false, {true, false, true, false, true, true, true}},
        {"one record", 1, 1, 10000, false, {false, false, false, false, false, true, false}},
        {"at the record limit", 3, 2, 3, false, {true, true, true, true, true, false, true}},
        {"browse-only", 3, 1, 10000, true, {false, true, false, true, true, false, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Acme.PE22"));
        WritePayees(path, payees(c.payees));
        // Both files exist: a file the first opener creates stays its own until closed.
        WritePayer(dir.filePath(QStringLiteral("Acme.PR22")), TPayerRecord{});
        TFrmDataModule owner;
        TFrmDataModule data;
        // The data module opens second, which makes it the browse-only one that the ASSERT below
        // checks.
        if (c.browseOnly)
            owner.OpenPayerFile(path); // the first opener keeps the file; the second only browses
        data.OpenPayerFile(path);
        ASSERT_TRUE(data.RSPayee.Active());
        ASSERT_EQ(data.RSPayee.BrowseOnly(), c.browseOnly);
        // The limit and the position are set after opening, and the buttons are read only when the
        // set is attached.
        data.RSPayee.SetMaxRec(c.maxRec);
        data.RSPayee.SetCurrentRecord(c.current);

        TRSNavigator navigator;
        navigator.SetRecordSet(&data.RSPayee);
        EXPECT_EQ(enabledButtons(navigator), c.expected);
    }
}

TEST_F(RSNavigatorTest, NothingIsEnabledWithoutAnOpenSetOrAutoPerform)
{
    // Value-initialised, so all seven are false.
    const Enabled none{};
    TFrmDataModule data;
    TRSNavigator navigator;
    EXPECT_EQ(enabledButtons(navigator), none);
    navigator.SetRecordSet(&data.RSPayee); // not open
    EXPECT_EQ(enabledButtons(navigator), none);

    open(data, 3);
    // The set was attached while it was closed. InitNavigator recomputes the buttons now that the
    // set is open.
    navigator.InitNavigator();
    EXPECT_NE(enabledButtons(navigator), none);
    watch(navigator, data);
    // With auto-perform off, every button is disabled and Click(baNext) neither moves nor calls
    // any hook.
    navigator.SetAutoPerform(false);
    EXPECT_EQ(enabledButtons(navigator), none);
    navigator.Click(baNext);
    EXPECT_EQ(data.RSPayee.CurrentRecord(), 1);
    EXPECT_TRUE(m_log.isEmpty());
}

TEST_F(RSNavigatorTest, EachButtonMovesBetweenTheScreensHooks)
{
    TFrmDataModule data;
    open(data, 3);
    TRSNavigator navigator;
    navigator.SetRecordSet(&data.RSPayee);
    watch(navigator, data);

    // Starting at record 1: Last goes to 3, Prior to 2, First to 1, Next to 2. List stays at 2 and
    // calls OnBtnListClick between the before and after hooks.
    navigator.Button(baLast)->click();
    navigator.Button(baPrior)->click();
    navigator.Button(baFirst)->click();
    navigator.Button(baNext)->click();
    navigator.Button(baList)->click();
    EXPECT_EQ(m_log,
              (QStringList{
                  QStringLiteral("before 3 at 1"),
                  QStringLiteral("after 3 at 3 Payee 3"),
                  QStringLiteral("before 2 at 3"),
                  QStringLiteral("after 2 at 2 Payee 2"),
                  QStringLiteral("before 0 at 2"),
                  QStringLiteral("after 0 at 1 Payee 1"),
                  QStringLiteral("before 1 at 1"),
                  QStringLiteral("after 1 at 2 Payee 2"),
                  QStringLiteral("before 4 at 2"),
                  QStringLiteral("list"),
                  QStringLiteral("after 4 at 2 Payee 2"),
              }));
    // The buttons follow each move.
    EXPECT_EQ(enabledButtons(navigator), (Enabled{true, true, true, true, true, true, true}));

    m_log.clear();
    // New adds record 4 and makes it current. Its name is blank, hence the trailing space in the
    // log. With 4 now last, Next and Last turn off.
    navigator.Button(baNew)->click();
    EXPECT_EQ(data.RSPayee.RecordCount(), 4);
    EXPECT_EQ(m_log, (QStringList{QStringLiteral("before 5 at 2"), QStringLiteral("after 5 at 4 ")}));
    EXPECT_EQ(enabledButtons(navigator), (Enabled{true, false, true, false, true, true, true}));
}

TEST_F(RSNavigatorTest, DeleteRemovesTheCurrentRecordAfterTheConfirmation)
{
    TFrmDataModule data;
    const QString path = open(data, 3);
    TRSNavigator navigator;
    navigator.SetRecordSet(&data.RSPayee);
    watch(navigator, data);
    navigator.Click(baNext);
    m_log.clear();

    // The delete confirmation is answered Cancel, so nothing is removed.
    m_user.answerNextMessage(MsgResult::Cancel);
    navigator.Click(baDelete);
    EXPECT_EQ(data.RSPayee.RecordCount(), 3);

    m_user.answerNextMessage(MsgResult::Ok);
    // After the earlier Next, record 2 (Payee 2) is deleted. The file keeps Payee 1 and Payee 3,
    // and record 2 now holds Payee 3, as action 6's after hook shows.
    navigator.Click(baDelete);
    const std::vector<TPayeeRecord> onDisk = ReadPayees(path);
    ASSERT_EQ(onDisk.size(), 2u);
    EXPECT_EQ(onDisk[0].text(PayeeField::PayeeName), QStringLiteral("Payee 1"));
    EXPECT_EQ(onDisk[1].text(PayeeField::PayeeName), QStringLiteral("Payee 3"));
    EXPECT_EQ(m_log.last(), QStringLiteral("after 6 at 2 Payee 3"));
    EXPECT_EQ(enabledButtons(navigator), (Enabled{true, false, true, false, true, true, true}));
}

TEST_F(RSNavigatorTest, AnErrorOrACancelInTheBeforeHookStopsTheAction)
{
    TFrmDataModule data;
    open(data, 3);
    TRSNavigator navigator;
    navigator.SetRecordSet(&data.RSPayee);
    watch(navigator, data);
    // The logging hook is kept so the replacement hooks below can chain to it and later be
    // replaced by it again.
    const auto logBefore = navigator.OnBeforeAction;

    // The thrown field error is caught by the navigator. It shows the text as an Error message and
    // skips both the action and the after hook. Each of the three clicks therefore logs one
    // "before" line and adds one message.
    navigator.OnBeforeAction = [&](TRSNavigator &nav) {
        logBefore(nav);
        throw EFieldException(QStringLiteral("Payee's city name is missing"));
    };
    for (TButtonAction action : {baNext, baLast, baNew}) {
        navigator.Click(action);
        EXPECT_EQ(data.RSPayee.CurrentRecord(), 1);
    }
    EXPECT_EQ(data.RSPayee.RecordCount(), 3);
    EXPECT_EQ(m_log,
              (QStringList{QStringLiteral("before 1 at 1"), QStringLiteral("before 3 at 1"),
                           QStringLiteral("before 5 at 1")}));
    ASSERT_EQ(m_user.messages().size(), 3);
    // A full stop is appended to the exception text.
    EXPECT_EQ(m_user.messages().at(0).text, QStringLiteral("Payee's city name is missing."));
    EXPECT_EQ(m_user.messages().at(0).flags, MsgFlags::Error);

    m_log.clear();
    m_user.clear();
    navigator.OnBeforeAction = [&](TRSNavigator &nav) {
        logBefore(nav);
        // Cancel() stops the action quietly: no move, no after hook, no message.
        nav.Cancel();
    };
    navigator.Click(baNext);
    EXPECT_EQ(data.RSPayee.CurrentRecord(), 1);
    EXPECT_EQ(m_log, QStringList{QStringLiteral("before 1 at 1")});
    EXPECT_TRUE(m_user.messages().isEmpty());

    // The veto does not outlive its action.
    navigator.OnBeforeAction = logBefore;
    // With the plain hook back, Next moves from record 1 to record 2.
    navigator.Click(baNext);
    EXPECT_EQ(data.RSPayee.CurrentRecord(), 2);
}

TEST_F(RSNavigatorTest, AltShortcutsClickOnlyVisibleEnabledButtons)
{
    TFrmDataModule data;
    open(data, 3);
    TRSNavigator navigator;
    navigator.SetRecordSet(&data.RSPayee);
    watch(navigator, data);

    // Not Alt alone: nothing.
    EXPECT_FALSE(navigator.KeyDownHandler(Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier));
    EXPECT_FALSE(navigator.KeyDownHandler(Qt::Key_N, Qt::ControlModifier));
    EXPECT_FALSE(navigator.KeyDownHandler(Qt::Key_N, Qt::NoModifier));
    // X is not one of the bar's letters.
    EXPECT_FALSE(navigator.KeyDownHandler(Qt::Key_X, Qt::AltModifier));
    EXPECT_TRUE(m_log.isEmpty());

    // Alt+L is Last and reports itself as handled.
    EXPECT_TRUE(navigator.KeyDownHandler(Qt::Key_L, Qt::AltModifier));
    EXPECT_EQ(data.RSPayee.CurrentRecord(), 3);
    m_log.clear();
    // Alt+N on the last record: Next is disabled, and there is no wrap to the first.
    EXPECT_FALSE(navigator.KeyDownHandler(Qt::Key_N, Qt::AltModifier));
    EXPECT_EQ(data.RSPayee.CurrentRecord(), 3);
    EXPECT_TRUE(m_log.isEmpty());

    EXPECT_TRUE(navigator.KeyDownHandler(Qt::Key_P, Qt::AltModifier));
    EXPECT_TRUE(navigator.KeyDownHandler(Qt::Key_F, Qt::AltModifier));
    EXPECT_TRUE(navigator.KeyDownHandler(Qt::Key_N, Qt::AltModifier));
    EXPECT_TRUE(navigator.KeyDownHandler(Qt::Key_I, Qt::AltModifier));
    EXPECT_EQ(
        m_log,
        (QStringList{QStringLiteral("before 2 at 3"), QStringLiteral("after 2 at 2 Payee 2"),
                     QStringLiteral("before 0 at 2"), QStringLiteral("after 0 at 1 Payee 1"),
                     QStringLiteral("before 1 at 1"), QStringLiteral("after 1 at 2 Payee 2"),
                     QStringLiteral("before 4 at 2"), QStringLiteral("list"), QStringLiteral("after 4 at 2 Payee 2")}));

    // The form screens' bar has no New and Delete: Alt+E and Alt+D do nothing there.
    navigator.SetVisibleButtons(nbFirst | nbNext | nbPrior | nbLast | nbList);
    m_log.clear();
    // The keys report false because their buttons are hidden, and no record is added or deleted.
    EXPECT_FALSE(navigator.KeyDownHandler(Qt::Key_E, Qt::AltModifier));
    EXPECT_FALSE(navigator.KeyDownHandler(Qt::Key_D, Qt::AltModifier));
    EXPECT_EQ(data.RSPayee.RecordCount(), 3);
    EXPECT_TRUE(m_log.isEmpty());

    navigator.SetVisibleButtons(nbFirst | nbNext | nbPrior | nbLast | nbList | nbNew | nbDelete);
    // An extra keypad modifier alongside Alt still counts. E is New, which adds record 4.
    EXPECT_TRUE(navigator.KeyDownHandler(Qt::Key_E, Qt::AltModifier | Qt::KeypadModifier));
    EXPECT_EQ(data.RSPayee.RecordCount(), 4);
}

TEST_F(RSNavigatorTest, BarIsTwentyTwoPixelsPerVisibleButton)
{
    TRSNavigator navigator;
    // All seven buttons at 22 pixels give 154.
    EXPECT_EQ(navigator.width(), 154);
    EXPECT_EQ(navigator.height(), 22);

    navigator.show();
    navigator.SetVisibleButtons(nbFirst | nbNext | nbPrior | nbLast | nbList);
    // The width is forced to 5 × 22 = 110, while the requested height of 25 is kept and the
    // buttons fill it.
    navigator.resize(200, 25); // a screen asks for more; the bar keeps 22 per button
    EXPECT_EQ(navigator.width(), 110);
    const TButtonAction shown[] = {baFirst, baNext, baPrior, baLast, baList};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QToolButton *button = navigator.Button(shown[i]);
        EXPECT_FALSE(button->isHidden());
        // Visible buttons are packed left to right in enum order.
        EXPECT_EQ(button->geometry(), QRect(22 * i, 0, 22, 25));
    }
    EXPECT_TRUE(navigator.Button(baNew)->isHidden());
    EXPECT_TRUE(navigator.Button(baDelete)->isHidden());

    navigator.SetVisibleButtons(nbList | nbDelete);
    // Only two visible buttons give 2 × 22. They are packed with no gaps left for the hidden ones.
    EXPECT_EQ(navigator.width(), 44);
    EXPECT_EQ(navigator.Button(baList)->geometry(), QRect(0, 0, 22, 25));
    EXPECT_EQ(navigator.Button(baDelete)->geometry(), QRect(22, 0, 22, 25));

    // No visible button changes nothing.
    navigator.SetVisibleButtons({});
    EXPECT_EQ(navigator.width(), 44);
}

// How far a button's glyph stands out from the button: the largest difference in lightness (0 to
// 1) between any of its pixels and the pixel in its corner.
double glyphContrast(QToolButton &button)
{
    const QImage image = button.grab().toImage();
    const auto lightness = [](QRgb rgb) { return qGray(rgb) / 255.0; };
    // Pixel (1, 1) is taken as the background. qGray weights the channels, so this measures
    // lightness rather than hue.
    const double background = lightness(image.pixel(1, 1));
    double most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            most = std::max(most, std::abs(lightness(image.pixel(x, y)) - background));
    return most;
}

// In the program's own colours an enabled button stands out clearly and a disabled one plainly
// less, so the two tell apart at a glance.
TEST_F(RSNavigatorTest, EnabledAndDisabledButtonsTellApartInTheProgramsColours)
{
    // The current palette is saved and restored at the end, so the later tests are not left in the
    // program's colours.
    const QPalette palette = QApplication::palette();
    ApplyCyanNight(*qApp);
    TFrmDataModule data;
    open(data, 2);
    // At the last of two records, Next and Last are disabled and the other five are enabled.
    data.RSPayee.LastRec();
    TRSNavigator navigator;
    navigator.SetRecordSet(&data.RSPayee);
    navigator.show();
    ASSERT_TRUE(navigator.Button(baFirst)->isEnabled());
    ASSERT_FALSE(navigator.Button(baNext)->isEnabled());

    for (TButtonAction enabled : {baFirst, baPrior, baList, baNew, baDelete}) {
        SCOPED_TRACE(int(enabled));
        EXPECT_GE(glyphContrast(*navigator.Button(enabled)), 0.5);
    }
    for (TButtonAction disabled : {baNext, baLast}) {
        SCOPED_TRACE(int(disabled));
        // Each disabled glyph must stand out at most half as much as the enabled First glyph.
        EXPECT_LE(glyphContrast(*navigator.Button(disabled)), 0.5 * glyphContrast(*navigator.Button(baFirst)));
    }
    QApplication::setPalette(palette);
}

TEST_F(RSNavigatorTest, HintsStartAsRecordHintsAndFollowTheScreen)
{
    TRSNavigator navigator;
    const QStringList defaults{QStringLiteral("First Record"), QStringLiteral("Next Record"),
                               QStringLiteral("Prior Record"), QStringLiteral("Last Record"),
                               QStringLiteral("List Records"), QStringLiteral("New Record"),
                               QStringLiteral("Delete Record")};
    const QStringList names{QStringLiteral("NavBtnFirst"), QStringLiteral("NavBtnNext"), QStringLiteral("NavBtnPrior"),
                            QStringLiteral("NavBtnLast"),  QStringLiteral("NavBtnList"), QStringLiteral("NavBtnNew"),
                            QStringLiteral("NavBtnDelete")};
    // Each button starts with its record tooltip, a fixed object name and an icon.
    for (int i = 0; i < TRSNavigator::kButtonCount; ++i) {
        const auto action = static_cast<TButtonAction>(i);
        EXPECT_EQ(navigator.Button(action)->toolTip(), defaults[i]);
        EXPECT_EQ(navigator.Button(action)->objectName(), names[i]);
        EXPECT_FALSE(navigator.Button(action)->icon().isNull());
    }
    // The setter updates both the tooltip and the value returned by Hint().
    navigator.SetBtnNextHint(QStringLiteral("Next Payee (Alt + N)"));
    EXPECT_EQ(navigator.Button(baNext)->toolTip(), QStringLiteral("Next Payee (Alt + N)"));
    EXPECT_EQ(navigator.Hint(baNext), QStringLiteral("Next Payee (Alt + N)"));
}

} // namespace
