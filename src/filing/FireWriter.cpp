/*
 * Writes a FIRE transmission: a T record, then for each filer and each chosen form an A record,
 * that form's B records, a C totals record and one K record per combined-filing state, and last an
 * F record. Check and Write both run scanFilers first, which builds the T record and every A and B
 * record through a Problems sink that gathers faults and records which amount codes and states
 * each filer's returns use. Write writes nothing while any fault remains; otherwise it builds the
 * records again through a sink that drops reports and numbers them with one running sequence.
 * RecordBuilder puts each value at the place FindFireField gives for its record type and form, and
 * TransmissionBuilder holds references to the writer's transmitter and choices.
 */
#include "filing/FireWriter.h"

#include "controls/StateCodes.h"
#include "filing/FireForms.h"
#include "filing/FireLayout.h"
#include "filing/FireText.h"
#include "forms/FormLabels.h"
#include "helpers/AppException.h"
#include "helpers/DateHelpers.h"
#include "helpers/IdentifierChecks.h"
#include "helpers/NumberHelpers.h"
#include "helpers/TextHelpers.h"
#include "payers/PayeeRecord.h"
#include "printing/GeneratedForms.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace kovrin {

namespace {

using FF = FireField;
using F = PayeeField;
using R = PayerField;

// The largest amount a 12-digit payment field holds, in cents.
constexpr std::int64_t kMaxPaymentCents = 999'999'999'999;

// The problems found while records are built; none when the builder only writes.
class Problems
{
public:
    // A null list turns Add into a no-op, which the write pass uses after the scan has found no
    // faults; the list is not owned and fileName tags every problem added.
    Problems(std::vector<FireProblem> *list, QString fileName)
        : m_list(list)
        , m_fileName(std::move(fileName))
    {}

    // The payee (or none) and form the next problems are about.
    void About(std::optional<FormType> form, const TPayeeRecord *payee, int payeeIndex = -1)
    {
        // The context stays until the next call, so each record method sets it before building;
        // payeeIndex stays -1 for records about no payee.
        m_form = form;
        m_payee = payee;
        m_payeeIndex = payeeIndex;
    }

    // Without a payee set, a problem keeps payeeIndex -1 and an empty payee name.
    void Add(const QString &box, const QString &message)
    {
        if (!m_list)
            return;
        // The fields in order: file name, form, payee index, payee name, box, message.
        FireProblem problem{m_fileName, m_form, -1, {}, box, message};
        if (m_payee) {
            problem.payeeIndex = m_payeeIndex;
            problem.payeeName = m_payee->text(F::PayeeName).trimmed();
        }
        m_list->push_back(std::move(problem));
    }

private:
    std::vector<FireProblem> *m_list;
    QString m_fileName;
    std::optional<FormType> m_form;
    // Borrowed, not owned; the payee must outlive every Add made while it is the context.
    const TPayeeRecord *m_payee = nullptr;
    int m_payeeIndex = -1;
};

// Builds one record, reporting what cannot be put into it.
class RecordBuilder
{
public:
    // Only B records pass a form; T, A, C, K and F records have one layout whatever the form, so
    // they pass nullopt.
    RecordBuilder(FireRecordType type, std::optional<FormType> form, Problems &problems)
        : m_record(type)
        , m_type(type)
        , m_form(form)
        , m_problems(problems)
    {}

    // The code picks among the fields that share one FireField, such as the payment amount of each
    // amount code; the optional is dereferenced unchecked.
    FireFieldPlace Place(FireField field, char code = 0) const
    {
        // Every field a builder sets is in its record's layout; the layout tests hold it there.
        return *FindFireField(m_type, m_form, field, code);
    }

    // A text field from what the user typed, in FIRE's characters; `what` names it in a fault.
    void Text(FireField field, const QString &text, FireCharacters characters, const QString &box, const QString &what)
    {
        const FireFieldPlace place = Place(field);
        // Characters are checked before length, so a text with a bad character reports only the
        // character; length is measured after conversion.
        const FireTextResult converted = ToFireText(text, characters);
        // On either fault the field is left unset and the method returns, so one bad value gives
        // exactly one problem.
        if (!converted.badCharacter.isNull()) {
            m_problems.Add(box,
                           QStringLiteral("%1 \"%2\" has the character \"%3\", which FIRE does not take: "
                                          "replace or remove it.")
                               .arg(what, text.trimmed(), converted.badCharacter));
            return;
        }
        if (converted.text.size() > place.length) {
            m_problems.Add(box,
                           QStringLiteral("%1 \"%2\" is longer than the %3 characters FIRE takes: shorten it.")
                               .arg(what, text.trimmed())
                               .arg(place.length));
            return;
        }
        m_record.SetText(place, converted.text);
    }

    // A field the program composes itself (codes, digits, dates); it always fits.
    void Fixed(FireField field, QByteArrayView text) { m_record.SetText(Place(field), text); }

    // An unset flag writes nothing and leaves the field as laid out; callers choose the mark, e.g.
    // 'T' for a test file, 'G' for a correction, '2' for a second TIN notice.
    void Flag(FireField field, bool set, char mark = '1')
    {
        if (set)
            m_record.SetText(Place(field), QByteArrayView(&mark, 1));
    }

