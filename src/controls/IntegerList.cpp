/*
 * Keeps a QList<int> under three rules, each checked before a change is made. Indices must lie in
 * 0..Count()-1. Values must lie in Min..Max unless the two are equal. A sorted list refuses the
 * positional edits Insert, Exchange, Move and SetItems. Public mutators run their checks, make the
 * change, then call Changed() once. AddIntegers and Assign route each value through addValue, so a
 * sorted list places every one in turn, and sorted lookups and inserts share the binary search in
 * findSorted.
 */
#include "controls/IntegerList.h"

#include <algorithm>

namespace kovrin {

void TIntegerList::checkIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

void TIntegerList::checkValue(int value) const
{
    // Min equal to Max, as in the default 0..0, turns the check off; with 1..10, the values 0 and
    // 11 throw while 1 and 10 pass.
    if (m_min != m_max && (value < m_min || value > m_max))
        throw EOutOfRange(QStringLiteral("Value must be within %1..%2").arg(m_min).arg(m_max));
}

void TIntegerList::checkUnsorted() const
{
    if (m_sorted)
        throw EListError(QStringLiteral("Operation not allowed on sorted list"));
}

int TIntegerList::findSorted(int value, bool &found) const
{
    // lower_bound gives the first value not below `value`: in [1,3,3,5], 3 gives index 1 and
    // found, while 4 gives index 3 and not found.
    const auto it = std::lower_bound(m_list.cbegin(), m_list.cend(), value);
    found = it != m_list.cend() && *it == value;
    return static_cast<int>(it - m_list.cbegin());
}

int TIntegerList::addValue(int value)
{
    checkValue(value);
    if (!m_sorted) {
        m_list.append(value);
        return Count() - 1;
    }
    bool found = false;
    int index = findSorted(value, found);
    if (found) {
        if (m_duplicates == dupIgnore)
            return index;
        if (m_duplicates == dupError)
            throw EListError(QStringLiteral("List does not allow duplicates"));
        // An equal value goes after the ones already there, as appending would put it.
        while (index < Count() && m_list[index] == value)
            ++index;
    }
    // With dupAccept, adding 3 to [1,3,3,5] starts at index 1, steps past both 3s, and inserts at
    // 3, giving [1,3,3,3,5] and returning 3.
    m_list.insert(index, value);
    return index;
}

int TIntegerList::Add(int value)
{
    const int index = addValue(value);
    Changed();
    return index;
}

void TIntegerList::AddIntegers(const TIntegerList &list)
{
    const QList<int> values = list.m_list; // `list` may be this list
    // Every value is range-checked before any is added, so one value out of range leaves the list
    // unchanged.
    for (int value : values)
        checkValue(value);
    for (int value : values)
        addValue(value);
    Changed();
}

void TIntegerList::Assign(const TIntegerList &source)
{
    // Assigning a list to itself returns at once, without calling Changed().
    if (&source == this)
        return;
    for (int value : source.m_list)
        checkValue(value);
    m_list.clear();
    for (int value : source.m_list)
        addValue(value);
    Changed();
}

void TIntegerList::Clear()
{
    m_list.clear();
    Changed();
}

void TIntegerList::Delete(int index)
{
    checkIndex(index);
    m_list.removeAt(index);
    Changed();
}

bool TIntegerList::Equals(const TIntegerList &list) const
{
    return m_list == list.m_list;
}

void TIntegerList::Exchange(int index1, int index2)
{
    checkIndex(index1);
    checkIndex(index2);
    checkUnsorted();
    m_list.swapItemsAt(index1, index2);
    Changed();
}

int TIntegerList::IndexOf(int value) const
{
    if (m_sorted) {
        bool found = false;
        const int index = findSorted(value, found);
        return found ? index : -1;
    }
    return static_cast<int>(m_list.indexOf(value));
}

void TIntegerList::Insert(int index, int value)
{
    checkUnsorted();
    // Inserting at the end is appending.
    if (index != Count())
        checkIndex(index);
    checkValue(value);
    m_list.insert(index, value);
    Changed();
}

void TIntegerList::Move(int curIndex, int newIndex)
{
    // Equal indices return before any check, so even an out-of-bounds pair neither throws nor
    // calls Changed().
    if (curIndex == newIndex)
        return;
    checkIndex(curIndex);
    checkIndex(newIndex);
    checkUnsorted();
    m_list.move(curIndex, newIndex);
    Changed();
}

int TIntegerList::Items(int index) const
{
    checkIndex(index);
    return m_list[index];
}

void TIntegerList::SetItems(int index, int value)
{
    checkIndex(index);
    checkUnsorted();
    checkValue(value);
    m_list[index] = value;
    Changed();
}

// The range messages break their line with "\r", as the program has always written them.
void TIntegerList::SetMin(int value)
{
    if (value == m_min)
        return;
    // Only values below the new minimum block it; raising Min past Max pulls Max up to match,
    // which makes them equal and so turns the range check off: 0..10 with SetMin(20) on an empty
    // list becomes 20..20, allowing any value.
    if (std::any_of(m_list.cbegin(), m_list.cend(), [value](int item) { return item < value; }))
        throw EOutOfRange(QStringLiteral("Unable to set new minimum value.\rList contains values below %1").arg(value));
    m_min = value;
    if (m_min > m_max)
        m_max = m_min;
}

void TIntegerList::SetMax(int value)
{
    if (value == m_max)
        return;
    if (std::any_of(m_list.cbegin(), m_list.cend(), [value](int item) { return item > value; }))
        throw EOutOfRange(QStringLiteral("Unable to set new maximum value.\rList contains values above %1").arg(value));
    m_max = value;
    if (m_max < m_min)
        m_min = m_max;
}

void TIntegerList::SetSorted(bool value)
{
    if (value == m_sorted)
        return;
    m_sorted = value;
    if (m_sorted) {
        // Equal values keep their order. Switching sorting off leaves the values as they are and
        // calls no Changed().
        std::stable_sort(m_list.begin(), m_list.end());
        Changed();
    }
}

} // namespace kovrin
