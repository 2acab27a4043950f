#pragma once

#include "payers/PayeeRecord.h"
#include "payers/WindowBinding.h"

#include <QString>

namespace kovrin {

// The payee window ("Payee Data"): the identity section of a payee, its controls in tab order
// with where they sit in the 457 x 291 client area, and its eight rules in the order they are
// checked. After a store, an individual's PayeeName is composed from the first and last names and
// CityStZip from city, state and ZIP code; nothing outside the identity section changes.
const WindowBinding<TPayeeRecord> &PayeeBinding();

// The name an individual is filed under: first name, one blank, last name, cut to 40.
QString ComposePayeeName(const QString &firstName, const QString &lastName);

} // namespace kovrin