    void Number(FireField field, std::int64_t value, char code = 0)
    {
        // Counts and totals of ours always fit their 8 and 18 digits.
        m_record.SetNumber(Place(field, code), value);
    }

    // A date typed "mm/dd/yyyy" as YYYYMMDD; blank stays blank.
    void Date(FireField field, const QString &text, const QString &box)
    {
        // A blank date is not a fault: the field stays unset.
        if (IsBlank(text))
            return;
        QDate date;
        // TextToDate throws on unreadable text; the throw is swallowed so the invalid QDate is
        // reported with the box name the user must mend.
        try {
            date = TextToDate(text);
        } catch (const EConvertError &) {
            // Reported below, with the box to mend.
        }
        if (!date.isValid()) {
            m_problems.Add(box, QStringLiteral("The date \"%1\" is not a valid date.").arg(text.trimmed()));
            return;
        }
        Fixed(field, date.toString(QStringLiteral("yyyyMMdd")).toLatin1());
    }

    // Gives the free helpers and static methods the same sink, with the context last set by About.
    Problems &Found() { return m_problems; }
    // Copies a field already set (and checked) into another of the same length.
    void Copy(FireField from, FireField to) { m_record.SetText(Place(to), m_record.Raw(Place(from))); }

    // Moves the record out; the builder is not used afterward.
    FireRecord Take() { return std::move(m_record); }

private:
    FireRecord m_record;
    FireRecordType m_type;
    std::optional<FormType> m_form;
    Problems &m_problems;
};

// Keeps only ASCII digits in order, e.g. "12-345 6789" gives "123456789"; other Unicode digits are
// dropped.
QByteArray digitsOf(const QString &text)
{
    QByteArray digits;
    for (const QChar ch : text) {
        if (ch.isDigit() && ch.unicode() < 128)
            digits.append(char(ch.unicode()));
    }
    return digits;
}

// The TIN's type ('1' EIN, '2' SSN) and its nine digits, by which check accepts it.
std::optional<std::pair<char, QByteArray>> tinOf(const QString &text)
{
    // EIN is tested before SSN, so a text that passes both is typed '1'.
    if (IsValidEIN(text))
        return std::pair('1', digitsOf(text));
    if (IsValidSSN(text))
        return std::pair('2', digitsOf(text));
    return std::nullopt;
}

// Rounds through RoundAmount, then llround, so a product such as 0.29 * 100, stored just under 29,
// gives 29 cents instead of truncating to 28.
std::int64_t centsOf(double amount)
{
    return std::llround(RoundAmount(amount) * 100.0);
}

// e.g. "1" gives "Box 1", both as the problem's box and as the start of its message.
QString boxName(const char *box)
{
    return QStringLiteral("Box ") + QString::fromLatin1(box);
}

// The name, address, city, state and ZIP code of the payer, the payee or the transmitter, the same
// checks for each.
struct AddressFields
{
    // The record's places for each part; the same function serves the transmitter's company, the
    // payer and the payee.
    FireField address, city, state, zip;
};

// Each part is checked on its own, so one pass reports every missing or bad part.
void setAddress(RecordBuilder &b, const AddressFields &fields, const QString &address, const QString &city,
                const QString &state, const QString &zip, const QString &whose)
{
    if (IsBlank(address))
        b.Found().Add(kFireAddressBox, QStringLiteral("The %1's street address is missing.").arg(whose));
    else
        b.Text(fields.address, address, FireCharacters::Address, kFireAddressBox,
               QStringLiteral("The %1's address").arg(whose));
    if (IsBlank(city))
        b.Found().Add(kFireCityBox, QStringLiteral("The %1's city is missing.").arg(whose));
    else
        b.Text(fields.city, city, FireCharacters::Address, kFireCityBox, QStringLiteral("The %1's city").arg(whose));
    // A negative index means the text is not in the state code list; a valid code is stored
    // trimmed and upper case.
    if (IndexOfStateCode(state) < 0)
        b.Found().Add(kFireStateBox,
                      QStringLiteral("The %1's state \"%2\" is not a US state code.").arg(whose, state.trimmed()));
    else
        b.Fixed(fields.state, state.trimmed().toUpper().toLatin1());
    // A valid ZIP is stored as its digits alone, e.g. "12345-6789" becomes "123456789".
    if (!IsValidZip(zip.trimmed()))
        b.Found().Add(kFireZipBox, QStringLiteral("The %1's ZIP code \"%2\" is not valid.").arg(whose, zip.trimmed()));
    else
        b.Fixed(fields.zip, digitsOf(zip));
}

// typeField is written only when withType is true; only the payee's B record asks for it.
void setTin(RecordBuilder &b, FireField field, const QString &tin, const QString &whose, FireField typeField = {},
            bool withType = false)
{
    const auto parsed = tinOf(tin);
    // A blank TIN is reported as missing rather than as invalid, although tinOf has already been
    // tried on it.
    if (IsBlank(tin)) {
        b.Found().Add(kFireTinBox, QStringLiteral("The %1's TIN is missing.").arg(whose));
    } else if (!parsed) {
        b.Found().Add(kFireTinBox,
                      QStringLiteral("The %1's TIN \"%2\" is neither a valid SSN (999-99-9999) nor a valid EIN "
                                     "(99-9999999).")
                          .arg(whose, tin.trimmed()));
    } else {
        b.Fixed(field, parsed->second);
        if (withType)
            b.Fixed(typeField, QByteArrayView(&parsed->first, 1));
    }
}

// An empty result means the number failed IsValidPhone; TRecord reports that, while ARecord writes
// it without a check.
QByteArray phoneDigits(const QString &phone)
{
    return IsValidPhone(phone.trimmed()) ? digitsOf(phone) : QByteArray();
}

// What the records of one payer and form carry up to its C and K records.
struct Totals
{
    // The number of B records added.
    int payees = 0;
    // Indexed like kFireAmountCodes, one running total in cents per amount code.
    std::array<std::int64_t, kFireAmountCodeCount> amounts{};
    std::int64_t stateTax = 0;
    std::int64_t localTax = 0;

