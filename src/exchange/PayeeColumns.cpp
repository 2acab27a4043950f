/*
 * Builds, once, the table of CSV columns from the payee record's field definitions. Each caption
 * comes from the payee window's labels or from the form box a field name encodes. Each value kind
 * comes from the field's storage type and the kind of control that shows it. GuessPayeeColumn
 * matches a header against that table by key, caption and lists of common names. SetColumnValue
 * and ColumnValueText convert between CSV text and a record's fields, and SetColumnValue returns a
 * message instead of storing text it refuses.
 */
#include "exchange/PayeeColumns.h"

#include "controls/StateCodes.h"
#include "forms/FormBinding.h"
#include "helpers/DateHelpers.h"
#include "helpers/IdentifierChecks.h"
#include "payers/AnsiText.h"
#include "payers/PayeeBinding.h"

#include <QHash>
#include <QRegularExpression>

#include <vector>

namespace kovrin {

namespace {

// Header names in the form the guess compares them: letters and digits, lower case.
QString normalized(const QString &text)
{
    QString result;
    for (const QChar ch : text) {
        if (ch.isLetterOrNumber())
            result += ch.toLower();
    }
    return result;
}

// Each field's control kind in the payee window or a form screen.
QHash<QString, ControlKind> controlKinds()
{
    QHash<QString, ControlKind> kinds;
    const auto add = [&kinds](std::span<const ControlBinding> rows) {
        // Rows with no field, or with a kind that is not an entry, are left out. QHash::insert
        // replaces, so when the payee window and form screens bind one field, the last form screen
        // that binds it decides its kind.
        for (const ControlBinding &row : rows) {
            if (!row.field.isEmpty() && IsEntryKind(row.kind))
                kinds.insert(QString(row.field), row.kind);
        }
    };
    add(PayeeBinding().controls);
    for (int i = 0; i < kFormTypeCount; ++i)
        add(FormBindingOf(FormType(i)).controls);
    return kinds;
}

// The payee window's label of a field ("Street Address"), without its mnemonic and colon.
QHash<QString, QString> payeeWindowLabels()
{
    QHash<QString, QString> labels;
    for (const ControlBinding &row : PayeeBinding().controls) {
        if (!row.field.isEmpty() && !row.label.isEmpty())
            labels.insert(QString(row.field), QString(row.label).remove(u'&').remove(u'*').remove(u':').trimmed());
    }
    // These inserts come after the loop, so for these fields they replace whatever label the
    // window gives.
    labels.insert(QStringLiteral("PayeeName"), QStringLiteral("Payee's name"));
    labels.insert(QStringLiteral("RecNum"), QStringLiteral("Record number (from a prior-year file)"));
    labels.insert(QStringLiteral("Individual"), QStringLiteral("Individual (X)"));
    labels.insert(QStringLiteral("City"), QStringLiteral("City"));
    labels.insert(QStringLiteral("State"), QStringLiteral("State"));
    labels.insert(QStringLiteral("ZipCode"), QStringLiteral("ZIP code"));
    labels.insert(QStringLiteral("CityStZip"), QStringLiteral("City, state and ZIP (one line)"));
    return labels;
}

// The form and box of a form field's name: "F1099NEC5_1" is the 1099-NEC's box 5, line 1.
struct FormBox
{
    std::optional<FormType> form;
    QString caption; // "box 5 (line 1)", "account number"
};

FormBox formBoxOf(const QString &name)
{
    // perForm matches the per-form flags and account field, so "AcctNum1099NEC" gives the
    // 1099-NEC's account number. box matches "F", a form code, an optional underscore, then the
    // box.
    static const QRegularExpression perForm(QStringLiteral("^(AcctNum|Corrected|SecTINnot|FATCA)(1098|1099[A-Z]+)$"));
    static const QRegularExpression box(QStringLiteral("^F(1098|1099DIV|1099INT|1099MISC|1099NEC|1099R|1099S)_?(.+)$"));
    const auto formOf = [](const QString &code) {
        // "1099NEC" becomes "1099-NEC" for FormTypeFromName; "1098" is passed as it is.
        return FormTypeFromName(code.startsWith(u"1099") ? QStringLiteral("1099-") + code.mid(4) : code);
    };
    if (const auto match = perForm.match(name); match.hasMatch()) {
        static const QHash<QString, QString> captions = {{QStringLiteral("AcctNum"), QStringLiteral("account number")},
                                                         {QStringLiteral("Corrected"), QStringLiteral("CORRECTED")},
                                                         {QStringLiteral("SecTINnot"), QStringLiteral("2nd TIN not.")},
                                                         {QStringLiteral("FATCA"), QStringLiteral("FATCA filing")}};
        return {formOf(match.captured(2)), captions.value(match.captured(1))};
    }
    // In "F1098_1" the underscore goes to _?, making it box 1; "F1099DIV1a" is box 1a.
    if (const auto match = box.match(name); match.hasMatch()) {
        QString rest = match.captured(2);
        if (rest == u"DOP")
            return {formOf(match.captured(1)), QStringLiteral("date of payment")};
        const qsizetype line = rest.indexOf(u'_');
        if (line > 0)
            rest = rest.left(line) + QStringLiteral(" (line ") + rest.mid(line + 1) + u')';
        return {formOf(match.captured(1)), QStringLiteral("box ") + rest};
    }
    // Any other name is no form field: no form and an empty caption, so makeColumns falls back to
    // the window's label.
    return {};
}

ColumnValue valueOf(const FieldDef &field, std::optional<ControlKind> kind)
{
    // The storage type decides first. Only the remaining types look at the control, so a text
    // field in a date control reads as a Date, and a field no entry control binds (kind empty)
    // reads as Text.
    switch (field.type) {
    case FieldType::Amount:
        return ColumnValue::Amount;
    case FieldType::Flag:
        return ColumnValue::Flag;
    case FieldType::Int32:
        return ColumnValue::Integer;
    default:
        break;
    }
    if (kind == ControlKind::Date)
        return ColumnValue::Date;
    if (kind == ControlKind::State)
        return ColumnValue::State;
    return ColumnValue::Text;
}

std::vector<PayeeColumn> makeColumns()
{
    const QHash<QString, ControlKind> kinds = controlKinds();
    const QHash<QString, QString> labels = payeeWindowLabels();
    std::vector<PayeeColumn> columns;
    int index = 0;
    for (const FieldDef &def : PayeeFields()) {
        // index counts reserved definitions too, so PayeeField(index) stays def's position in the
        // record even though reserved ones get no column.
        const auto field = PayeeField(index++);
        if (def.type == FieldType::Reserved)
            continue;
        const QString name = QString::fromLatin1(def.name);
        const FormBox box = formBoxOf(name);
        const auto kind = kinds.contains(name) ? std::optional(kinds.value(name)) : std::nullopt;
        // A box caption is the form name plus the box, "1099-NEC box 1"; any other field takes its
        // window label, or its own name when it has none.
        QString caption = box.form ? FormName(*box.form) + u' ' + box.caption : labels.value(name, name);
        columns.push_back({name, caption, field, valueOf(def, kind), box.form});
    }
    // Both extra columns write SSN_IDNum and differ from that field's own column in key, caption
    // and value kind. FindPayeeColumn("SSN_IDNum") still finds the record's own column, which
    // comes first.
    columns.push_back({QStringLiteral("SSN"), QStringLiteral("SSN (9 digits)"), PayeeField::SSN_IDNum, ColumnValue::Ssn,
                       std::nullopt});
    columns.push_back({QStringLiteral("EIN"), QStringLiteral("EIN (9 digits)"), PayeeField::SSN_IDNum, ColumnValue::Ein,
                       std::nullopt});
    return columns;
}

// Common header names of the identity columns, normalized.
const QHash<QString, QString> &identityAliases()
{
    // Built once, on the first call. Keys are normalized header names and values are column keys
    // for FindPayeeColumn, so "Tax ID" normalizes to "taxid" and reaches SSN_IDNum.
    static const QHash<QString, QString> aliases = [] {
        QHash<QString, QString> map;
        const auto add = [&map](const char *key, std::initializer_list<const char *> names) {
            for (const char *name : names)
                map.insert(QString::fromLatin1(name), QString::fromLatin1(key));
        };
        add("SSN_IDNum",
            {"tin", "taxid", "taxidnumber", "federalid", "federalidno", "federalidnumber", "fein", "recipienttin",
             "payeetin", "recipientstin", "idnumber", "ssnein", "tinnumber"});
        add("SSN", {"ssn", "socialsecuritynumber", "socialsecurity"});
        add("EIN", {"ein", "employeridentificationnumber", "employerid"});
        add("PayeeName",
            {"name", "payeename", "payeesname", "recipientname", "recipientsname", "recipient", "payee", "vendor",
             "vendorname", "companyname", "businessname", "fullname"});
        add("LastName", {"lastname", "surname", "familyname"});
        add("FirstName", {"firstname", "givenname"});
        add("CompName", {"tradename", "dba", "name2", "secondname", "doingbusinessas"});
        add("Address1", {"address", "street", "streetaddress", "address1", "addressline1", "mailingaddress"});
        add("City", {"city", "town"});
        add("State", {"state", "st", "province"});
        add("ZipCode", {"zip", "zipcode", "postalcode", "postcode", "zip4"});
        add("Individual", {"individual", "isindividual", "person"});
        return map;
    }();
    return aliases;
}

// The boxes common words name, by form.
const QHash<QString, QString> &boxAliases(FormType form)
{
    // Holds one table per form, indexed by the FormType's number. One word can sit in several
    // tables: "federalincometaxwithheld" is in five. GuessPayeeColumn relies on this to find a
    // word that only one form uses.
    static const std::array<QHash<QString, QString>, kFormTypeCount> aliases = [] {
        std::array<QHash<QString, QString>, kFormTypeCount> map;
        const auto add = [&map](FormType form, const char *key, std::initializer_list<const char *> names) {
            for (const char *name : names)
                map[std::size_t(form)].insert(QString::fromLatin1(name), QString::fromLatin1(key));
        };
        add(FormType::Form1099NEC, "F1099NEC1", {"nonemployeecompensation", "compensation", "nec"});
        add(FormType::Form1099NEC, "F1099NEC4",
            {"federalincometaxwithheld", "federaltaxwithheld", "backupwithholding"});
        add(FormType::Form1099NEC, "F1099NEC2", {"directsales"});
        add(FormType::Form1099MISC, "F1099MISC1", {"rents", "rent"});
        add(FormType::Form1099MISC, "F1099MISC2", {"royalties"});
        add(FormType::Form1099MISC, "F1099MISC3", {"otherincome"});
        add(FormType::Form1099MISC, "F1099MISC4",
            {"federalincometaxwithheld", "federaltaxwithheld", "backupwithholding"});
        add(FormType::Form1099MISC, "F1099MISC6", {"medicalandhealthcarepayments", "medicalpayments"});
        add(FormType::Form1099MISC, "F1099MISC10", {"grossproceedspaidtoanattorney", "attorneyproceeds"});
        add(FormType::Form1099INT, "F1099INT1", {"interestincome", "interest"});
        add(FormType::Form1099INT, "F1099INT4",
            {"federalincometaxwithheld", "federaltaxwithheld", "backupwithholding"});
        add(FormType::Form1099DIV, "F1099DIV1a", {"totalordinarydividends", "ordinarydividends", "dividends"});
        add(FormType::Form1099DIV, "F1099DIV1b", {"qualifieddividends"});
        add(FormType::Form1099DIV, "F1099DIV4",
            {"federalincometaxwithheld", "federaltaxwithheld", "backupwithholding"});
        add(FormType::Form1099R, "F1099R1", {"grossdistribution"});
        add(FormType::Form1099R, "F1099R2", {"taxableamount"});
        add(FormType::Form1099R, "F1099R4", {"federalincometaxwithheld", "federaltaxwithheld"});
        add(FormType::Form1099R, "F1099R7", {"distributioncode", "distributioncodes"});
        add(FormType::Form1099S, "F1099S2", {"grossproceeds"});
        add(FormType::Form1099S, "F1099S1", {"dateofclosing", "closingdate"});
        add(FormType::Form1098, "F1098_1", {"mortgageinterest", "mortgageinterestreceived"});
        add(FormType::Form1098, "F1098_2", {"outstandingmortgageprincipal", "principal"});
        return map;
    }();
    return aliases[std::size_t(form)];
}

QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar ch : text) {
        if (ch.isDigit())
            digits += ch;
    }
    return digits;
}

