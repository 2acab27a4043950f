#pragma once

#include "payers/PayeeRecord.h"
#include "payers/PayerRecord.h"

namespace kovrin {

// Last year's records (".PR21", ".PE21"). Their layout is this year's in every field the
// transfer reads, so they share the field tables; they are distinct types so that a prior-year
// image is never posted as a current one by mistake.
class TPriorPayerRecord : public FixedRecord<PayerField, 448>
{};

class TPriorPayeeRecord : public FixedRecord<PayeeField, 1528>
{};

// A fresh 2022 payer: zero-filled, every text from PayerName to SignerTitle copied byte for byte
// (the password in its stored form), SignerPresent copied, ShowPayerOnOpen cleared.
TPayerRecord ConvertPriorPayer(const TPriorPayerRecord &prior);

// A fresh 2022 payee: zero-filled, RecNum the record's 1-based position, the identity and the
// seven account numbers copied, the second-TIN-notice and FATCA bytes copied unchanged; every form
// box starts empty.
TPayeeRecord ConvertPriorPayee(const TPriorPayeeRecord &prior, int recordNumber);

} // namespace kovrin