    // Reads the amounts back out of a built B record; a field with no number counts as 0, and
    // state and local tax are added only when the form's layout has those fields.
    void Add(const FireRecord &b, FormType form)
    {
        ++payees;
        for (int i = 0; i < kFireAmountCodeCount; ++i) {
            const auto place = FindFireField(FireRecordType::B, form, FF::PaymentAmount, kFireAmountCodes[i]);
            amounts[std::size_t(i)] += b.Number(*place).value_or(0);
        }
        if (const auto state = FindFireField(FireRecordType::B, form, FF::StateTaxWithheld))
            stateTax += b.Number(*state).value_or(0);
        if (const auto local = FindFireField(FireRecordType::B, form, FF::LocalTaxWithheld))
            localTax += b.Number(*local).value_or(0);
    }
};

// One payer's returns of one form: who gets a B record and which amount codes they use.
struct PayerForm
{
    // Counted in the scan and summed into the T and F payee counts.
    int payees = 0;
    // An ordered set, so the A record's codes come out in character order, e.g. {'A', '3', '1'}
    // gives "13A".
    std::set<char> codes;
    // Ordered by state code, which is the order of the K records; totals come from the scan's B
    // records.
    std::map<QString, Totals> states; // combined filing: by state code
};

// The line (0 or 1) of the payee's state boxes that names the state the return goes to, or
// nothing when neither line holds an amount.
std::optional<int> stateLineOf(const TPayeeRecord &payee, const FireFormFacts &facts)
{
    for (int line = 0; line < 2; ++line) {
        for (const auto &field : {facts.stateTaxWithheld[line], facts.stateIncome[line]}) {
            if (field && centsOf(payee.amount(*field)) != 0)
                return line;
        }
    }
    return std::nullopt;
}

class TransmissionBuilder
{
public:
    // Holds references, so the transmitter and choices must outlive the builder; both callers
    // build it from FireWriter's members for the length of one call.
    TransmissionBuilder(const FireTransmitter &transmitter, const FireChoices &choices)
        : m_transmitter(transmitter)
        , m_choices(choices)
    {}

    // totalPayees is 0 in the scan, where the record is built only for its problems, and the real
    // count in Write.
    FireRecord TRecord(int totalPayees, Problems &problems) const
    {
        problems.About(std::nullopt, nullptr);
        RecordBuilder b(FireRecordType::T, std::nullopt, problems);
        const FireTransmitter &t = m_transmitter;
        b.Number(FF::PaymentYear, kFireTaxYear);
        // The code is upper-cased before the check, so lower-case letters pass and are written
        // upper case.
        const QString tcc = t.tcc.trimmed().toUpper();
        if (tcc.size() != 5 || !IsFireAlphanumeric(tcc))
            problems.Add(QStringLiteral("TCC"),
                         QStringLiteral("The Transmitter Control Code \"%1\" is not 5 letters or digits; it is the "
                                        "code the IRS gave you for FIRE.")
                             .arg(t.tcc.trimmed()));
        else
            b.Fixed(FF::TransmitterControlCode, tcc.toLatin1());
        setTin(b, FF::TransmitterTin, t.tin, QStringLiteral("transmitter"));
        b.Flag(FF::TestFile, m_choices.testFile, 'T');
        // The company name is copied from this field, so a missing or bad transmitter name leaves
        // both fields unset.
        RequiredText(b, FF::TransmitterName, t.name, kFireNameBox, QStringLiteral("transmitter's name"));
        // The company the IRS writes to about the file is the transmitter itself.
        b.Copy(FF::TransmitterName, FF::CompanyName);
        setAddress(b, {FF::CompanyAddress, FF::CompanyCity, FF::CompanyState, FF::CompanyZip}, t.address, t.city,
                   t.state, t.zip, QStringLiteral("transmitter"));
        b.Number(FF::TotalPayees, totalPayees);
        RequiredText(b, FF::ContactName, t.contactName, QStringLiteral("Contact"),
                     QStringLiteral("transmitter's contact name"));
        // Same phone test as in ARecord, but here a bad number is a fault.
        const QByteArray phone = phoneDigits(t.contactPhone);
        if (phone.isEmpty())
            problems.Add(QStringLiteral("Phone"),
                         QStringLiteral("The contact's telephone number \"%1\" is not of the form 999-999-9999.")
                             .arg(t.contactPhone.trimmed()));
        else
            b.Fixed(FF::ContactPhone, phone);
        // Written as Latin-1 only after IsFireEmail passes, which by its declaration admits only
        // printable ASCII.
        const QString email = t.contactEmail.trimmed();
        if (!IsFireEmail(email))
            problems.Add(QStringLiteral("E-mail"),
                         QStringLiteral("The contact's e-mail address \"%1\" is not valid.").arg(email));
        else
            b.Fixed(FF::ContactEmail, email.toLatin1());
        // The T record is always number 1; Write starts its counter at 1 and pre-increments for
        // each later record.
        b.Number(FF::SequenceNumber, 1);
        b.Fixed(FF::VendorIndicator, "V");
        b.Fixed(FF::VendorName, kFireVendorName);
        return b.Take();
    }

