/*
 * Exercises TIntegerList, a list of ints with an optional Min..Max range, a sorted mode with a
 * duplicates policy, and a protected Changed() hook. Each refused operation throws, and the tests
 * check that the list is left exactly as it was. A range refusal throws EOutOfRange, which can
 * also be caught as EListError. errorOf catches one error type and returns its message, so the
 * exact texts are compared. A subclass that counts Changed() calls shows which operations count as
 * changes to the values.
 */
#include "controls/IntegerList.h"

#include "support/QtPrinters.h"

#include <QList>

#include <gtest/gtest.h>

#include <climits>

namespace kovrin {
namespace {

QList<int> valuesOf(const TIntegerList &list)
{
    // Values() returns a QList, so a whole list can be compared in one expectation.
    return list.Values();
}

void fill(TIntegerList &list, std::initializer_list<int> values)
{
    // Goes through Add, so range, sorting and duplicate rules apply to each value.
    for (int value : values)
        list.Add(value);
}

// The message of the list error `action` raises; fails the test when it raises none.
template <typename Error, typename Action>
QString errorOf(Action action)
{
    try {
        action();
    } catch (const Error &error) {
        return error.message();
    }
    // Reached only when the action returned normally.
    ADD_FAILURE() << "no error raised";
    return {};
}

TEST(IntegerList, KeepsValuesInOrder)
{
    TIntegerList list;
    EXPECT_EQ(list.Add(5), 0);
    EXPECT_EQ(list.Add(-3), 1);
    // Add returns the index the value landed at.
    EXPECT_EQ(list.Add(5), 2); // an unsorted list keeps duplicates
    list.Insert(0, 9);
    // Insert accepts Count() as its index and appends there.
    list.Insert(4, 1); // at the end
    EXPECT_EQ(valuesOf(list), (QList<int>{9, 5, -3, 5, 1}));
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.Items(2), -3);
    EXPECT_EQ(list[4], 1);

