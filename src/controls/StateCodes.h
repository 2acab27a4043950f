#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace kovrin {

// The two-letter codes a state-code edit offers: the 50 states, the District of Columbia, Guam,
// Puerto Rico and the Virgin Islands, sorted alphabetically (54 codes, index 0 "AK" to 53 "WY").
const QStringList &StateCodes();

// The index of `code` in StateCodes(), letters compared without case; -1 when it is not a code.
int IndexOfStateCode(const QString &code);

// The index selected after the letter `letter` (either case) is typed while `currentIndex` is
// selected (-1 for none): the next code with that first letter when the current code starts with
// it, wrapping round to the first such code, otherwise the first code with that letter.
// `currentIndex` unchanged when no code starts with `letter` or it is not a letter.
int StateIndexAfterLetter(int currentIndex, QChar letter);

} // namespace kovrin
