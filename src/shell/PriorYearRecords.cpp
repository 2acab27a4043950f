/*
 * Builds this year's payer and payee record images from last year's by copying chosen field ranges
 * between fixed-size byte images that share one field table. Text fields go through
 * RecordImage::copyText one field at a time, and other fields move as raw byte spans; anything not
 * copied keeps the fresh record's contents.
 */
#include "shell/PriorYearRecords.h"

#include <algorithm>

namespace kovrin {

namespace {

// Copies the bytes [first.offset, last.offset + last.size) unchanged.
template <typename Field, typename From, typename To>
void copyBytes(const From &from, To &to, Field first, Field last)
{
    // The span is half-open, from the first field's offset to the end of the last; when both are
    // the same field, only that field's bytes move, at the same offset in both images.
    const int begin = fieldDef(first).offset;
    const int end = fieldDef(last).offset + fieldDef(last).size;
    std::copy(from.bytes().begin() + begin, from.bytes().begin() + end, to.bytes().begin() + begin);
}

template <typename Field, typename From, typename To>
void copyTexts(const From &from, To &to, Field first, Field last)
{
    // Walks every field whose enum value lies between first and last inclusive, so the range
    // follows enum order; non-text fields inside it are skipped.
    for (int f = int(first); f <= int(last); ++f) {
        const FieldDef &field = fieldDef(Field(f));
        if (field.type == FieldType::Text)
            RecordImage::copyText(from.bytes(), to.bytes(), field);
    }
}

} // namespace

TPayerRecord ConvertPriorPayer(const TPriorPayerRecord &prior)
{
    TPayerRecord current;
    copyTexts(prior, current, PayerField::PayerName, PayerField::SignerTitle);
    copyBytes(prior, current, PayerField::SignerPresent, PayerField::SignerPresent);
    current.setFlag(PayerField::ShowPayerOnOpen, false);
    return current;
}

TPayeeRecord ConvertPriorPayee(const TPriorPayeeRecord &prior, int recordNumber)
{
    TPayeeRecord current;
    current.setInteger(PayeeField::RecNum, recordNumber);
    copyBytes(prior, current, PayeeField::Individual, PayeeField::Individual);
    copyTexts(prior, current, PayeeField::PayeeName, PayeeField::AcctNum1099S);
    copyBytes(prior, current, PayeeField::SecTINnot1099DIV, PayeeField::FATCA1099R);
    return current;
}

} // namespace kovrin
