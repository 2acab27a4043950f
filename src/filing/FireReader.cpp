/*
 * Splits a FIRE file into records and checks the transmission in one pass. FireReader::Next peeks
 * up to 750 bytes, decides where the record ends from its line feeds, and returns it with its
 * place and its true byte length. CheckFireFile passes each item to Validator, which keeps only
 * the previous record type, the current payer's declared codes and sums, its per-state sums and
 * the T record's payee count. Faults go into the report as they are found. End must follow the
 * last record: it closes an open payer and checks what only the whole file shows.
 */
#include "filing/FireReader.h"

#include "filing/FireForms.h"
#include "helpers/AppException.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>

namespace kovrin {

FireReader::FireReader(QIODevice &in)
    : m_in(in)
{}

std::optional<FireReader::Item> FireReader::Next()
{
    // Peeking first lets the record's end be chosen before any byte is consumed; only that
    // record's bytes are skipped below.
    QByteArray bytes(kFireRecordLength, Qt::Uninitialized);
    const qint64 peeked = m_in.peek(bytes.data(), kFireRecordLength);
    if (peeked < 0)
        throw AppException(QStringLiteral("The FIRE file cannot be read: %1.").arg(m_in.errorString()));
    if (peeked == 0)
        return std::nullopt;
    bytes.truncate(peeked);
    // A line feed before the last position ends a record that is too short; at 750 it is the
    // record's own line end.
    // Positions 749-750 may both be line-end characters ("\n\n" of some writers).
    const qsizetype lineEnd = bytes.indexOf('\n');
    // Example: a record ending "\n\n" has its first line feed at index 748 with 750 bytes peeked,
    // so it keeps all 750 bytes rather than ending as a 749-byte record.
    const bool endsAt749 = lineEnd == kFireRecordLength - 2 && peeked == kFireRecordLength
        && (bytes.back() == '\n' || bytes.back() == '\r');
    // A line feed at index 749, as in "\r\n", is not below 749, so all 750 bytes are taken. A line
    // feed at index 99 gives a 100-byte record, which the validator reports, and reading resumes
    // right after it. With no line feed, or fewer than 750 bytes left, the record is whatever was
    // peeked.
    qint64 length = (lineEnd >= 0 && lineEnd < kFireRecordLength - 1 && !endsAt749) ? lineEnd + 1 : peeked;
    bytes.truncate(length);
    m_in.skip(length);
    // A record of 750 bytes without its own line end but followed by one is too long.
    if (length == kFireRecordLength && bytes.back() != '\n') {
        char next[2] = {};
        const qint64 ahead = m_in.peek(next, 2);
        // Only a following "\n" or "\r\n" is consumed. Those bytes count in the length, so the
        // record is reported as 751 or 752 bytes while its 750 bytes stay as read.
        const qint64 extra = (ahead >= 1 && next[0] == '\n')     ? 1
            : (ahead == 2 && next[0] == '\r' && next[1] == '\n') ? 2
                                                                 : 0;
        m_in.skip(extra);
        length += extra;
    }
    // Every record taken counts, whatever its length, so the numbers match the sequence numbers
    // the validator expects.
    Item item{FireRecord(QByteArrayView(bytes)), ++m_number, length};
    return item;
}

namespace {

using FF = FireField;
using RT = FireRecordType;

// Totals of amounts from a file another program wrote may be anything: they stop growing at a
// bound far above any 18-digit field rather than overflow.
constexpr std::int64_t kTotalBound = 4'000'000'000'000'000'000;

// Holds the total at kTotalBound once the sum would pass it. Example: 3.9e18 plus 2e17 exceeds the
// bound less the value (3.8e18), so the total becomes 4e18. Comparing with kTotalBound - value
// means the overflowing sum is never computed.
void addBounded(std::int64_t &total, std::int64_t value)
{
    total = (total > kTotalBound - value) ? kTotalBound : total + value;
}

struct Sums
{
    std::int64_t payees = 0;
    std::array<std::int64_t, kFireAmountCodeCount> amounts{};
    std::int64_t stateTax = 0;
    std::int64_t localTax = 0;
};

// Printable ASCII is kept and every other byte becomes "?", so the message shows one character per
// byte.
QString displayed(QByteArrayView text)
{
    QString shown;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        shown += (byte >= 32 && byte < 127) ? QChar::fromLatin1(char(byte)) : QChar(u'?');
    }
    return shown;
}

QString codeName(char code)
{
    return QString(QChar::fromLatin1(code));
}

// An empty view passes too; callers that need a length check it separately, as CheckAddress does
// for ZIP codes.
bool isDigits(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

bool isBlank(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch == ' '; });
}

