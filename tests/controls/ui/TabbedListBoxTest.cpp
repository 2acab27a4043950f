/*
 * Measures where TTabbedListBox draws text after tab characters, and checks its tab-stop lists,
 * horizontal extent and selection mode. The fixture shows a wide list as the active window.
 * wordOffset loads one item holding the text, a tab and a word, and a second holding the word
 * alone; it renders both and returns how far right the word's ink moves in the tabbed line. The
 * tests compare that distance with stop positions in multiples of AverageCharWidth(). TabStops()
 * is the editable list, and AppliedTabStops() the stops in use, in quarters of a character.
 */
#include "controls/ui/TabbedListBox.h"

#include "support/QtPrinters.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace kovrin {
namespace {

// A list box shown on an active window, wide enough for long tabbed lines.
class TabListBoxTest : public testing::Test
{
protected:
    TabListBoxTest()
    {
        // 1200 pixels keeps tabbed lines out to 100 characters inside the viewport; showing and
        // activating the window, then processing events, lays it out and paints it before any
        // grab.
        m_list.resize(1200, 200);
        m_list.show();
        QApplication::setActiveWindow(&m_list);
        QApplication::processEvents();
    }

    // The first column, at or right of `from`, where the item's row shows ink (text).
    std::optional<int> inkColumn(const QImage &image, int row, int from) const
    {
        // The background is sampled just inside the item's right edge at mid height, where no test
        // text reaches. A pixel counts as ink when its gray level differs from that by more than
        // 80.
        const QRect rect = m_list.visualItemRect(m_list.item(row));
        const int background = qGray(image.pixel(rect.right() - 1, rect.center().y()));
        // Scanning column by column and returning the first column with any ink gives the leftmost
        // edge of the text, or nothing if the row shows none.
        for (int x = std::max(from, rect.left()); x < rect.right(); ++x)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                if (std::abs(qGray(image.pixel(x, y)) - background) > 80)
                    return x;
        return std::nullopt;
    }

    // The grab covers only the viewport, so its pixel coordinates match visualItemRect's.
    QImage shown() const { return m_list.viewport()->grab().toImage(); }

    // Pixels between where `word` alone starts and where it shows after `before` and a TAB.
    // The ink of `before` ends within `skip` pixels of the text's start.
    int wordOffset(const QString &before, const QString &word, int skip)
    {
        // Clearing first makes row 0 the tabbed line and row 1 the word alone on every call.
        m_list.clear();
        m_list.addItem(before + u'\t' + word);
        m_list.addItem(word);
        QApplication::processEvents();
        const QImage image = shown();
        const std::optional<int> alone = inkColumn(image, 1, 0);
        if (!alone) {
            ADD_FAILURE() << "no text drawn";
            return -1;
        }
        // The search in row 0 starts `skip` pixels past the text start, beyond the ink of
        // `before`. Example: with a stop at 6 and before "ab", the word's ink is found at alone +
        // 6 * average.
        const std::optional<int> tabbed = inkColumn(image, 0, *alone + skip);
        if (!tabbed) {
            ADD_FAILURE() << "no text drawn after the tab";
            return -1;
        }
        return *tabbed - *alone;
    }

    // The extra pixel starts the search just past the string's advance, beyond its last ink.
    int widthOf(const QString &text) const { return m_list.fontMetrics().horizontalAdvance(text) + 1; }

