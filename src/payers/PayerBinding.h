#pragma once

#include "payers/PayerRecord.h"
#include "payers/WindowBinding.h"

#include <QString>

namespace kovrin {

// The payer window ("Payer Data"): its controls in tab order with the payer fields they edit,
// where they sit in its 586 x 380 client area, and its fifteen rules in the order they are
// checked. CityStZip, Password, SignerPresent and ShowPayerOnOpen have no control; the first and
// the third are derived after every store, the others are left as they are.
const WindowBinding<TPayerRecord> &PayerBinding();

// "City ST ZIP" with one blank between the parts, blanks kept when a part is empty.
QString ComposeCityStZip(const QString &city, const QString &state, const QString &zipCode);

// A signer is present when the name holds anything but blanks.
bool IsSignerPresent(const QString &signerName);

} // namespace kovrin
