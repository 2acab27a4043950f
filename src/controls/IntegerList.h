#pragma once

#include "helpers/AppException.h"

#include <QList>

namespace kovrin {

// A list operation that cannot be done: an index past the end, a change a sorted list cannot
// take, a duplicate a list refuses.
class EListError : public AppException
{
    using AppException::AppException;
};

// A value outside a list's allowed range, or a range that would leave values outside it.
class EOutOfRange : public EListError
{
    using EListError::EListError;
};

// What a sorted list does with a value it already holds.
enum TDuplicates { dupIgnore, dupAccept, dupError };

// An ordered list of 32-bit integers with an allowed range Min..Max; when Min equals Max every
// value is allowed. A sorted list keeps its values ascending: Add puts a value in its place and
// IndexOf searches by halves. Subclasses hear of every change to the values through Changed().
class TIntegerList
{
public:
    TIntegerList() = default;
    virtual ~TIntegerList() = default;
    TIntegerList(const TIntegerList &) = delete;
    TIntegerList &operator=(const TIntegerList &) = delete;

    // Appends `value` (or, when sorted, puts it in its place) and returns its index. A sorted
    // list that ignores duplicates returns the index of the value it already holds.
    int Add(int value);
    // Appends (or, when sorted, adds one by one) the values of `list`.
    void AddIntegers(const TIntegerList &list);
    // Replaces the values by those of `source`; this list keeps its own range and settings.
    // Nothing changes when one of the values is outside the range.
    void Assign(const TIntegerList &source);
    void Clear();
    void Delete(int index);
    // Same count and the same values in the same order.
    bool Equals(const TIntegerList &list) const;
    void Exchange(int index1, int index2);
    // The index of the first `value`, or -1.
    int IndexOf(int value) const;
    void Insert(int index, int value);
    void Move(int curIndex, int newIndex);

    int Count() const { return static_cast<int>(m_list.size()); }
    int Items(int index) const;
    void SetItems(int index, int value);
    int operator[](int index) const { return Items(index); }
    const QList<int> &Values() const { return m_list; }

    int Min() const { return m_min; }
    // Raises Max with it when it passes Max.
    void SetMin(int value);
    int Max() const { return m_max; }
    // Lowers Min with it when it goes below Min.
    void SetMax(int value);

    bool Sorted() const { return m_sorted; }
    // Switching it on sorts the values ascending.
    void SetSorted(bool value);
    TDuplicates Duplicates() const { return m_duplicates; }
    void SetDuplicates(TDuplicates value) { m_duplicates = value; }

protected:
    // Called after every change to the values.
    virtual void Changed() {}

private:
    void checkIndex(int index) const;
    void checkValue(int value) const;
    void checkUnsorted() const;
    // Index of `value` in the sorted list, or of the place it would go; `found` says which.
    int findSorted(int value, bool &found) const;
    int addValue(int value);

    QList<int> m_list; // FList
    TDuplicates m_duplicates = dupIgnore;
    int m_min = 0;
    int m_max = 0;
    bool m_sorted = false;
};

} // namespace kovrin