// Checks a transmission record by record, keeping only counts and running sums.
class Validator
{
public:
    explicit Validator(FireFileReport &report)
        : m_report(report)
    {}

    // `item` is kept by pointer only for this call, since Raw, Number and Fault read the current
    // record through m_item.
    void Record(const FireReader::Item &item)
    {
        m_item = &item;
        m_name.clear();
        ++m_report.records;
        const FireRecord &record = item.record;
        // A record of the wrong length is not checked further and does not become the previous
        // type, so the next record is ordered against the last record of good length.
        if (item.length != kFireRecordLength) {
            Fault(QStringLiteral("The record is %1 bytes long; FIRE records are 750 bytes.").arg(item.length));
            return;
        }
        const char type = record.Type();
        CheckSequence(record, type);
        switch (type) {
        case 'T':
            T(record);
            break;
        case 'A':
            A(record);
            break;
        case 'B':
            B(record);
            break;
        case 'C':
            C(record);
            break;
        case 'K':
            K(record);
            break;
        case 'F':
            F(record);
            break;
        default:
            Fault(QStringLiteral("The record type \"%1\" is not T, A, B, C, K or F.").arg(displayed({&type, 1})));
            // '?' lets any type follow an unreadable one, so one bad letter does not also cause an
            // order fault on the next record.
            m_previous = '?';
            return;
        }
        m_previous = type;
    }

    void End()
    {
        // Clearing m_item makes these faults carry record 0 and no type, marking the file as a
        // whole.
        m_item = nullptr;
        m_name.clear();
        if (m_report.records == 0) {
            Fault(QStringLiteral("The file is empty."));
            return;
        }
        if (m_inPayer)
            ClosePayer();
        if (m_previous != 'F')
            Fault(QStringLiteral("The file does not end with an F record."));
        // Skipped when the T record's count was unreadable; that was reported with the T record.
        if (m_tPayees && *m_tPayees != m_report.payees)
            Fault(QStringLiteral("The T record counts %1 payees; the file has %2 B records.")
                      .arg(*m_tPayees)
                      .arg(m_report.payees));
    }

private:
    void Fault(const QString &message)
    {
        // Past kMaxFaults only the count of faults left out grows.
        if (m_report.faults.size() >= std::size_t(FireFileReport::kMaxFaults)) {
            ++m_report.faultsLeftOut;
            return;
        }
        m_report.faults.push_back(
            {m_item ? m_item->number : 0, m_item ? m_item->record.Type() : char(0), m_name, message});
    }

    // The field must exist in the layout. Form-specific B fields are read only when m_form is set,
    // and StateCode only after FindFireField has found it.
    FireFieldPlace Place(RT type, FireField field, char code = 0) const
    {
        return *FindFireField(type, type == RT::B ? m_form : std::nullopt, field, code);
    }

    QByteArrayView Raw(RT type, FireField field, char code = 0) const
    {
        return m_item->record.Raw(Place(type, field, code));
    }

    std::optional<std::int64_t> Number(RT type, FireField field, char code = 0) const
    {
        return m_item->record.Number(Place(type, field, code));
    }

    // An all-blank field reads as 0; any other field with a non-digit gives nothing, which never
    // equals a sum.
    std::optional<std::int64_t> NumberOrBlank(RT type, FireField field) const
    {
        return isBlank(Raw(type, field)) ? std::optional<std::int64_t>(0) : Number(type, field);
    }