    list.Exchange(0, 4);
    EXPECT_EQ(valuesOf(list), (QList<int>{1, 5, -3, 5, 9}));
    // Move takes the value out and reinserts it at the target: {1,5,-3,5,9} loses 1 and becomes
    // {5,-3,5,9}, then 1 goes in at index 3.
    list.Move(0, 3);
    EXPECT_EQ(valuesOf(list), (QList<int>{5, -3, 5, 1, 9}));
    list.SetItems(1, 7);
    list.Delete(0);
    EXPECT_EQ(valuesOf(list), (QList<int>{7, 5, 1, 9}));
    EXPECT_EQ(list.IndexOf(5), 1);
    EXPECT_EQ(list.IndexOf(4), -1);

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// Valid indices are 0..Count()-1, except for Insert, which also takes Count(). The message quotes
// the bad index.
TEST(IntegerList, IndexOutsideTheList)
{
    TIntegerList list;
    fill(list, {1, 2, 3});
    EXPECT_EQ(errorOf<EListError>([&] { list.Items(3); }), QStringLiteral("List index out of bounds (3)"));
    EXPECT_EQ(errorOf<EListError>([&] { list.Delete(-1); }), QStringLiteral("List index out of bounds (-1)"));
    EXPECT_THROW(list.Insert(5, 0), EListError);
    EXPECT_THROW(list.SetItems(3, 0), EListError);
    EXPECT_THROW(list.Exchange(0, 3), EListError);
    EXPECT_THROW(list.Move(3, 0), EListError);
    EXPECT_EQ(valuesOf(list), (QList<int>{1, 2, 3}));
}

// Both bounds are inclusive: 0 and INT_MAX are accepted, and the message shows min..max.
TEST(IntegerList, ValuesOutsideTheRangeAreRefused)
{
    TIntegerList list;
    list.SetMax(INT_MAX);
    list.SetMin(0);
    fill(list, {0, 20, INT_MAX});

    const QString expected = QStringLiteral("Value must be within 0..2147483647");
    EXPECT_EQ(errorOf<EOutOfRange>([&] { list.Insert(0, -1); }), expected);
    EXPECT_EQ(errorOf<EOutOfRange>([&] { list.Add(-1); }), expected);
    EXPECT_EQ(errorOf<EOutOfRange>([&] { list.SetItems(1, INT_MIN); }), expected);
    EXPECT_EQ(valuesOf(list), (QList<int>{0, 20, INT_MAX}));

    TIntegerList small;
    small.SetMin(-5);
    small.SetMax(5);
    EXPECT_EQ(errorOf<EOutOfRange>([&] { small.Add(6); }), QStringLiteral("Value must be within -5..5"));
    // A range error is a list error too.
    EXPECT_THROW(small.Add(-6), EListError);
}

// Equal bounds switch the range check off, so values far from the bound are still accepted.
TEST(IntegerList, EqualMinAndMaxAllowEveryValue)
{
    for (int bound : {0, 7}) {
        SCOPED_TRACE(bound);
        TIntegerList list;
        list.SetMin(bound);
        list.SetMax(bound);
        EXPECT_NO_THROW(fill(list, {INT_MIN, -1, 0, 8, INT_MAX}));
        EXPECT_EQ(list.Count(), 5);
    }
}

// A new bound that would exclude a stored value is refused and leaves the range at its default
// 0..0. The message joins its two lines with "\r".
TEST(IntegerList, NewRangeMustHoldTheValues)
{
    TIntegerList list;
    fill(list, {3, 10, 7});
    EXPECT_EQ(errorOf<EOutOfRange>([&] { list.SetMin(5); }),
              QStringLiteral("Unable to set new minimum value.\rList contains values below 5"));
    EXPECT_EQ(errorOf<EOutOfRange>([&] { list.SetMax(8); }),
              QStringLiteral("Unable to set new maximum value.\rList contains values above 8"));
    EXPECT_EQ(list.Min(), 0);
    EXPECT_EQ(list.Max(), 0);

    // The maximum is set first so that SetMin(3) never exceeds it and never has to push it.
    list.SetMax(10);
    list.SetMin(3);
    EXPECT_EQ(list.Min(), 3);
    EXPECT_EQ(list.Max(), 10);
}

// SetMin above Max raises Max to match, and SetMax below Min lowers Min. Trace: with range 10..50,
// SetMin(60) raises Max to 60.
TEST(IntegerList, MinAndMaxPushEachOther)
{
    TIntegerList list;
    list.SetMin(10);
    EXPECT_EQ(list.Max(), 10); // raised with the minimum
    list.SetMax(50);
    list.SetMin(60);
    EXPECT_EQ(list.Max(), 60);
    list.SetMax(-4);
    EXPECT_EQ(list.Min(), -4); // lowered with the maximum
    EXPECT_EQ(list.Max(), -4);
}

TEST(IntegerList, SortedListKeepsValuesAscending)
{
    TIntegerList list;
    fill(list, {30, 10, 20, 10});
    // Switching sorting on sorts the values already stored and keeps both 10s, even under the
    // default duplicates policy.
    list.SetSorted(true);
    EXPECT_EQ(valuesOf(list), (QList<int>{10, 10, 20, 30}));
    EXPECT_EQ(list.Add(25), 3);
    EXPECT_EQ(list.Add(5), 0);
    EXPECT_EQ(valuesOf(list), (QList<int>{5, 10, 10, 20, 25, 30}));
    EXPECT_EQ(list.IndexOf(25), 4);
    // For equal values IndexOf returns the first: 10 is at indices 1 and 2, and it answers 1.
    EXPECT_EQ(list.IndexOf(10), 1);
    EXPECT_EQ(list.IndexOf(11), -1);

    // Its order is its own: placing a value by hand is refused.
    EXPECT_EQ(errorOf<EListError>([&] { list.Insert(0, 99); }), QStringLiteral("Operation not allowed on sorted list"));
    EXPECT_THROW(list.SetItems(0, 99), EListError);
    EXPECT_THROW(list.Exchange(0, 1), EListError);
    EXPECT_EQ(valuesOf(list), (QList<int>{5, 10, 10, 20, 25, 30}));

    // Switching sorting off keeps the order and allows placing again.
    list.SetSorted(false);
    list.Insert(0, 99);
    EXPECT_EQ(list.IndexOf(99), 0);
}

// The default policy is dupIgnore: adding an existing value returns its index and stores nothing.
// dupAccept puts the new 2 after the existing one, and dupError throws.
TEST(IntegerList, DuplicatesInSortedList)
{
    TIntegerList ignoring;
    ignoring.SetSorted(true);
    fill(ignoring, {4, 2});
    EXPECT_EQ(ignoring.Duplicates(), dupIgnore);
    EXPECT_EQ(ignoring.Add(4), 1);
    EXPECT_EQ(valuesOf(ignoring), (QList<int>{2, 4}));

    TIntegerList accepting;
    accepting.SetSorted(true);
    accepting.SetDuplicates(dupAccept);
    fill(accepting, {4, 2});
    EXPECT_EQ(accepting.Add(2), 1);
    EXPECT_EQ(valuesOf(accepting), (QList<int>{2, 2, 4}));

    TIntegerList refusing;
    refusing.SetSorted(true);
    refusing.SetDuplicates(dupError);
    fill(refusing, {4, 2});
    EXPECT_EQ(errorOf<EListError>([&] { refusing.Add(4); }), QStringLiteral("List does not allow duplicates"));
    EXPECT_EQ(valuesOf(refusing), (QList<int>{2, 4}));
}

// Equals needs the same values in the same order. Assign replaces the contents but not the
// target's range.
TEST(IntegerList, EqualsAssignAndAddIntegers)
{
    TIntegerList source;
    fill(source, {6, -2, 20});
    TIntegerList copy;
    copy.Add(1);
    copy.Assign(source);
    EXPECT_TRUE(copy.Equals(source));
    copy.Move(0, 2);
    EXPECT_FALSE(copy.Equals(source)); // same values, other order
    copy.Delete(0);
    EXPECT_FALSE(copy.Equals(source));

    TIntegerList target;
    fill(target, {1});
    target.AddIntegers(source);
    EXPECT_EQ(valuesOf(target), (QList<int>{1, 6, -2, 20}));
    // Appending a list to itself adds each original value once, giving eight values and not a
    // loop.
    target.AddIntegers(target);
    EXPECT_EQ(valuesOf(target), (QList<int>{1, 6, -2, 20, 1, 6, -2, 20}));

    // The target keeps its own range; a value outside it leaves the target as it was.
    TIntegerList ranged;
    ranged.SetMax(100);
    fill(ranged, {50});
    // A source value outside the target's range refuses the whole transfer, so nothing is partly
    // copied.
    EXPECT_THROW(ranged.Assign(source), EOutOfRange);
    EXPECT_THROW(ranged.AddIntegers(source), EOutOfRange);
    EXPECT_EQ(valuesOf(ranged), (QList<int>{50}));
    EXPECT_EQ(ranged.Max(), 100);

    // A sorted target sorts what it receives.
    TIntegerList sorted;
    sorted.SetSorted(true);
    sorted.Assign(source);
    EXPECT_EQ(valuesOf(sorted), (QList<int>{-2, 6, 20}));
}

// Counts the change notifications a subclass (the tab stop list) relies on.
class CountingList final : public TIntegerList
{
public:
    int changes = 0;

protected:
    // Called after each change to the values, which is what the counter records.
    void Changed() override { ++changes; }
};

// Each successful mutation raises one notification: seven edits give 7, and sorting gives 8.
// Assign, AddIntegers of one value and Clear add one each, giving 11.
TEST(IntegerList, EveryChangeOfTheValuesIsAnnounced)
{
    CountingList list;
    list.Add(3);
    list.Add(1);
    list.Insert(0, 2);
    list.SetItems(0, 4);
    list.Exchange(0, 1);
    list.Move(0, 2);
    list.Delete(0);
    EXPECT_EQ(list.changes, 7);
    list.SetSorted(true);
    EXPECT_EQ(list.changes, 8);
    TIntegerList other;
    other.Add(9);
    list.Assign(other);
    list.AddIntegers(other);
    list.Clear();
    EXPECT_EQ(list.changes, 11);
    // A refused change announces nothing; the range is not a value.
    EXPECT_THROW(list.Delete(0), EListError);
    list.SetMax(10);
    EXPECT_EQ(list.changes, 11);
}

} // namespace
} // namespace kovrin
