#pragma once

#include <QDate>
#include <QString>

namespace kovrin {

// Date texts of the program are month/day/year ("mm/dd/yyyy"), the way US forms write them,
// whatever the machine's locale.

// True when `text` has at least 10 characters from "/" and the digits and the whole text reads
// as month/day/year (blanks around the parts allowed) giving a real calendar date.
bool IsValidDate(const QString &text);

// Divisible by 4 and not by 100, or divisible by 400.
bool IsLeapYear(int year);

// The month, day and year of a valid date text, read from characters 1-2, 4-5 and 7-10; all
// three 0 when the text is not a valid date.
void SplitDate(const QString &text, int &month, int &day, int &year);

// "mm/dd/year": month and day with two digits, the year as it is.
QString JoinDate(int month, int day, int year);

// `text` moved by `months` calendar months (back when negative), as "mm/dd/yyyy"; a day past the
// end of the target month becomes its last day. Throws EConvertError when `text` is not a date
// or the result falls outside the years 1 to 9999.
QString AddMonths(const QString &text, int months);

// `first` <= `date` <= `last`, comparing the dates. Throws EConvertError when one of the three
// is not a date.
bool IsDateInRange(const QString &date, const QString &first, const QString &last);

// `text` read as month/day/year. Throws EConvertError ("'x' is not a valid date") otherwise.
QDate TextToDate(const QString &text);

} // namespace kovrin