    void CheckSequence(const FireRecord &record, char type)
    {
        // Every record type has its sequence number in the same place.
        const FireFieldPlace sequencePlace = Place(RT::T, FF::SequenceNumber);
        // A sequence number that is not digits, or that differs from the record's place (3 on the
        // fourth record), is a fault.
        const auto sequence = record.Number(sequencePlace);
        if (!sequence || *sequence != m_item->number)
            Fault(QStringLiteral("The record sequence number is \"%1\"; this is record %2 of the file.")
                      .arg(displayed(record.Raw(sequencePlace)))
                      .arg(m_item->number));
        if (type == 'F' || type == 'T' || type == 'A' || type == 'B' || type == 'C' || type == 'K')
            CheckOrder(type);
    }

    void CheckOrder(char type)
    {
        // What may follow each record type.
        static const std::map<char, QByteArray> kFollows = {
            {0, "T"}, {'T', "A"}, {'A', "B"}, {'B', "BC"}, {'C', "KAF"}, {'K', "KAF"}, {'F', ""}, {'?', "TABCKF"},
        };
        // at() cannot throw: m_previous only holds 0, '?' or one of the six known types, each a
        // key of kFollows.
        const QByteArray &allowed = kFollows.at(m_previous);
        if (allowed.contains(type))
            return;
        if (m_previous == 0)
            Fault(QStringLiteral("The file begins with a %1 record; it must begin with the T record.")
                      .arg(QChar::fromLatin1(type)));
        else if (m_previous == 'F')
            Fault(QStringLiteral("A %1 record follows the F record, which must be the last.")
                      .arg(QChar::fromLatin1(type)));
        else
            Fault(QStringLiteral("A %1 record cannot follow a %2 record.")
                      .arg(QChar::fromLatin1(type), QChar::fromLatin1(m_previous)));
    }

    void CheckYear(RT type)
    {
        const QByteArrayView year = Raw(type, FF::PaymentYear);
        if (year != QByteArrayView("2022"))
            Fault(QStringLiteral("The payment year is \"%1\", not 2022.").arg(displayed(year)));
    }

    void CheckTin(RT type, FireField field, const QString &whose)
    {
        // The raw field must be all digits, so blanks or dashes fail.
        const QByteArrayView tin = Raw(type, field);
        if (!isDigits(tin))
            Fault(QStringLiteral("The %1's TIN \"%2\" is not 9 digits.").arg(whose, displayed(tin).trimmed()));
    }

    void CheckPresent(RT type, FireField field, const QString &what)
    {
        if (isBlank(Raw(type, field)))
            Fault(QStringLiteral("The %1 is missing.").arg(what));
    }

    void CheckAddress(RT type, FireField address, FireField city, FireField state, FireField zip, const QString &whose,
                      bool foreign)
    {
        CheckPresent(type, address, whose + QStringLiteral("'s address"));
        CheckPresent(type, city, whose + QStringLiteral("'s city"));
        if (foreign)
            return;
        CheckPresent(type, state, whose + QStringLiteral("'s state"));
        // Trailing blanks are removed first, so "12345" padded with blanks passes, while "1234" or
        // an all-blank field (size 0) fails.
        const QByteArray zipCode = m_item->record.Text(Place(type, zip));
        if (!isDigits(zipCode) || (zipCode.size() != 5 && zipCode.size() != 9))
            Fault(QStringLiteral("The %1's ZIP code \"%2\" is not 5 or 9 digits.").arg(whose, displayed(zipCode)));
    }