    // The sequence is 0 in the scan; the A layout is looked up with no form, the form reaching the
    // record only as its type of return and amount codes.
    FireRecord ARecord(const TPayerRecord &payer, FormType form, const PayerForm &plan, int sequence,
                       Problems &problems) const
    {
        problems.About(form, nullptr);
        RecordBuilder b(FireRecordType::A, std::nullopt, problems);
        b.Number(FF::PaymentYear, kFireTaxYear);
        // Flagged when the scan coded at least one payee of this payer and form for a state.
        b.Flag(FF::CombinedFiling, !plan.states.empty());
        setTin(b, FF::PayerTin, PayerTin(payer), QStringLiteral("payer"));
        b.Fixed(FF::TypeOfReturn, FireTypeOfReturn(form).toLatin1());
        QByteArray codes;
        for (const char code : plan.codes)
            codes.append(code);
        b.Fixed(FF::AmountCodes, codes);
        const QString name = payer.text(R::PayerName);
        const QString tradeName = payer.text(R::TradeName);
        RequiredText(b, FF::PayerName, name, kFireNameBox, QStringLiteral("payer's name"));
        if (!IsBlank(tradeName))
            b.Text(FF::PayerNameContinued, tradeName, FireCharacters::Name, kFireNameBox,
                   QStringLiteral("The payer's trade name"));
        // The transfer agent indicator is always "0".
        b.Fixed(FF::TransferAgent, "0");
        setAddress(b, {FF::PayerAddress, FF::PayerCity, FF::PayerState, FF::PayerZip}, PayerStreetLine(payer),
                   payer.text(R::City), payer.text(R::State), payer.text(R::ZipCode), QStringLiteral("payer"));
        b.Fixed(FF::PayerPhone, phoneDigits(payer.text(R::PhoneNum)));
        b.Number(FF::SequenceNumber, sequence);
        return b.Take();
    }

    // The payee's B record; `stateCode` is the combined filing state it is coded for, if any.
    FireRecord BRecord(const TPayeeRecord &payee, int payeeIndex, const TPayerRecord &payer, FormType form,
                       int sequence, Problems &problems, QString *stateCode) const
    {
        // Sets the context so every fault below names this payee and index.
        problems.About(form, &payee, payeeIndex);
        RecordBuilder b(FireRecordType::B, form, problems);
        const FireFormFacts &facts = FireFormOf(form);
        b.Number(FF::PaymentYear, kFireTaxYear);
        b.Flag(FF::CorrectedReturn, m_choices.corrections, 'G');
        b.Fixed(FF::NameControl, NameControlOf(payee));
        // The payee's TIN is the only one written with its type, '1' or '2', from tinOf.
        setTin(b, FF::PayeeTin, payee.text(F::SSN_IDNum), QStringLiteral("recipient"), FF::TinType, true);
        if (const auto account = AccountField(form); account && !IsBlank(payee.text(*account)))
            b.Text(FF::AccountNumber, payee.text(*account).trimmed(), FireCharacters::Address,
                   QStringLiteral("Account number"), QStringLiteral("The account number"));
        // The amount fields the form has no box for hold zeros.
        for (int i = 0; i < kFireAmountCodeCount; ++i)
            b.Number(FF::PaymentAmount, 0, kFireAmountCodes[i]);
        // Each box overwrites its code's zero; an amount with a fault keeps the zero.
        for (const FireAmountBox &box : facts.amounts)
            Amount(b, FF::PaymentAmount, payee.amount(box.field), boxName(box.box), box.code);
        RequiredText(b, FF::PayeeName, payee.text(F::PayeeName), kFireNameBox, QStringLiteral("recipient's name"));
        if (!IsBlank(payee.text(F::CompName)))
            b.Text(FF::PayeeNameContinued, payee.text(F::CompName), FireCharacters::Name, kFireNameBox,
                   QStringLiteral("The recipient's second name line"));
        setAddress(b, {FF::PayeeAddress, FF::PayeeCity, FF::PayeeState, FF::PayeeZip}, payee.text(F::Address1),
                   payee.text(F::City), payee.text(F::State), payee.text(F::ZipCode), QStringLiteral("recipient"));
        // 0 in the scan, where only the problems and the state code are kept.
        b.Number(FF::SequenceNumber, sequence);
        // The form's own fields follow the common ones; StateFields sets *stateCode only when the
        // return is coded for a state, so callers start it empty.
        FormFields(b, payee, form);
        StateFields(b, payee, payer, form, stateCode);
        return b.Take();
    }

