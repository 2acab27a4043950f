// The payee list window: its lines in name order, its size by payee count, and the payee it
// makes current.
#include "storage/ui/FrmRecList.h"
#include "controls/ui/TabbedListBox.h"
#include "storage/FrmDataModule.h"
#include "support/RecordFiles.h"
#include "support/ScriptedUser.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// Reads the rows top to bottom as they are displayed. An individual shows as last name, a tab,
// then first name ("Adams\tJohn"), and a business shows its name alone ("Baker").
QStringList lines(const TFrmRecList &window)
{
    QStringList result;
    for (int i = 0; i < window.RecordListBox->count(); ++i)
        result << window.RecordListBox->item(i)->text();
    return result;
}

// Highlights a line the way a user does: a click on it.
void clickLine(TFrmRecList &window, int row)
{
    TTabbedListBox *list = window.RecordListBox;
    // Scrolls the row into view first, so that its rectangle lies inside the viewport and the
    // click lands on that row even when it sits below the visible lines.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Each test gets its own temporary directory for the payee file. ScriptedUser runs the window
// scripts queued for it and records any messages, which the tests then inspect.
class RecListTest : public ::testing::Test
{
protected:
    QString open(const std::vector<TPayeeRecord> &payees)
    {
        // Writes the payees as records in the given order, numbered from 1, and opens that file
        // through the data module.
        const QString path = m_dir.filePath(QStringLiteral("Acme.PE22"));
        WritePayees(path, payees);
        m_data.OpenPayerFile(path);
        return path;
    }

    QTemporaryDir m_dir;
    ScriptedUser m_user;
    TFrmDataModule m_data;
};

TEST_F(RecListTest, ListsPayeesByNameAndOkMakesTheHighlightedOneCurrent)
{
    open({Business(QStringLiteral("Baker")), Individual(QStringLiteral("Adams"), QStringLiteral("John")),
          Individual(QStringLiteral("Carter"), QStringLiteral("Ann"))});
    m_user.QueueWindow([](QDialog &dialog) {
        auto &window = static_cast<TFrmRecList &>(dialog);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Payee List"));
        EXPECT_EQ(lines(window),
                  (QStringList{QStringLiteral("Adams\tJohn"), QStringLiteral("Baker"), QStringLiteral("Carter\tAnn")}));
        EXPECT_EQ(window.RecordListBox->TabStops().Values(), QList<int>{20});
        // Three payees give 129 and 43, the same values as the count-3 entries in the size table
        // of the last test.
        EXPECT_EQ(window.height(), 129);
        EXPECT_EQ(window.RecordListBox->height(), 43);
        // Also accepts having no focus widget at all, because the dialog may not be the active
        // window when it runs under the test.
        EXPECT_TRUE(window.RecordListBox->hasFocus() || QApplication::focusWidget() == nullptr);
        // Selected stays -1 until a line is confirmed.
        EXPECT_EQ(window.Selected, -1);
        clickLine(window, 2);
        window.BtnOk->click();
        EXPECT_EQ(window.Selected, 2);
        return window.result();
    });
    ShowPayeeList(m_data, nullptr);
    // An empty queue shows that the script was consumed by this one ShowPayeeList call.
    EXPECT_EQ(m_user.QueuedWindows(), 0);
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 3);
    EXPECT_EQ(m_data.WorkPayee.text(PayeeField::LastName), QStringLiteral("Carter"));
}

TEST_F(RecListTest, TwentyFivePayeesScrollAndTheTenthLineIsChosenWithEnter)
{
    // Written in reverse order, so that the list order is not the record order.
    std::vector<TPayeeRecord> payees;
    // Record r holds "Payee" followed by 26 - r. The two-digit zero padding makes name order match
    // numeric order, so line k holds Payee k + 1.
    for (int i = 25; i >= 1; --i)
        payees.push_back(Business(QStringLiteral("Payee %1").arg(i, 2, 10, QLatin1Char('0'))));
    open(payees);

    m_user.QueueWindow([](QDialog &dialog) {
        auto &window = static_cast<TFrmRecList &>(dialog);
        EXPECT_EQ(window.RecordListBox->count(), 25);
        EXPECT_EQ(window.height(), 217);
        EXPECT_EQ(window.RecordListBox->height(), 134);
        // 25 lines are more than the window grows to show, which is ten lines at most, so a scroll
        // range must exist.
        EXPECT_GT(window.RecordListBox->verticalScrollBar()->maximum(), 0) << "the list scrolls";
        clickLine(window, 9);
        QTest::keyClick(window.RecordListBox, Qt::Key_Return);
        EXPECT_EQ(window.Selected, 9);
        return window.result();
    });
    ShowPayeeList(m_data, nullptr);
    // "Payee 10" is record 16.
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 16);
    EXPECT_EQ(m_data.WorkPayee.text(PayeeField::PayeeName), QStringLiteral("Payee 10"));
}