    void T(const FireRecord &record)
    {
        ++m_report.transmitters;
        CheckYear(RT::T);
        CheckTin(RT::T, FF::TransmitterTin, QStringLiteral("transmitter"));
        const QByteArrayView tcc = Raw(RT::T, FF::TransmitterControlCode);
        // Every byte must be an ASCII letter or digit, so any blank in the code fails.
        if (!std::all_of(tcc.begin(), tcc.end(), [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)); }))
            Fault(QStringLiteral("The Transmitter Control Code \"%1\" is not 5 letters or digits.")
                      .arg(displayed(tcc).trimmed()));
        const QByteArrayView test = Raw(RT::T, FF::TestFile);
        if (test != QByteArrayView(" ") && test != QByteArrayView("T"))
            Fault(QStringLiteral("The test file indicator is \"%1\"; it must be \"T\" or blank.").arg(displayed(test)));
        CheckPresent(RT::T, FF::TransmitterName, QStringLiteral("transmitter's name"));
        CheckPresent(RT::T, FF::ContactName, QStringLiteral("contact's name"));
        CheckPresent(RT::T, FF::ContactPhone, QStringLiteral("contact's telephone number"));
        // Stored even when unreadable; End then skips its comparison.
        m_tPayees = record.Number(Place(RT::T, FF::TotalPayees));
        if (!m_tPayees)
            Fault(QStringLiteral("The T record's total number of payees \"%1\" is not a number.")
                      .arg(displayed(Raw(RT::T, FF::TotalPayees))));
    }

    void A(const FireRecord &record)
    {
        // Closing the open payer before resetting its sums, states and codes keeps totals from
        // carrying into the next payer.
        if (m_inPayer)
            ClosePayer();
        ++m_report.payers;
        m_inPayer = true;
        m_payer = {};
        m_states.clear();
        m_name = displayed(record.Text(Place(RT::A, FF::PayerName)));
        CheckYear(RT::A);
        CheckTin(RT::A, FF::PayerTin, QStringLiteral("payer"));
        // With an unknown type of return m_form stays empty, and this payer's B records are
        // checked only in the fields every form shares.
        m_form = FormOfFireTypeOfReturn(Raw(RT::A, FF::TypeOfReturn));
        if (!m_form)
            Fault(QStringLiteral("The type of return \"%1\" is not one of this program's forms.")
                      .arg(displayed(Raw(RT::A, FF::TypeOfReturn)).trimmed()));
        m_codes.fill(false);
        const QByteArray codes = record.Text(Place(RT::A, FF::AmountCodes));
        int last = -1;
        for (const char code : codes) {
            const auto index = FireAmountCodeIndex(code);
            if (!index) {
                Fault(QStringLiteral("The amount codes \"%1\" hold \"%2\", which is not an amount code.")
                          .arg(displayed(codes), displayed({&code, 1})));
                continue;
            }
            // Codes must rise strictly: "132" faults at "2" (index 1 after index 2), and "11"
            // faults as a duplicate. A code that is not an amount code is skipped and leaves
            // `last` unchanged.
            if (*index <= last)
                Fault(QStringLiteral("The amount codes \"%1\" are not in ascending order, each once.")
                          .arg(displayed(codes)));
            last = std::max(last, *index);
            m_codes[std::size_t(*index)] = true;
        }
        if (codes.isEmpty())
            Fault(QStringLiteral("The A record declares no amount code."));
        // Only "1" makes ClosePayer expect K records.
        m_combined = Raw(RT::A, FF::CombinedFiling) == QByteArrayView("1");
        CheckPresent(RT::A, FF::PayerName, QStringLiteral("payer's name"));
        CheckAddress(RT::A, FF::PayerAddress, FF::PayerCity, FF::PayerState, FF::PayerZip, QStringLiteral("payer"),
                     Raw(RT::A, FF::ForeignEntity) == QByteArrayView("1"));
    }

    // Adds one payee to the payer's sums and, when its state code is valid, to that state's sums,
    // for the C and K records that follow.
    void B(const FireRecord &record)
    {
        ++m_report.payees;
        m_name = displayed(record.Text(Place(RT::B, FF::PayeeName)));
        CheckYear(RT::B);
        const QByteArrayView tinType = Raw(RT::B, FF::TinType);
        if (tinType != QByteArrayView(" ") && tinType != QByteArrayView("1") && tinType != QByteArrayView("2"))
            Fault(QStringLiteral("The type of TIN \"%1\" is not 1 (EIN), 2 (SSN) or blank.").arg(displayed(tinType)));
        CheckTin(RT::B, FF::PayeeTin, QStringLiteral("payee"));
        CheckPresent(RT::B, FF::PayeeName, QStringLiteral("payee's name"));
        CheckAddress(RT::B, FF::PayeeAddress, FF::PayeeCity, FF::PayeeState, FF::PayeeZip, QStringLiteral("payee"),
                     Raw(RT::B, FF::ForeignCountry) == QByteArrayView("1"));
        Sums amounts;
        amounts.payees = 1;
        for (int i = 0; i < kFireAmountCodeCount; ++i) {
            const char code = kFireAmountCodes[i];
            const auto value = Number(RT::B, FF::PaymentAmount, code);
            // A non-digit amount is reported and counts as 0 in the sums.
            if (!value) {
                Fault(QStringLiteral("Payment amount %1 \"%2\" is not all digits.")
                          .arg(codeName(code), displayed(Raw(RT::B, FF::PaymentAmount, code))));
                continue;
            }
            // An undeclared amount is still added, so the totals are checked apart from this
            // fault.
            if (*value != 0 && !m_codes[std::size_t(i)])
                Fault(QStringLiteral("Payment amount %1 is used, but the A record does not declare amount code %1.")
                          .arg(codeName(code)));
            amounts.amounts[std::size_t(i)] = *value;
        }
        if (m_form) {
            // Tax fields that are not all digits count as 0 without a fault.
            amounts.stateTax = Number(RT::B, FF::StateTaxWithheld).value_or(0);
            amounts.localTax = Number(RT::B, FF::LocalTaxWithheld).value_or(0);
        }
        Add(m_payer, amounts);
        // Not every form's layout has a state code, so it is looked up before Place would
        // dereference it. States are keyed by the raw bytes, as K records are.
        if (m_form && FindFireField(RT::B, m_form, FF::StateCode)) {
            const QByteArrayView state = Raw(RT::B, FF::StateCode);
            if (!isBlank(state)) {
                if (!StateOfCombinedFilingCode(displayed(state)))
                    Fault(QStringLiteral("The state code \"%1\" is not a state of the Combined Federal/State Filing "
                                         "Program.")
                              .arg(displayed(state)));
                else
                    Add(m_states[state.toByteArray()], amounts);
            }
        }
    }

    static void Add(Sums &sums, const Sums &amounts)
    {
        // Payee counts add plainly; amounts and taxes are bounded.
        sums.payees += amounts.payees;
        for (std::size_t i = 0; i < sums.amounts.size(); ++i)
            addBounded(sums.amounts[i], amounts.amounts[i]);
        addBounded(sums.stateTax, amounts.stateTax);
        addBounded(sums.localTax, amounts.localTax);
    }

    void CheckTotals(RT type, const Sums &sums, const QString &whose)
    {
        // A count or total that is not all digits reads as nothing and never equals a sum, so it
        // is reported with its raw bytes.
        const auto count = Number(type, FF::PayeeCount);
        if (count != sums.payees)
            Fault(QStringLiteral("The %1 counts %2 payees; %3 B records have it.")
                      .arg(whose, displayed(Raw(type, FF::PayeeCount)))
                      .arg(sums.payees));
        for (int i = 0; i < kFireAmountCodeCount; ++i) {
            const char code = kFireAmountCodes[i];
            if (Number(type, FF::ControlTotal, code) != sums.amounts[std::size_t(i)])
                Fault(QStringLiteral("The %1's control total %2 is \"%3\"; its B records add up to %4.")
                          .arg(whose, codeName(code), displayed(Raw(type, FF::ControlTotal, code)))
                          .arg(sums.amounts[std::size_t(i)]));
        }
    }

    void C(const FireRecord &)
    {
        CheckTotals(RT::C, m_payer, QStringLiteral("C record"));
        // Lets ClosePayer tell whether the payer had a C record.
        m_payerClosed = true;
    }

    // Compares one state's K record with the sums of this payer's B records coded for that state.
    // A state no B record named gets zero sums, so only a zero count and zero totals pass.
    void K(const FireRecord &record)
    {
        ++m_report.states;
        const QByteArray state = record.Raw(Place(RT::K, FF::StateCode)).toByteArray();
        const QString whose = QStringLiteral("K record of state %1").arg(displayed(state));
        if (!StateOfCombinedFilingCode(displayed(state)))
            Fault(QStringLiteral("The state code \"%1\" is not a state of the Combined Federal/State Filing Program.")
                      .arg(displayed(state)));
        const Sums sums = m_states.count(state) ? m_states.at(state) : Sums{};
        CheckTotals(RT::K, sums, whose);
        // The state and local totals may be left blank when there is nothing to total.
        if (NumberOrBlank(RT::K, FF::StateTaxTotal) != sums.stateTax)
            Fault(QStringLiteral("The %1's state tax withheld total is \"%2\"; its B records add up to %3.")
                      .arg(whose, displayed(Raw(RT::K, FF::StateTaxTotal)))
                      .arg(sums.stateTax));
        if (NumberOrBlank(RT::K, FF::LocalTaxTotal) != sums.localTax)
            Fault(QStringLiteral("The %1's local tax withheld total is \"%2\"; its B records add up to %3.")
                      .arg(whose, displayed(Raw(RT::K, FF::LocalTaxTotal)))
                      .arg(sums.localTax));
        m_statesWithK.insert(state);
    }

    void F(const FireRecord &)
    {
        // The last payer is closed before the file counts are compared.
        if (m_inPayer)
            ClosePayer();
        const auto aRecords = Number(RT::F, FF::ARecordCount);
        if (aRecords != m_report.payers)
            Fault(QStringLiteral("The F record counts \"%1\" A records; the file has %2.")
                      .arg(displayed(Raw(RT::F, FF::ARecordCount)))
                      .arg(m_report.payers));
        const QByteArrayView payees = Raw(RT::F, FF::TotalPayees);
        // The F record's payee count may be left blank or zero when the T record has it.
        if (!isBlank(payees) && payees != QByteArrayView("00000000")
            && Number(RT::F, FF::TotalPayees) != m_report.payees)
            Fault(QStringLiteral("The F record counts \"%1\" payees; the file has %2 B records.")
                      .arg(displayed(payees))
                      .arg(m_report.payees));
    }

    // The end of one payer's returns: states coded on its B records must have their K records,
    // and a payer in combined filing must have some.
    void ClosePayer()
    {
        // Every valid state code a B record of this payer named needs a K record.
        for (const auto &[state, sums] : m_states) {
            if (!m_statesWithK.count(state))
                Fault(QStringLiteral("%1 B records are coded for state %2, which has no K record.")
                          .arg(sums.payees)
                          .arg(displayed(state)));
        }
        if (m_combined && m_statesWithK.empty())
            Fault(QStringLiteral("The A record asks for combined federal/state filing, but no K record follows."));
        if (!m_payerClosed)
            Fault(QStringLiteral("The payer's returns end without a C record."));
        // m_states and m_payer stay until the next A record resets them; clearing m_inPayer keeps
        // F and End from closing the same payer twice.
        m_inPayer = false;
        m_payerClosed = false;
        m_statesWithK.clear();
    }

    FireFileReport &m_report;
    // The record being checked, valid only during Record; null in End.
    const FireReader::Item *m_item = nullptr;
    // Name given to faults of the current record; cleared for each record and set by A and B.
    QString m_name;
    // Type of the last record of good length: 0 before any, '?' after an unknown type.
    char m_previous = 0;
    std::optional<std::int64_t> m_tPayees;
    // The payer being read: its form, declared codes, sums and states.
    bool m_inPayer = false;
    bool m_payerClosed = false;
    bool m_combined = false;
    std::optional<FormType> m_form;
    std::array<bool, kFireAmountCodeCount> m_codes{};
    Sums m_payer;
    // Sums of this payer's B records per valid state code, keyed by the raw field bytes.
    std::map<QByteArray, Sums> m_states;
    std::set<QByteArray> m_statesWithK;
};

} // namespace

FireFileReport CheckFireFile(QIODevice &in)
{
    FireFileReport report;
    Validator validator(report);
    FireReader reader(in);
    // A read error throws from Next, and no report is returned.
    while (const auto item = reader.Next())
        validator.Record(*item);
    validator.End();
    return report;
}

FireFileReport CheckFireFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppException(QStringLiteral("The file \"%1\" cannot be opened: %2.").arg(path, file.errorString()));
    return CheckFireFile(file);
}

} // namespace kovrin