    // Reports are dropped, since every value comes from totals the scan already checked; a K
    // record also carries the state and local tax totals and its state code.
    FireRecord TotalsRecord(FireRecordType type, const Totals &totals, int sequence, const QString &state) const
    {
        Problems none(nullptr, {});
        RecordBuilder b(type, std::nullopt, none);
        b.Number(FF::PayeeCount, totals.payees);
        for (int i = 0; i < kFireAmountCodeCount; ++i)
            b.Number(FF::ControlTotal, totals.amounts[std::size_t(i)], kFireAmountCodes[i]);
        b.Number(FF::SequenceNumber, sequence);
        if (type == FireRecordType::K) {
            b.Number(FF::StateTaxTotal, totals.stateTax);
            b.Number(FF::LocalTaxTotal, totals.localTax);
            b.Fixed(FF::StateCode, state.toLatin1());
        }
        return b.Take();
    }

    // The Zeros field is written as the number 0.
    static FireRecord FRecord(int payers, int payees, int sequence)
    {
        Problems none(nullptr, {});
        RecordBuilder b(FireRecordType::F, std::nullopt, none);
        b.Number(FF::ARecordCount, payers);
        b.Number(FF::Zeros, 0);
        b.Number(FF::TotalPayees, payees);
        b.Number(FF::SequenceNumber, sequence);
        return b.Take();
    }

private:
    // Blank means missing; otherwise the text is checked as a name, with "The " put before `what`
    // for the message.
    static void RequiredText(RecordBuilder &b, FireField field, const QString &text, const QString &box,
                             const QString &what)
    {
        if (IsBlank(text))
            b.Found().Add(box, QStringLiteral("The %1 is missing.").arg(what));
        else
            b.Text(field, text, FireCharacters::Name, box, QStringLiteral("The ") + what);
    }

    // The limit is 999,999,999,999 cents, i.e. 9,999,999,999.99; e.g. -0.004 rounds to 0 cents and
    // passes, while -0.01 is reported as negative.
    static void Amount(RecordBuilder &b, FireField field, double value, const QString &box, char code = 0)
    {
        const std::int64_t cents = centsOf(value);
        if (cents < 0)
            b.Found().Add(
                box,
                QStringLiteral("%1 is negative (%2); FIRE takes no negative amounts.").arg(box, FormatAmount(value)));
        else if (cents > kMaxPaymentCents)
            b.Found().Add(box, QStringLiteral("%1 (%2) is larger than FIRE takes.").arg(box, FormatAmount(value)));
        else if (cents > 0)
            b.Number(field, cents, code);
        else
            b.Number(field, 0, code);
    }

    // Indexed by the FormType value, so the array's order must match the enumerators' order.
    static std::optional<PayeeField> AccountField(FormType form)
    {
        static constexpr F kFields[kFormTypeCount] = {F::AcctNum1098,     F::AcctNum1099DIV, F::AcctNum1099INT,
                                                      F::AcctNum1099MISC, F::AcctNum1099NEC, F::AcctNum1099R,
                                                      F::AcctNum1099S};
        return kFields[std::size_t(form)];
    }

    // Flags are written only when ticked; blank text fields stay blank.
    static void FormFields(RecordBuilder &b, const TPayeeRecord &payee, FormType form)
    {
        switch (form) {
        case FormType::Form1099NEC:
            b.Flag(FF::SecondTinNotice, payee.flag(F::SecTINnot1099NEC), '2');
            b.Flag(FF::DirectSales, payee.flag(F::F1099NEC2));
            break;
        case FormType::Form1099MISC:
            b.Flag(FF::SecondTinNotice, payee.flag(F::SecTINnot1099MISC), '2');
            b.Flag(FF::DirectSales, payee.flag(F::F1099MISC7));
            b.Flag(FF::Fatca, payee.flag(F::FATCA1099MISC));
            break;
        case FormType::Form1099INT:
            b.Flag(FF::SecondTinNotice, payee.flag(F::SecTINnot1099INT), '2');
            b.Text(FF::ForeignCountryOrPossession, payee.text(F::F1099INT7), FireCharacters::Address,
                   QStringLiteral("Box 7"), QStringLiteral("Box 7"));
            // Box 14's CUSIP, checked on its own rules rather than by FIRE's character set.
            Cusip(b, payee.text(F::F1099INT14));
            b.Flag(FF::Fatca, payee.flag(F::FATCA1099INT));
            break;
        case FormType::Form1099DIV:
            b.Flag(FF::SecondTinNotice, payee.flag(F::SecTINnot1099DIV), '2');
            b.Text(FF::ForeignCountryOrPossession, payee.text(F::F1099DIV8), FireCharacters::Address,
                   QStringLiteral("Box 8"), QStringLiteral("Box 8"));
            b.Flag(FF::Fatca, payee.flag(F::FATCA1099DIV));
            break;
        case FormType::Form1099R:
            RetirementFields(b, payee);
            break;
        case FormType::Form1099S:
            b.Flag(FF::PropertyOrServices, payee.flag(F::F1099S4));
            b.Date(FF::ClosingDate, payee.text(F::F1099S1), QStringLiteral("Box 1"));
            // The three lines of Box 3 are joined and checked as one text against the field's
            // length.
            b.Text(FF::PropertyAddress, JoinedLines(payee, {F::F1099S3_1, F::F1099S3_2, F::F1099S3_3}),
                   FireCharacters::Address, QStringLiteral("Box 3"), QStringLiteral("Box 3"));
            b.Flag(FF::ForeignTransferor, payee.flag(F::F1099S5));
            break;
        case FormType::Form1098:
            b.Date(FF::OriginationDate, payee.text(F::F1098_3), QStringLiteral("Box 3"));
            b.Flag(FF::PropertySameAsBorrower, payee.flag(F::F1098_7));
            b.Text(FF::MortgagedProperty,
                   JoinedLines(payee,
                               {F::F1098_8_1, F::F1098_8_2, F::F1098_8_3, F::F1098_8_4, F::F1098_8_5, F::F1098_8_6,
                                F::F1098_8_7}),
                   FireCharacters::Address, QStringLiteral("Box 8"), QStringLiteral("Box 8"));
            b.Text(FF::OtherInformation, payee.text(F::F1098_10), FireCharacters::Address, QStringLiteral("Box 10"),
                   QStringLiteral("Box 10"));
            // Box 9 is the number of properties; 0 leaves the field blank.
            PropertyCount(b, payee.integer(F::F1098_9));
            b.Date(FF::AcquisitionDate, payee.text(F::F1098_11), QStringLiteral("Box 11"));
            break;
        }
    }

