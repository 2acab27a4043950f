#pragma once

#include <QString>

#include <vector>

namespace kovrin {

// One payee in the name-sorted list: the name shown (for individuals "Last<TAB>First") and the
// zero-based record index.
struct PayeeIndexEntry
{
    QString DisplayName;
    int RecordIndex = 0;

    friend bool operator==(const PayeeIndexEntry &, const PayeeIndexEntry &) = default;
};

using TPayeeIndex = std::vector<PayeeIndexEntry>;

class TPayeeRecord;

// The name a payee is listed under: "LastName<TAB>FirstName" for an individual (the last name
// with its tab at most 21 characters, the whole at most 41), otherwise PayeeName; then cut to 40.
QString PayeeDisplayName(const TPayeeRecord &payee);

// Orders the entries by display name, ignoring letter case, with the user's locale collation;
// entries with equal names keep their record order.
void SortPayeeIndex(TPayeeIndex &index);

} // namespace kovrin