// "1,234.50", "$1,234.50", "1234.5" as dollars; a message for anything else.
std::optional<QString> parseAmount(const QString &text, const QString &caption, double &value)
{
    // The sign test comes before the format test, so "(12.00)" or "-12" gets its own
    // negative-amount message.
    QString number = text.trimmed();
    if (number.startsWith(u'(') || number.startsWith(u'-'))
        return QStringLiteral("%1 \"%2\" is negative; the forms take no negative amounts.")
            .arg(caption, text.trimmed());
    // "$ 1,234.50" passes too, since blanks after the dollar sign are trimmed.
    if (number.startsWith(u'$'))
        number = number.mid(1).trimmed();
    // The digits are either grouped by commas in threes or not grouped at all, then take at most
    // two decimals. "1,234.5" and "1234" pass; "1234,50", ".50" and "12.345" fail.
    static const QRegularExpression format(QStringLiteral("^(\\d{1,3}(,\\d{3})+|\\d+)(\\.\\d{1,2})?$"));
    if (!format.match(number).hasMatch())
        return QStringLiteral("%1 \"%2\" is not an amount in dollars and cents (1,234.50).")
            .arg(caption, text.trimmed());
    // value is written only on success; after a message the caller's variable keeps what it held.
    value = number.remove(u',').toDouble();
    return std::nullopt;
}