    static void RetirementFields(RecordBuilder &b, const TPayeeRecord &payee)
    {
        // Trimmed and upper-cased first, so e.g. "g4" is accepted as "G4" and "12A" is rejected
        // for length.
        const QString code = payee.text(F::F1099R7).trimmed().toUpper();
        if (code.isEmpty())
            b.Found().Add(QStringLiteral("Box 7"), QStringLiteral("Box 7 has no distribution code; FIRE needs one."));
        else if (!IsFireAlphanumeric(code) || code.size() > 2)
            b.Found().Add(QStringLiteral("Box 7"),
                          QStringLiteral("Box 7's distribution code \"%1\" is not one or two codes.").arg(code));
        else
            b.Fixed(FF::DistributionCode, code.toLatin1());
        b.Flag(FF::TaxableNotDetermined, payee.flag(F::F1099R2b1));
        b.Flag(FF::IraSepSimple, payee.flag(F::F1099R7a));
        b.Flag(FF::TotalDistribution, payee.flag(F::F1099R2b2));
        // 0 and 100 pass with nothing written; 1 to 99 is written in two digits, e.g. 5 gives
        // "05".
        const int percent = payee.integer(F::F1099R9a);
        // A percentage goes in only for part of a distribution: 1 to 99.
        if (percent < 0 || percent > 100)
            b.Found().Add(QStringLiteral("Box 9a"),
                          QStringLiteral("Box 9a's percentage %1 is not between 1 and 99.").arg(percent));
        else if (percent > 0 && percent < 100)
            b.Fixed(FF::DistributionPercent, QByteArray::number(percent).rightJustified(2, '0'));
        // An empty year writes an empty field; otherwise it must be four characters, all ASCII
        // digits, so a three-digit text is rejected.
        const QString rothYear = payee.text(F::F1099R11).trimmed();
        if (!rothYear.isEmpty() && (rothYear.size() != 4 || digitsOf(rothYear).size() != 4))
            b.Found().Add(QStringLiteral("Box 11"),
                          QStringLiteral("Box 11's first year \"%1\" is not a year.").arg(rothYear));
        else
            b.Fixed(FF::FirstRothYear, rothYear.toLatin1());
        b.Flag(FF::Fatca, payee.flag(F::FATCA1099R));
        b.Date(FF::PaymentDate, payee.text(F::F1099RDOP), QStringLiteral("Date of payment"));
    }

    // The field's place is looked up before the blank test; a shorter number is padded on the left
    // with blanks to the field's length.
    static void Cusip(RecordBuilder &b, const QString &text)
    {
        const QString number = text.trimmed().toUpper();
        const FireFieldPlace place = b.Place(FF::Cusip);
        if (number.isEmpty())
            return;
        if (number.size() > place.length || !IsFireAlphanumeric(number))
            b.Found().Add(QStringLiteral("Box 14"),
                          QStringLiteral("Box 14's CUSIP number \"%1\" is not up to %2 letters or digits.")
                              .arg(number)
                              .arg(place.length));
        else
            b.Fixed(FF::Cusip, number.toLatin1().rightJustified(place.length, ' '));
    }

    // Written as four digits, e.g. 3 gives "0003"; 0 leaves the field blank.
    static void PropertyCount(RecordBuilder &b, int count)
    {
        if (count < 0 || count > 9999)
            b.Found().Add(QStringLiteral("Box 9"),
                          QStringLiteral("Box 9's number of properties %1 is not between 0 and 9999.").arg(count));
        else if (count > 0)
            b.Fixed(FF::PropertyCount, QByteArray::number(count).rightJustified(4, '0'));
    }

