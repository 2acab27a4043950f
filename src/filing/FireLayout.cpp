/*
 * Lays out the fixed-width FIRE records as tables of places: field, 1-based start, length, text or
 * number, and an amount code where one field repeats per code. FireLayoutOf and FindFireField look
 * these places up; a B record's layout is the general part followed by the form's own part, joined
 * once. FireRecord keeps one record's bytes at kFireRecordLength and writes or reads a field
 * through its place. A form's type of return is also mapped both ways. Because starts are 1-based,
 * every byte access subtracts 1.
 */
#include "filing/FireLayout.h"

#include <algorithm>
#include <vector>

namespace kovrin {

namespace {

using FF = FireField;
constexpr FireFormat kText = FireFormat::Text;
constexpr FireFormat kNumber = FireFormat::Number;

// clang-format off
constexpr FireFieldPlace kTRecord[] = {
    {FF::RecordType, 1, 1, kText},               {FF::PaymentYear, 2, 4, kNumber},
    {FF::PriorYearData, 6, 1, kText},            {FF::TransmitterTin, 7, 9, kText},
    {FF::TransmitterControlCode, 16, 5, kText},  {FF::TestFile, 28, 1, kText},
    {FF::ForeignEntity, 29, 1, kText},           {FF::TransmitterName, 30, 40, kText},
    {FF::TransmitterNameContinued, 70, 40, kText}, {FF::CompanyName, 110, 40, kText},
    {FF::CompanyNameContinued, 150, 40, kText},  {FF::CompanyAddress, 190, 40, kText},
    {FF::CompanyCity, 230, 40, kText},           {FF::CompanyState, 270, 2, kText},
    {FF::CompanyZip, 272, 9, kText},             {FF::TotalPayees, 296, 8, kNumber},
    {FF::ContactName, 304, 40, kText},           {FF::ContactPhone, 344, 15, kText},
    {FF::ContactEmail, 359, 50, kText},          {FF::SequenceNumber, 500, 8, kNumber},
    {FF::VendorIndicator, 518, 1, kText},        {FF::VendorName, 519, 40, kText},
    {FF::VendorAddress, 559, 40, kText},         {FF::VendorCity, 599, 40, kText},
    {FF::VendorState, 639, 2, kText},            {FF::VendorZip, 641, 9, kText},
    {FF::VendorContactName, 650, 40, kText},     {FF::VendorContactPhone, 690, 15, kText},
    {FF::VendorForeignEntity, 740, 1, kText},
};

// AmountCodes is 18 wide, one position for each of the 18 payment amount places of the B record.
constexpr FireFieldPlace kARecord[] = {
    {FF::RecordType, 1, 1, kText},               {FF::PaymentYear, 2, 4, kNumber},
    {FF::CombinedFiling, 6, 1, kText},           {FF::PayerTin, 12, 9, kText},
    {FF::PayerNameControl, 21, 4, kText},        {FF::LastFiling, 25, 1, kText},
    {FF::TypeOfReturn, 26, 2, kText},            {FF::AmountCodes, 28, 18, kText},
    {FF::ForeignEntity, 52, 1, kText},           {FF::PayerName, 53, 40, kText},
    {FF::PayerNameContinued, 93, 40, kText},     {FF::TransferAgent, 133, 1, kText},
    {FF::PayerAddress, 134, 40, kText},          {FF::PayerCity, 174, 40, kText},
    {FF::PayerState, 214, 2, kText},             {FF::PayerZip, 216, 9, kText},
    {FF::PayerPhone, 225, 15, kText},            {FF::SequenceNumber, 500, 8, kNumber},
};

// The B record's fields of every form: positions 1 to 543.
constexpr FireFieldPlace kBGeneral[] = {
    {FF::RecordType, 1, 1, kText},        {FF::PaymentYear, 2, 4, kNumber},
    {FF::CorrectedReturn, 6, 1, kText},   {FF::NameControl, 7, 4, kText},
    {FF::TinType, 11, 1, kText},          {FF::PayeeTin, 12, 9, kText},
    {FF::AccountNumber, 21, 20, kText},   {FF::OfficeCode, 41, 4, kText},
    {FF::PaymentAmount, 55, 12, kNumber, '1'},  {FF::PaymentAmount, 67, 12, kNumber, '2'},
    {FF::PaymentAmount, 79, 12, kNumber, '3'},  {FF::PaymentAmount, 91, 12, kNumber, '4'},
    {FF::PaymentAmount, 103, 12, kNumber, '5'}, {FF::PaymentAmount, 115, 12, kNumber, '6'},
    {FF::PaymentAmount, 127, 12, kNumber, '7'}, {FF::PaymentAmount, 139, 12, kNumber, '8'},
    {FF::PaymentAmount, 151, 12, kNumber, '9'}, {FF::PaymentAmount, 163, 12, kNumber, 'A'},
    {FF::PaymentAmount, 175, 12, kNumber, 'B'}, {FF::PaymentAmount, 187, 12, kNumber, 'C'},
    {FF::PaymentAmount, 199, 12, kNumber, 'D'}, {FF::PaymentAmount, 211, 12, kNumber, 'E'},
    {FF::PaymentAmount, 223, 12, kNumber, 'F'}, {FF::PaymentAmount, 235, 12, kNumber, 'G'},
    {FF::PaymentAmount, 247, 12, kNumber, 'H'}, {FF::PaymentAmount, 259, 12, kNumber, 'J'},
    {FF::ForeignCountry, 287, 1, kText},  {FF::PayeeName, 288, 40, kText},
    {FF::PayeeNameContinued, 328, 40, kText}, {FF::PayeeAddress, 368, 40, kText},
    {FF::PayeeCity, 448, 40, kText},      {FF::PayeeState, 488, 2, kText},
    {FF::PayeeZip, 490, 9, kText},        {FF::SequenceNumber, 500, 8, kNumber},
};

// The form's own part of the B record, positions 544 to 748.
constexpr FireFieldPlace kB1099NEC[] = {
    {FF::SecondTinNotice, 544, 1, kText}, {FF::DirectSales, 547, 1, kText},
    {FF::StateTaxWithheld, 723, 12, kNumber}, {FF::LocalTaxWithheld, 735, 12, kNumber},
    {FF::StateCode, 747, 2, kText},
};
// The lines below give only each form's part; bLayout appends it to kBGeneral.
constexpr FireFieldPlace kB1099MISC[] = {
    {FF::SecondTinNotice, 544, 1, kText}, {FF::DirectSales, 547, 1, kText},
    {FF::Fatca, 548, 1, kText},           {FF::SpecialData, 663, 60, kText},
    {FF::StateTaxWithheld, 723, 12, kNumber}, {FF::LocalTaxWithheld, 735, 12, kNumber},
    {FF::StateCode, 747, 2, kText},
};
constexpr FireFieldPlace kB1099INT[] = {
    {FF::SecondTinNotice, 544, 1, kText}, {FF::ForeignCountryOrPossession, 547, 40, kText},
    {FF::Cusip, 587, 13, kText},          {FF::Fatca, 600, 1, kText},
    {FF::SpecialData, 663, 60, kText},    {FF::StateTaxWithheld, 723, 12, kNumber},
    {FF::LocalTaxWithheld, 735, 12, kNumber}, {FF::StateCode, 747, 2, kText},
};
constexpr FireFieldPlace kB1099DIV[] = {
    {FF::SecondTinNotice, 544, 1, kText}, {FF::ForeignCountryOrPossession, 547, 40, kText},
    {FF::Fatca, 587, 1, kText},           {FF::SpecialData, 663, 60, kText},
    {FF::StateTaxWithheld, 723, 12, kNumber}, {FF::LocalTaxWithheld, 735, 12, kNumber},
    {FF::StateCode, 747, 2, kText},
};
constexpr FireFieldPlace kB1099R[] = {
    {FF::DistributionCode, 545, 2, kText},   {FF::TaxableNotDetermined, 547, 1, kText},
    {FF::IraSepSimple, 548, 1, kText},       {FF::TotalDistribution, 549, 1, kText},
    {FF::DistributionPercent, 550, 2, kText}, {FF::FirstRothYear, 552, 4, kText},
    {FF::Fatca, 556, 1, kText},              {FF::PaymentDate, 557, 8, kText},
    {FF::SpecialData, 663, 60, kText},       {FF::StateTaxWithheld, 723, 12, kNumber},
    {FF::LocalTaxWithheld, 735, 12, kNumber}, {FF::StateCode, 747, 2, kText},
};
// Unlike the others, the 1099-S part has no StateCode place, so FindFireField finds no StateCode
// in a 1099-S B record.
constexpr FireFieldPlace kB1099S[] = {
    {FF::PropertyOrServices, 547, 1, kText}, {FF::ClosingDate, 548, 8, kText},
    {FF::PropertyAddress, 556, 39, kText},   {FF::ForeignTransferor, 595, 1, kText},
    {FF::SpecialData, 663, 60, kText},       {FF::StateTaxWithheld, 723, 12, kNumber},
    {FF::LocalTaxWithheld, 735, 12, kNumber},
};
// The 1098 part has no state or local tax places at all; position 723 holds AcquisitionDate
// instead.
constexpr FireFieldPlace kB1098[] = {
    {FF::OriginationDate, 544, 8, kText},    {FF::PropertySameAsBorrower, 552, 1, kText},
    {FF::MortgagedProperty, 553, 39, kText}, {FF::OtherInformation, 592, 39, kText},
    {FF::PropertyCount, 670, 4, kText},      {FF::SpecialData, 674, 49, kText},
    {FF::AcquisitionDate, 723, 8, kText},
};

// The C and K records share their first 507 positions: the count and a control total a code.
#define KOVRIN_FIRE_CONTROL_TOTALS                                                                                   \
    {FF::RecordType, 1, 1, kText},               {FF::PayeeCount, 2, 8, kNumber},                                     \
    {FF::ControlTotal, 16, 18, kNumber, '1'},  {FF::ControlTotal, 34, 18, kNumber, '2'},                              \
    {FF::ControlTotal, 52, 18, kNumber, '3'},  {FF::ControlTotal, 70, 18, kNumber, '4'},                              \
    {FF::ControlTotal, 88, 18, kNumber, '5'},  {FF::ControlTotal, 106, 18, kNumber, '6'},                             \
    {FF::ControlTotal, 124, 18, kNumber, '7'}, {FF::ControlTotal, 142, 18, kNumber, '8'},                             \
    {FF::ControlTotal, 160, 18, kNumber, '9'}, {FF::ControlTotal, 178, 18, kNumber, 'A'},                             \
    {FF::ControlTotal, 196, 18, kNumber, 'B'}, {FF::ControlTotal, 214, 18, kNumber, 'C'},                             \
    {FF::ControlTotal, 232, 18, kNumber, 'D'}, {FF::ControlTotal, 250, 18, kNumber, 'E'},                             \
    {FF::ControlTotal, 268, 18, kNumber, 'F'}, {FF::ControlTotal, 286, 18, kNumber, 'G'},                             \
    {FF::ControlTotal, 304, 18, kNumber, 'H'}, {FF::ControlTotal, 322, 18, kNumber, 'J'},                             \
    {FF::SequenceNumber, 500, 8, kNumber}

// Each control total is 18 wide, code '1' at 16 through code 'J' at 322; 18 digits always fit into
// std::int64_t.
constexpr FireFieldPlace kCRecord[] = {KOVRIN_FIRE_CONTROL_TOTALS};
// The K record repeats the C record's places and adds the state and local tax totals and a state
// code.
constexpr FireFieldPlace kKRecord[] = {
    KOVRIN_FIRE_CONTROL_TOTALS,
    {FF::StateTaxTotal, 707, 18, kNumber}, {FF::LocalTaxTotal, 725, 18, kNumber},
    {FF::StateCode, 747, 2, kText},
};
#undef KOVRIN_FIRE_CONTROL_TOTALS

constexpr FireFieldPlace kFRecord[] = {
    {FF::RecordType, 1, 1, kText},    {FF::ARecordCount, 2, 8, kNumber},
    {FF::Zeros, 10, 21, kNumber},     {FF::TotalPayees, 50, 8, kNumber},
    {FF::SequenceNumber, 500, 8, kNumber},
};

// In FormType order.
const std::span<const FireFieldPlace> kBFormParts[kFormTypeCount] = {
    kB1098, kB1099DIV, kB1099INT, kB1099MISC, kB1099NEC, kB1099R, kB1099S,
};
// In FormType order like kBFormParts: 1099-NEC is "NE", the only two-character type.
const char *const kTypesOfReturn[kFormTypeCount] = {"3", "1", "6", "A", "NE", "9", "S"};
// clang-format on

// Each form's whole B layout: the general part and its own, joined once.
const std::vector<FireFieldPlace> &bLayout(FormType form)
{
    // Built on the first call only; C++ makes this static's initialization run once even with
    // several threads.
    static const auto layouts = [] {
        std::array<std::vector<FireFieldPlace>, kFormTypeCount> all;
        for (int i = 0; i < kFormTypeCount; ++i) {
            all[std::size_t(i)].assign(std::begin(kBGeneral), std::end(kBGeneral));
            // The general places come first, so a search of the joined layout meets them before
            // the form's own.
            all[std::size_t(i)].insert(all[std::size_t(i)].end(), kBFormParts[i].begin(), kBFormParts[i].end());
        }
        return all;
    }();
    // The vectors live in a static, so the span FireLayoutOf makes from this reference stays valid
    // until the program ends.
    return layouts[std::size_t(form)];
}

} // namespace

std::optional<int> FireAmountCodeIndex(char code)
{
    const char *const end = kFireAmountCodes + kFireAmountCodeCount;
    const char *const found = std::find(kFireAmountCodes, end, code);
    // A zero code is refused along with any code outside kFireAmountCodes; otherwise the result is
    // the code's position in that list.
    if (code == 0 || found == end)
        return std::nullopt;
    return int(found - kFireAmountCodes);
}

std::span<const FireFieldPlace> FireLayoutOf(FireRecordType type, std::optional<FormType> form)
{
    switch (type) {
    case FireRecordType::T:
        return kTRecord;
    case FireRecordType::A:
        return kARecord;
    case FireRecordType::B:
        // Without a form only the general part is searched, so fields such as StateCode or
        // SpecialData are not found.
        if (form)
            return bLayout(*form);
        return kBGeneral;
    case FireRecordType::C:
        return kCRecord;
    case FireRecordType::K:
        return kKRecord;
    case FireRecordType::F:
        return kFRecord;
    }
    // Reached only for a value outside the enum; the empty span makes FindFireField return
    // nothing.
    return {};
}

std::optional<FireFieldPlace> FindFireField(FireRecordType type, std::optional<FormType> form, FireField field,
                                            char code)
{
    // The first place whose field and code both match wins; for example B, 1099-R, PaymentAmount,
    // 'B' gives start 175, length 12. Fields listed without a code must be asked for with the code
    // their place holds.
    for (const FireFieldPlace &place : FireLayoutOf(type, form)) {
        if (place.field == field && place.code == code)
            return place;
    }
    return std::nullopt;
}

QString FireTypeOfReturn(FormType form)
{
    // Indexed straight by the form's position, so the form must be a valid FormType.
    return QString::fromLatin1(kTypesOfReturn[std::size_t(form)]);
}

std::optional<FormType> FormOfFireTypeOfReturn(QByteArrayView typeOfReturn)
{
    // Trimmed, so the two-character field read back as "1 " still finds 1099-DIV.
    const QByteArrayView trimmed = typeOfReturn.trimmed();
    for (int i = 0; i < kFormTypeCount; ++i) {
        if (trimmed == QByteArrayView(kTypesOfReturn[i]))
            return FormType(i);
    }
    return std::nullopt;
}

FireRecord::FireRecord(FireRecordType type)
    : m_bytes(kFireRecordLength, ' ')
{
    // Position 1 is the RecordType place in every layout above, so the enum's value becomes that
    // byte.
    m_bytes[0] = char(type);
    // The last two bytes are CR LF; the furthest place in these tables ends at position 748, so
    // field writes do not reach them.
    m_bytes[kFireRecordLength - 2] = '\r';
    m_bytes[kFireRecordLength - 1] = '\n';
}

FireRecord::FireRecord(QByteArrayView bytes)
    : m_bytes(bytes.toByteArray())
{
    // A shorter line is padded with blanks to the full length and a longer one is cut, so every
    // place can be sliced without a size check.
    m_bytes.resize(kFireRecordLength, ' ');
}

void FireRecord::SetText(const FireFieldPlace &place, QByteArrayView text)
{
    // Text longer than the place is cut: 45 characters into a 40-wide name keep the first 40.
    const qsizetype length = std::min<qsizetype>(text.size(), place.length);
    char *const field = m_bytes.data() + place.start - 1;
    // Blank-filled first, so shorter text leaves trailing blanks rather than the field's old
    // bytes.
    std::fill_n(field, place.length, ' ');
    std::copy_n(text.data(), length, field);
}

bool FireRecord::SetNumber(const FireFieldPlace &place, std::int64_t value)
{
    // rightJustified pads but does not cut: 1234 in a 12-wide place gives "000000001234", while a
    // 13-digit value keeps all 13 digits.
    const QByteArray digits = QByteArray::number(qlonglong(value)).rightJustified(place.length, '0');
    // A negative value, or one with more digits than the place holds, leaves the record unchanged
    // and returns false.
    if (value < 0 || digits.size() > place.length)
        return false;
    std::copy_n(digits.constData(), place.length, m_bytes.data() + place.start - 1);
    return true;
}

QByteArrayView FireRecord::Raw(const FireFieldPlace &place) const
{
    return QByteArrayView(m_bytes).sliced(place.start - 1, place.length);
}

QByteArray FireRecord::Text(const FireFieldPlace &place) const
{
    QByteArrayView raw = Raw(place);
    // Only trailing blanks are dropped; leading blanks stay.
    while (!raw.isEmpty() && raw.back() == ' ')
        raw.chop(1);
    return raw.toByteArray();
}

std::optional<std::int64_t> FireRecord::Number(const FireFieldPlace &place) const
{
    const QByteArrayView raw = Raw(place);
    std::int64_t value = 0;
    for (const char ch : raw) {
        // Any non-digit, a blank included, gives nothing, so an all-blank field reads as nothing,
        // not zero.
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return value;
}

} // namespace kovrin