std::optional<QString> storeText(const PayeeColumn &column, const QString &text, TPayeeRecord &payee)
{
    // Every check runs before setText, so a refused text leaves the field as it was.
    const FieldDef &def = fieldDef(column.field);
    // A line break inside a quoted field would end up inside a one-line box.
    if (text.contains(u'\n') || text.contains(u'\r'))
        return QStringLiteral("%1 \"%2\" has a line break.").arg(column.caption, text);
    // The loop stops at the first refused character; a tab, being below 32, counts as a control
    // character.
    for (const QChar ch : text) {
        if (ch.unicode() < 32)
            return QStringLiteral("%1 \"%2\" has a control character.").arg(column.caption, text);
        if (!IsAnsiStorable(ch.unicode()))
            return QStringLiteral("%1 \"%2\" has the character \"%3\", which the payer file cannot hold.")
                .arg(column.caption, text, QString(ch));
    }
    // The length is tested only after the character checks, so this message comes only for text
    // the file could otherwise hold.
    if (text.size() > def.capacity())
        return QStringLiteral("%1 \"%2\" is longer than its %3 characters.")
            .arg(column.caption, text)
            .arg(def.capacity());
    payee.setText(column.field, text);
    return std::nullopt;
}

std::optional<QString> storeTin(const PayeeColumn &column, const QString &text, TPayeeRecord &payee)
{
    // Every non-digit is dropped, so "123-45-6789", "123 45 6789" and "123456789" all give the
    // same nine digits.
    const QString digits = digitsOf(text);
    const bool ssn = column.value == ColumnValue::Ssn;
    // Nine digits are hyphenated as the column says: 123456789 becomes "123-45-6789" for an SSN
    // and "12-3456789" for an EIN. Any other count leaves formatted empty, which fails below.
    const QString formatted = digits.size() == 9
        ? (ssn ? digits.left(3) + u'-' + digits.mid(3, 2) + u'-' + digits.mid(5)
               : digits.left(2) + u'-' + digits.mid(2))
        : QString();
    // Validity is tested on the hyphenated text, which is also what gets stored.
    if (formatted.isEmpty() || (ssn ? !IsValidSSN(formatted) : !IsValidEIN(formatted)))
        return QStringLiteral("%1 \"%2\" is not a valid %3.")
            .arg(column.caption, text, ssn ? QStringLiteral("SSN") : QStringLiteral("EIN"));
    payee.setText(column.field, formatted);
    return std::nullopt;
}

} // namespace