    // Blank lines are skipped and the rest trimmed and joined by one blank, e.g. " 12 Main ", ""
    // and "Apt 4" give "12 Main Apt 4".
    static QString JoinedLines(const TPayeeRecord &payee, std::initializer_list<PayeeField> lines)
    {
        QStringList parts;
        for (const PayeeField line : lines) {
            if (!IsBlank(payee.text(line)))
                parts.append(payee.text(line).trimmed());
        }
        return parts.join(u' ');
    }

    void StateFields(RecordBuilder &b, const TPayeeRecord &payee, const TPayerRecord &payer, FormType form,
                     QString *stateCode) const
    {
        const FireFormFacts &facts = FireFormOf(form);
        // A state code is sought only when the user chose combined filing, the form allows it and
        // a line holds an amount; the payer's state name on that same line gives the code, and
        // CombinedFilingStateCode may give none.
        std::optional<int> line = stateLineOf(payee, facts);
        std::optional<QString> code;
        if (m_choices.combinedFiling && facts.combinedFiling && line)
            code = CombinedFilingStateCode(payer.text(*line == 0 ? R::StateName1 : R::StateName2));
        // A return coded for a state carries that state's withholding; otherwise both lines'.
        const auto lineSum = [&](const std::optional<PayeeField>(&fields)[2]) {
            double sum = 0;
            for (int i = 0; i < 2; ++i) {
                if (fields[i] && (!code || i == *line))
                    sum += payee.amount(*fields[i]);
            }
            return sum;
        };
        // The 1098's B record has no state or local tax fields.
        if (FindFireField(FireRecordType::B, form, FF::StateTaxWithheld))
            Amount(b, FF::StateTaxWithheld, lineSum(facts.stateTaxWithheld), QStringLiteral("State tax withheld"));
        if (FindFireField(FireRecordType::B, form, FF::LocalTaxWithheld))
            Amount(b, FF::LocalTaxWithheld, lineSum(facts.localTaxWithheld), QStringLiteral("Local tax withheld"));
        // The caller keys its per-state totals by this code, so the same text goes into the record
        // and back out.
        if (code) {
            b.Fixed(FF::StateCode, code->toLatin1());
            *stateCode = *code;
        }
    }

    const FireTransmitter &m_transmitter;
    const FireChoices &m_choices;
};

// Whether the payee's return of the form goes into the file: it has a form to print and, in a
// correction file, its CORRECTED box is ticked.
bool isInFile(const TPayeeRecord &payee, FormType form, const FireChoices &choices)
{
    // Indexed by the FormType value, in the same order as AccountField's array.
    static constexpr F kCorrected[kFormTypeCount] = {F::Corrected1098,     F::Corrected1099DIV, F::Corrected1099INT,
                                                     F::Corrected1099MISC, F::Corrected1099NEC, F::Corrected1099R,
                                                     F::Corrected1099S};
    // In a normal file every return with a generated form goes in; in a correction file only those
    // also ticked CORRECTED for that form.
    return HasGeneratedForm(payee, form) && (!choices.corrections || payee.flag(kCorrected[std::size_t(form)]));
}

// Sorted and without duplicates, so a form chosen twice is not walked twice and its payees are not
// counted twice.
std::vector<FormType> chosenForms(const FireChoices &choices)
{
    std::vector<FormType> forms = choices.forms;
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    return forms;
}

// Every record must write exactly kFireRecordLength bytes; a short write throws with the device's
// error text.
void writeRecord(QIODevice &out, const FireRecord &record)
{
    if (out.write(record.Bytes()) != kFireRecordLength)
        throw AppException(QStringLiteral("The FIRE file cannot be written: %1.").arg(out.errorString()));
}

} // namespace

FireWriter::FireWriter(FireTransmitter transmitter, FireChoices choices)
    : m_transmitter(std::move(transmitter))
    , m_choices(std::move(choices))
{}

// Filers keep the order they are added in, which is their order in the file.
void FireWriter::AddFiler(FireFiler filer)
{
    m_filers.push_back(std::move(filer));
}