TEST_F(RecListTest, DoubleClickChoosesAndCancelEscapeOrNoLineKeepTheCurrentPayee)
{
    // The records are 1 Baker, 2 Adams, 3 Carter. Record 3 is made current and GetRec loads it
    // into WorkPayee, so an unchanged choice can be checked both by record number and by name.
    open({Business(QStringLiteral("Baker")), Business(QStringLiteral("Adams")), Business(QStringLiteral("Carter"))});
    m_data.RSPayee.SetCurrentRecord(3);
    m_data.RSPayee.GetRec();

    using Close = std::function<void(TFrmRecList &)>;
    // Three ways of closing without a choice: Cancel after highlighting a line, Escape after
    // highlighting one, and OK with no line highlighted. Each must leave record 3 current.
    const Close closers[] = {
        [](TFrmRecList &w) {
            clickLine(w, 0);
            w.BtnCancel->click();
        },
        [](TFrmRecList &w) {
            clickLine(w, 0);
            QTest::keyClick(w.RecordListBox, Qt::Key_Escape);
        },
        [](TFrmRecList &w) { w.BtnOk->click(); }, // nothing highlighted
    };
    for (const Close &close : closers) {
        // close is captured by reference. The script runs inside the ShowPayeeList call of the
        // same iteration, while close still names the current element.
        m_user.QueueWindow([&close](QDialog &dialog) {
            auto &window = static_cast<TFrmRecList &>(dialog);
            close(window);
            EXPECT_EQ(window.Selected, -1);
            EXPECT_FALSE(window.isVisible());
            return window.result();
        });
        ShowPayeeList(m_data, nullptr);
        EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 3);
        EXPECT_EQ(m_data.WorkPayee.text(PayeeField::PayeeName), QStringLiteral("Carter"));
    }

    m_user.QueueWindow([](QDialog &dialog) {
        auto &window = static_cast<TFrmRecList &>(dialog);
        TTabbedListBox *list = window.RecordListBox;
        clickLine(window, 0);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        EXPECT_FALSE(window.isVisible());
        return window.result();
    });
    ShowPayeeList(m_data, nullptr);
    EXPECT_EQ(m_data.WorkPayee.text(PayeeField::PayeeName), QStringLiteral("Adams"));
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 2);
    // None of the four runs above produced a message.
    EXPECT_TRUE(m_user.messages().isEmpty());
}

TEST_F(RecListTest, OnePayeeGetsAMessageInsteadOfTheList)
{
    // A single payee never opens the list: ShowPayeeList shows one OK message instead.
    open({Business(QStringLiteral("Baker"))});
    ShowPayeeList(m_data, nullptr);
    EXPECT_EQ(m_user.WindowsRun(), 0) << "no window was shown";
    ASSERT_EQ(m_user.messages().size(), 1);
    EXPECT_EQ(m_user.messages().at(0).text,
              QStringLiteral("The list window is not available when\nthere is only 1 record in the database"));
    EXPECT_EQ(m_user.messages().at(0).caption, QStringLiteral("Kovrin 2022"));
    EXPECT_EQ(m_user.messages().at(0).flags, MsgFlags::Ok);
}

TEST_F(RecListTest, WindowGrowsWithThePayeeCountUpToTenLines)
{
    // Indexed by count - 2. Both heights grow with each payee up to ten, then stay at 217 and 134
    // for 11 and 12.
    const int windowHeights[] = {121, 129, 141, 153, 165, 180, 193, 205, 217, 217, 217};
    const int listHeights[] = {33, 43, 57, 70, 82, 97, 110, 121, 134, 134, 134};
    for (int count = 2; count <= 12; ++count) {
        SCOPED_TRACE(count);
        // The window is built straight from an index of identical entries, with no file involved,
        // so only the entry count drives its size.
        TPayeeIndex index(std::size_t(count), PayeeIndexEntry{QStringLiteral("Name"), 0});
        TFrmRecList window(index);
        window.show();
        EXPECT_EQ(window.height(), windowHeights[count - 2]);
        EXPECT_EQ(window.RecordListBox->height(), listHeights[count - 2]);
    }
}

} // namespace