std::span<const PayeeColumn> PayeeColumns()
{
    static const std::vector<PayeeColumn> columns = makeColumns();
    return columns;
}

const PayeeColumn *FindPayeeColumn(const QString &key)
{
    // Keys are compared exactly and case-sensitively; the first column with the key wins.
    for (const PayeeColumn &column : PayeeColumns()) {
        if (column.key == key)
            return &column;
    }
    return nullptr;
}

const PayeeColumn *GuessPayeeColumn(const QString &header, std::optional<FormType> form)
{
    // The header is only trimmed, not normalized, here: "PayeeName" matches the key, while "payee
    // name" falls through to the caption and alias steps.
    if (const PayeeColumn *exact = FindPayeeColumn(header.trimmed()))
        return exact;
    const QString name = normalized(header);
    // A header of only punctuation or blanks places nothing.
    if (name.isEmpty())
        return nullptr;
    for (const PayeeColumn &column : PayeeColumns()) {
        // A box caption matches only when no form is being imported or it is that form's. With no
        // form, "1099-NEC box 1" normalizes to "1099necbox1" and finds that box.
        if (normalized(column.caption) == name && (!column.form || !form || column.form == form))
            return &column;
    }
    // Identity names are tried before box words and need no form.
    if (const auto alias = identityAliases().find(name); alias != identityAliases().end())
        return FindPayeeColumn(alias.value());
    if (form) {
        if (const auto alias = boxAliases(*form).find(name); alias != boxAliases(*form).end())
            return FindPayeeColumn(alias.value());
    }
    // A box's name that only one form uses ("Nonemployee compensation") places it whatever the form.
    const PayeeColumn *onlyForm = nullptr;
    // A word in two forms' tables returns nullptr at once, so with no form "Federal tax withheld"
    // places nothing. With a form, this loop runs only after that form's own table missed, so a
    // 1099-MISC import still places "Nonemployee compensation" in the 1099-NEC box.
    for (int i = 0; i < kFormTypeCount; ++i) {
        const auto alias = boxAliases(FormType(i)).find(name);
        if (alias == boxAliases(FormType(i)).end())
            continue;
        if (onlyForm)
            return nullptr;
        onlyForm = FindPayeeColumn(alias.value());
    }
    if (onlyForm || !form)
        return onlyForm;
    // "Box 1", "Box 5 line 1" of the form being imported; "Account" of that form.
    for (const PayeeColumn &column : PayeeColumns()) {
        if (column.form != form)
            continue;
        const QString caption = normalized(column.caption.mid(FormName(*form).size()));
        if (caption == name || (name.startsWith(u"account") && caption == u"accountnumber"))
            return &column;
    }
    return nullptr;
}