    TTabbedListBox m_list;
};

TEST_F(TabListBoxTest, TextAfterATabStartsAtTheStop)
{
    const int average = m_list.AverageCharWidth();
    // Every expected offset is a multiple of the average width, so a width of 0 to 2 pixels could
    // not tell stops apart.
    ASSERT_GT(average, 2);

    m_list.TabStops().Add(6);
    EXPECT_EQ(wordOffset(QStringLiteral("ab"), QStringLiteral("WORD"), widthOf(QStringLiteral("ab"))), 6 * average);

    // The payee list: the name, then the rest from 20 characters on.
    m_list.TabStops().SetItems(0, 20);
    EXPECT_EQ(wordOffset(QStringLiteral("Smith, John"), QStringLiteral("WORD"), widthOf(QStringLiteral("Smith, John"))),
              20 * average);

    // Several stops: each tab goes to the next one.
    m_list.TabStops().Clear();
    m_list.TabStops().Add(4);
    m_list.TabStops().Add(10);
    // The skip passes "a", the tab to character 4 and "b", so only the word after the second tab
    // is found, at character 10.
    EXPECT_EQ(wordOffset(QStringLiteral("a\tb"), QStringLiteral("WORD"), 4 * average + widthOf(QStringLiteral("b"))),
              10 * average);
}

TEST_F(TabListBoxTest, SingleStopRepeatsAndNoStopsMeansEightCharacters)
{
    const int average = m_list.AverageCharWidth();
    // With no stops, a tab goes to 8 average characters.
    EXPECT_EQ(wordOffset(QStringLiteral("ab"), QStringLiteral("WORD"), widthOf(QStringLiteral("ab"))), 8 * average);

    m_list.TabStops().Add(3);
    const QString longer = QStringLiteral("abcdefgh"); // wider than one stop
    const int width = m_list.fontMetrics().horizontalAdvance(longer);
    const int stop = 3 * average;
    // A single stop repeats: the tab goes to the first multiple of the stop past the text.
    // Example: a width of 50 and a stop of 21 give (50 / 21 + 1) * 21 = 63.
    EXPECT_EQ(wordOffset(longer, QStringLiteral("WORD"), width + 1), (width / stop + 1) * stop);
}

TEST_F(TabListBoxTest, OnlyTheFirstHundredStopsTakeEffect)
{
    TIntegerList stops;
    for (int i = 1; i <= 100; ++i)
        stops.Add(i);
    stops.Add(110);
    m_list.SetTabStops(stops);
    // The editable list keeps all 101 values; only 100 are applied, as quarters: 1 character is 4,
    // 100 characters is 400.
    EXPECT_EQ(m_list.TabStops().Count(), 101);
    ASSERT_EQ(m_list.AppliedTabStops().size(), 100);
    EXPECT_EQ(m_list.AppliedTabStops().first(), 4); // quarters of a character
    EXPECT_EQ(m_list.AppliedTabStops().last(), 400);

    // The 101st tab finds no stop at 110 characters: it is one blank wide.
    const int average = m_list.AverageCharWidth();
    m_list.SetHorzExtent(static_cast<quint16>(120 * average));
    // The 100 tabs of `before` reach stop 100, and wordOffset adds the 101st. With a skip of 0,
    // the search starts at the text start and finds only W, since tabs draw no ink.
    const int offset = wordOffset(QString(100, u'\t'), QStringLiteral("W"), 0);
    EXPECT_EQ(offset, 100 * average + m_list.fontMetrics().horizontalAdvance(u' '));
}

TEST_F(TabListBoxTest, TabStopsAreCopiedAndChecked)
{
    TIntegerList stops;
    stops.Add(6);
    m_list.SetTabStops(stops);
    stops.SetItems(0, 30);
    // SetTabStops copies the list: the later SetItems(0, 30) on `stops` leaves the applied 6
    // characters, 24 quarters.
    EXPECT_EQ(m_list.AppliedTabStops(), QList<int>{24});

    try {
        // The list's range is 0..INT_MAX, so inserting -1 throws EOutOfRange with that range in
        // its message, and the applied stops do not change.
        m_list.TabStops().Insert(0, -1);
        ADD_FAILURE() << "no error";
    } catch (const EOutOfRange &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Value must be within 0..2147483647"));
    }
    EXPECT_EQ(m_list.TabStops().Min(), 0);
    EXPECT_EQ(m_list.TabStops().Max(), INT_MAX);
    EXPECT_EQ(m_list.AppliedTabStops(), QList<int>{24});

    TIntegerList wrong;
    wrong.Add(-3);
    // A list with a negative value is refused as a whole, and the previous applied stops remain.
    EXPECT_THROW(m_list.SetTabStops(wrong), EOutOfRange);
    EXPECT_EQ(m_list.AppliedTabStops(), QList<int>{24});
}

TEST_F(TabListBoxTest, HorizontalExtentAndScrollBar)
{
    // The narrower box makes an extent of 559 pixels wider than its viewport.
    m_list.resize(200, 120);
    m_list.addItem(QStringLiteral("7\tDeath"));
    m_list.SetHorzScrollBar(true);
    m_list.SetHorzExtent(559);
    QApplication::processEvents();
    QScrollBar *bar = m_list.horizontalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    // The bar scrolls exactly the part of the extent that does not fit in the viewport.
    EXPECT_EQ(bar->maximum(), 559 - m_list.viewport()->width());

    m_list.SetHorzScrollBar(false);
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());

    // Without an extent there is nothing to scroll, however long the text.
    m_list.SetHorzScrollBar(true);
    m_list.SetHorzExtent(0);
    m_list.addItem(QString(200, u'x'));
    QApplication::processEvents();
    // With the extent at 0, the bar's maximum is 0 even though 200 x's are wider than the box.
    EXPECT_EQ(bar->maximum(), 0);
}

TEST_F(TabListBoxTest, MultiSelectionWhenAsked)
{
    for (const char *name : {"PAYER1.PE21", "PAYER2.PE21", "PAYER3.PE21"})
        m_list.addItem(QString::fromLatin1(name));
    QApplication::processEvents();
    auto clickRow = [this](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(m_list.viewport(), Qt::LeftButton, modifiers,
                          m_list.visualItemRect(m_list.item(row)).center());
    };

    clickRow(0, Qt::NoModifier);
    clickRow(2, Qt::ControlModifier);
    // By default a Ctrl click replaces the selection, leaving only row 2.
    EXPECT_EQ(m_list.selectedItems().size(), 1);

    m_list.SetMultiSelect(true);
    // After SetMultiSelect(true), the Ctrl click adds row 2 to row 0.
    clickRow(0, Qt::NoModifier);
    clickRow(2, Qt::ControlModifier);
    ASSERT_EQ(m_list.selectedItems().size(), 2);
    EXPECT_TRUE(m_list.item(0)->isSelected());
    EXPECT_TRUE(m_list.item(2)->isSelected());
}

} // namespace
} // namespace kovrin