namespace {

// Walks every payee of every chosen form of one filer, building its B record (and so finding its
// problems) and noting which amount codes and states it uses.
std::map<FormType, PayerForm> planFiler(const TransmissionBuilder &builder, const FireFiler &filer,
                                        const FireChoices &choices, std::vector<FireProblem> *problems)
{
    // The plans map is ordered by FormType, which fixes the order of each filer's A records.
    const std::vector<FormType> forms = chosenForms(choices);
    std::map<FormType, PayerForm> plans;
    // One sink per filer, so each fault carries the filer's file name.
    Problems found(problems, filer.fileName);
    const NextFirePayee next = filer.payees();
    // Write walks the payees again to write the B records, while the T and F counts and the K
    // totals come from this walk, so both walks must yield the same payees.
    for (FirePayee step = next(); step.record; step = next()) {
        const TPayeeRecord *const payee = step.record;
        for (const FormType form : forms) {
            if (!isInFile(*payee, form, choices))
                continue;
            QString state;
            // Built with sequence 0 for its faults and its state code; the record is kept only for
            // the state totals.
            const FireRecord b = builder.BRecord(*payee, step.recordIndex, filer.payer, form, 0, found, &state);
            PayerForm &plan = plans[form];
            ++plan.payees;
            for (const FireAmountBox &box : FireFormOf(form).amounts) {
                // Only nonzero amounts add their code: a box of 0.00 on every payee leaves its
                // code out of the A record.
                if (centsOf(payee->amount(box.field)) != 0)
                    plan.codes.insert(box.code);
            }
            if (!state.isEmpty())
                plan.states[state].Add(b, form);
        }
    }
    // Each A record is built here only to report the payer's faults, once per form.
    for (auto &[form, plan] : plans) {
        // The A record needs at least one amount code even when every amount is a flag's zero.
        if (plan.codes.empty())
            plan.codes.insert(FireFormOf(form).amounts.front().code);
        builder.ARecord(filer.payer, form, plan, 0, found);
    }
    return plans;
}

} // namespace

namespace {

// What one walk over every filer finds: the faults, and each filer's plan of its returns.
struct Scan
{
    // Every fault from the transmitter and all filers, in the order found.
    std::vector<FireProblem> problems;
    // One entry per filer, at the same index as in the writer's list of filers.
    std::vector<std::map<FormType, PayerForm>> plans;
    // The number of B records across all filers and forms.
    int payees = 0;
};

Scan scanFilers(const TransmissionBuilder &builder, const std::vector<FireFiler> &filers, const FireChoices &choices)
{
    Scan scan;
    Problems transmitterProblems(&scan.problems, {});
    // The T record is built only for its faults, with no payee context, and then discarded.
    builder.TRecord(0, transmitterProblems);
    for (const FireFiler &filer : filers) {
        scan.plans.push_back(planFiler(builder, filer, choices, &scan.problems));
        for (const auto &[form, plan] : scan.plans.back())
            scan.payees += plan.payees;
    }
    // Raised only when there are filers; with none, no fault is added.
    if (scan.payees == 0 && !filers.empty())
        scan.problems.push_back({{},
                                 std::nullopt,
                                 -1,
                                 {},
                                 kFireFormsBox,
                                 choices.corrections
                                     ? QStringLiteral("No payee has a return of the chosen form types marked "
                                                      "CORRECTED to file.")
                                     : QStringLiteral("No payee has a return of the chosen form types to file.")});
    return scan;
}

} // namespace

// Runs the same scan as Write and returns only its faults; nothing is written.
std::vector<FireProblem> FireWriter::Check() const
{
    return scanFilers(TransmissionBuilder(m_transmitter, m_choices), m_filers, m_choices).problems;
}

FireSummary FireWriter::Write(QIODevice &out) const
{
    const TransmissionBuilder builder(m_transmitter, m_choices);
    const Scan scan = scanFilers(builder, m_filers, m_choices);
    // Nothing reaches the device while a fault remains; the message gives the count and the first
    // fault.
    if (!scan.problems.empty())
        throw AppException(QStringLiteral("The FIRE file is not written: %1 fault(s) remain, the first: %2")
                               .arg(scan.problems.size())
                               .arg(scan.problems.front().message));
    const std::vector<std::map<FormType, PayerForm>> &plans = scan.plans;
    FireSummary summary;
    summary.payees = scan.payees;
    // The scan found no faults, so reports while writing are dropped.
    Problems none(nullptr, {});
    int sequence = 1;
    writeRecord(out, builder.TRecord(summary.payees, none));
    for (std::size_t i = 0; i < m_filers.size(); ++i) {
        const FireFiler &filer = m_filers[i];
        // plans[i] belongs to m_filers[i], since scanFilers pushes one plan per filer in order.
        for (const auto &[form, plan] : plans[i]) {
            writeRecord(out, builder.ARecord(filer.payer, form, plan, ++sequence, none));
            ++summary.payers;
            // The C totals are summed from the B records written here, while K totals come from
            // the scan.
            Totals totals;
            const NextFirePayee next = filer.payees();
            for (FirePayee step = next(); step.record; step = next()) {
                const TPayeeRecord *const payee = step.record;
                if (!isInFile(*payee, form, m_choices))
                    continue;
                QString state;
                const FireRecord b =
                    builder.BRecord(*payee, step.recordIndex, filer.payer, form, ++sequence, none, &state);
                totals.Add(b, form);
                writeRecord(out, b);
            }
            // The C record follows the form's B records, then one K record per state in state code
            // order.
            writeRecord(out, builder.TotalsRecord(FireRecordType::C, totals, ++sequence, {}));
            for (const auto &[state, stateTotals] : plan.states) {
                writeRecord(out, builder.TotalsRecord(FireRecordType::K, stateTotals, ++sequence, state));
                ++summary.states;
            }
        }
    }
    // The F record closes the file with the counts of A records and payees.
    writeRecord(out, TransmissionBuilder::FRecord(summary.payers, summary.payees, ++sequence));
    // Each record took one number, starting at 1 for T, so the last number is the count of records
    // written.
    summary.records = sequence;
    return summary;
}

} // namespace kovrin
