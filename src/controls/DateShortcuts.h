#pragma once

#include <QDate>
#include <QString>

namespace kovrin {

// The text of a date edit that holds no date: the mask's slashes with blanks where the digits go.
inline const QString kDateSkeleton = QStringLiteral("  /  /    ");

// What a character typed into a date edit does.
enum class DateKeyAction {
    PassToMask,   // not a shortcut for this text: the mask decides (it takes digits only)
    ReplaceText,  // the key is consumed and the field shows DateKeyResult::text
    OpenCalendar, // the key is consumed and the calendar opens on the field's date
};

struct DateKeyResult
{
    DateKeyAction action = DateKeyAction::PassToMask;
    QString text;
};

// The single-key shortcuts of the date edit, worked out on the field's text: "+" and "-" a day
// on or back, "T" today, "M"/"H" first/last day of the month, "Y"/"R" first/last day of the
// year, "W"/"K" the Sunday before/Saturday after, "C" the calendar. Letters count in either
// case. `today` is passed in so that the arithmetic never reads the clock. On the empty
// skeleton the date keys act on today; on any other text that is not a valid date they are
// handed to the mask, which refuses them. A result outside the years 1 to 9999 leaves the
// date as it was.
DateKeyResult DateShortcut(const QString &text, QChar key, const QDate &today);

// 31, 30, or 28/29 for February (29 in a leap year).
int DaysInMonth(int month, int year);

// `date` as "mm/dd/yyyy", the year always with four digits.
QString DateToText(const QDate &date);

} // namespace kovrin
