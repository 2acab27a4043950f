#pragma once

#include "forms/FormType.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace kovrin {

// The IRS FIRE electronic filing format for tax year 2022: fixed records of 750 bytes, one
// letter of record type first. A transmission is one T record, then for each payer and form
// type an A record, its B records (one a payee), a C record and, under combined federal/state
// filing, K records (one a state); one F record ends it. Positions here are 1-based, as the
// layouts give them. The writer and the reader both read these tables, so a field's place is
// written down once.

inline constexpr int kFireRecordLength = 750;
inline constexpr int kFireTaxYear = 2022;

// The payment amount codes of the B record, in the order of their fields (positions 55 to 270)
// and of the C and K records' control totals; the A record lists the codes its B records use
// in this order.
inline constexpr char kFireAmountCodes[] = "123456789ABCDEFGHJ";
inline constexpr int kFireAmountCodeCount = 18;

// The index of `code` in kFireAmountCodes, or nothing.
std::optional<int> FireAmountCodeIndex(char code);

enum class FireRecordType : char { T = 'T', A = 'A', B = 'B', C = 'C', K = 'K', F = 'F' };

// Every field a record of ours writes or the reader looks at. Positions not named are blank.
enum class FireField : std::uint8_t {
    RecordType,
    PaymentYear,
    SequenceNumber,
    // T
    PriorYearData,
    TransmitterTin,
    TransmitterControlCode,
    TestFile,
    ForeignEntity, // T and A
    TransmitterName,
    TransmitterNameContinued,
    CompanyName,
    CompanyNameContinued,
    CompanyAddress,
    CompanyCity,
    CompanyState,
    CompanyZip,
    TotalPayees, // T and F
    ContactName,
    ContactPhone,
    ContactEmail,
    VendorIndicator,
    VendorName,
    VendorAddress,
    VendorCity,
    VendorState,
    VendorZip,
    VendorContactName,
    VendorContactPhone,
    VendorForeignEntity,
    // A
    CombinedFiling,
    PayerTin,
    PayerNameControl,
    LastFiling,
    TypeOfReturn,
    AmountCodes,
    PayerName,
    PayerNameContinued,
    TransferAgent,
    PayerAddress,
    PayerCity,
    PayerState,
    PayerZip,
    PayerPhone,
    // B, every form
    CorrectedReturn,
    NameControl,
    TinType,
    PayeeTin,
    AccountNumber,
    OfficeCode,
    PaymentAmount, // one field a code: FireFieldPlace::code
    ForeignCountry,
    PayeeName,
    PayeeNameContinued,
    PayeeAddress,
    PayeeCity,
    PayeeState,
    PayeeZip,
    // B, one form or some
    SecondTinNotice,
    DirectSales,
    Fatca,
    ForeignCountryOrPossession,
    Cusip,
    SpecialData,
    StateTaxWithheld,
    LocalTaxWithheld,
    StateCode, // B and K
    DistributionCode,
    TaxableNotDetermined,
    IraSepSimple,
    TotalDistribution,
    DistributionPercent,
    FirstRothYear,
    PaymentDate,
    PropertyOrServices,
    ClosingDate,
    PropertyAddress,
    ForeignTransferor,
    OriginationDate,
    PropertySameAsBorrower,
    MortgagedProperty,
    OtherInformation,
    PropertyCount,
    AcquisitionDate,
    // C, K and F
    PayeeCount,
    ControlTotal, // one field a code: FireFieldPlace::code
    StateTaxTotal,
    LocalTaxTotal,
    ARecordCount,
    Zeros,
};

// How a field is filled: texts left-justified and blank-filled, numbers right-justified and
// zero-filled (amounts in cents, no sign or point).
enum class FireFormat : std::uint8_t { Text, Number };

struct FireFieldPlace
{
    FireField field;
    int start; // first position, 1-based
    int length;
    FireFormat format;
    char code = 0; // the amount code of a PaymentAmount or ControlTotal field
};

// The fields of a record type. The B record's are those every form shares followed by the
// form's own (positions 544 to 748); `form` is needed for B only.
std::span<const FireFieldPlace> FireLayoutOf(FireRecordType type, std::optional<FormType> form = std::nullopt);

// The field `field` (with `code` for amounts and totals) of the record type, or nothing when
// that record does not have it.
std::optional<FireFieldPlace> FindFireField(FireRecordType type, std::optional<FormType> form, FireField field,
                                            char code = 0);

// The type of return of the A record (positions 26-27) for the form: "NE" for the 1099-NEC and
// so on; and the form of a type of return, or nothing.
QString FireTypeOfReturn(FormType form);
std::optional<FormType> FormOfFireTypeOfReturn(QByteArrayView typeOfReturn);

// One 750-byte record: blank until fields are set. Positions 749-750 hold carriage return and
// line feed, which FIRE allows there, so the file reads as lines.
class FireRecord
{
public:
    explicit FireRecord(FireRecordType type);
    // A record as read; `bytes` is 750 bytes long.
    explicit FireRecord(QByteArrayView bytes);

    char Type() const { return m_bytes[0]; }
    const QByteArray &Bytes() const { return m_bytes; }

    // Writes `text` (already in FIRE's characters) left-justified, cut to the field.
    void SetText(const FireFieldPlace &place, QByteArrayView text);
    // Writes `value` right-justified, zero-filled; false when it does not fit (nothing written).
    bool SetNumber(const FireFieldPlace &place, std::int64_t value);

    // The field's bytes as they stand, and with trailing blanks removed.
    QByteArrayView Raw(const FireFieldPlace &place) const;
    QByteArray Text(const FireFieldPlace &place) const;
    // The field as a number, or nothing when it is not all digits.
    std::optional<std::int64_t> Number(const FireFieldPlace &place) const;

private:
    QByteArray m_bytes;
};

} // namespace kovrin
