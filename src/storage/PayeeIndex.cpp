#include "storage/PayeeIndex.h"

#include "payers/PayeeRecord.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace kovrin {

QString PayeeDisplayName(const TPayeeRecord &payee)
{
    QString name;
    if (payee.flag(PayeeField::Individual)) {
        name = (payee.text(PayeeField::LastName) + u'\t').left(21);
        name = (name + payee.text(PayeeField::FirstName)).left(41);
    } else {
        name = payee.text(PayeeField::PayeeName);
    }
    return name.left(40);
}

void SortPayeeIndex(TPayeeIndex &index)
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    // Names are case-folded first as well: the collator of the "C" locale compares code points
    // and would otherwise put "Baker" and "baker" apart. One sort key per entry keeps 10,000 names fast; sorting positions keeps the entries
    // themselves untouched until the order is known.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(index.size());
    for (const PayeeIndexEntry &entry : index)
        keys.push_back(collator.sortKey(entry.DisplayName.toCaseFolded()));

    std::vector<std::size_t> order(index.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });

    TPayeeIndex sorted;
    sorted.reserve(index.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(index[i]));
    index = std::move(sorted);
}

} // namespace kovrin