std::optional<QString> SetColumnValue(const PayeeColumn &column, const QString &text, TPayeeRecord &payee)
{
    const QString value = text.trimmed();
    switch (column.value) {
    case ColumnValue::Text:
        // Nine digits in a ZIP code column can only be a ZIP+4 that lost its hyphen.
        if (column.field == PayeeField::ZipCode && value.size() == 9 && digitsOf(value) == value)
            return storeText(column, value.left(5) + u'-' + value.mid(5), payee);
        return storeText(column, value, payee);
    case ColumnValue::Amount: {
        double amount = 0;
        // An empty amount stores 0, which ColumnValueText writes back as an empty field.
        if (value.isEmpty()) {
            payee.setAmount(column.field, 0);
            return std::nullopt;
        }
        if (auto message = parseAmount(value, column.caption, amount))
            return message;
        payee.setAmount(column.field, amount);
        return std::nullopt;
    }
    case ColumnValue::Flag: {
        static const QStringList yes{QStringLiteral("x"), QStringLiteral("yes"), QStringLiteral("y"),
                                     QStringLiteral("true"), QStringLiteral("1")};
        static const QStringList no{QString(), QStringLiteral("no"), QStringLiteral("n"), QStringLiteral("false"),
                                    QStringLiteral("0")};
        // The comparison is lowercased, so "YES" and "X" tick the flag, and an empty cell is in
        // the no list and clears it. Other text, such as "maybe", is refused with the X-or-empty
        // message.
        if (yes.contains(value.toLower()) || no.contains(value.toLower())) {
            payee.setFlag(column.field, yes.contains(value.toLower()));
            return std::nullopt;
        }
        return QStringLiteral("%1 \"%2\" is neither X (ticked) nor empty.").arg(column.caption, value);
    }
    case ColumnValue::Integer: {
        // ok starts true only for empty text, which stores 0. Otherwise toInt decides, and a
        // negative number is refused like a non-number; "007" stores 7.
        bool ok = value.isEmpty();
        const int number = value.isEmpty() ? 0 : value.toInt(&ok);
        if (!ok || number < 0)
            return QStringLiteral("%1 \"%2\" is not a whole number.").arg(column.caption, value);
        payee.setInteger(column.field, number);
        return std::nullopt;
    }
    case ColumnValue::Date: {
        if (value.isEmpty())
            return storeText(column, value, payee);
        // M/d/yyyy is tried before ISO yyyy-mm-dd; whichever parses is stored as MM/dd/yyyy, with
        // month and day padded to two digits.
        QDate date = QDate::fromString(value, QStringLiteral("M/d/yyyy"));
        if (!date.isValid())
            date = QDate::fromString(value, Qt::ISODate);
        if (!date.isValid())
            return QStringLiteral("%1 \"%2\" is not a date (mm/dd/yyyy).").arg(column.caption, value);
        return storeText(column, date.toString(QStringLiteral("MM/dd/yyyy")), payee);
    }
    case ColumnValue::State:
        // Empty text is allowed and clears the field; a code is checked as given and stored
        // upper-cased.
        if (!value.isEmpty() && IndexOfStateCode(value) < 0)
            return QStringLiteral("%1 \"%2\" is not a state code.").arg(column.caption, value);
        return storeText(column, value.toUpper(), payee);
    case ColumnValue::Ssn:
    case ColumnValue::Ein:
        // An empty TIN clears the field instead of failing the nine-digit test.
        if (value.isEmpty())
            return storeText(column, value, payee);
        return storeTin(column, value, payee);
    }
    // Reached only for a value outside the enumeration; nothing is stored then.
    return std::nullopt;
}

QString ColumnValueText(const PayeeColumn &column, const TPayeeRecord &payee)
{
    switch (column.value) {
    case ColumnValue::Amount: {
        const double amount = payee.amount(column.field);
        // Zero becomes an empty field, and other amounts get two decimals and no grouping, as in
        // "1234.50", which parseAmount reads back to the same value.
        return amount == 0 ? QString() : QString::number(amount, 'f', 2);
    }
    case ColumnValue::Flag:
        return payee.flag(column.field) ? QStringLiteral("X") : QString();
    case ColumnValue::Integer:
        // Unlike amounts, zero is written as "0".
        return QString::number(payee.integer(column.field));
    default:
        return payee.text(column.field);
    }
}

} // namespace kovrin
