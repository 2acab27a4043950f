#pragma once

#include <QString>

#include <span>

namespace kovrin {

// The distribution codes of box 7 of the 1099-R, in the order the code list shows them (1 to 9,
// A to H, J to N, P to U, W).
struct DistributionCode
{
    QChar code;
    const char *description;
};

std::span<const DistributionCode> DistributionCodes();

// Whether box 7 may hold `entry`: one code, or one of the accepted pairs in either order ("1B" and
// "B1"; not "11" or "7G"). Letter case does not count.
bool IsAcceptedDistributionEntry(const QString &entry);

// Box 7 after choosing `code` from the list: appended to a box holding one character (a second
// choice makes a pair), replacing anything else.
QString WithDistributionCode(const QString &box, QChar code);

} // namespace kovrin
