/*
 * A calculator state machine with no window: the window passes on keys and buttons, and
 * operation() stacks up to two operands, applying the pending operator once the second arrives.
 * digit, decimalPoint, backspace and plusMinus edit the display text; operation, roundDisplay,
 * store and sum read it back as a number, and FormatGeneral writes results into it. m_lastInput
 * ties the calls together: it decides whether a digit starts a new entry and whether an operator
 * counts a new operand.
 */
#include "controls/CalculatorEngine.h"

#include "helpers/AppException.h"
#include "helpers/Interaction.h"
#include "helpers/NumberHelpers.h"
#include "helpers/UserInterface.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kovrin {

namespace {

const QString kDivideByZeroMessage = QStringLiteral("You cannot divide by zero");
const QString kResultTooLongMessage = QStringLiteral("The calculated result will not fit~into the calculator display!");

// Fifteen significant digits: FormatGeneral prints one digit before the point and 14 after.
constexpr int kGeneralPrecision = 15;

} // namespace

CalculatorEngine::CalculatorEngine(int roundPlaces)
    : m_roundPlaces(roundPlaces)
{}

void CalculatorEngine::reset()
{
    m_oper1 = 0.0;
    m_oper2 = 0.0;
    m_stored = 0.0;
    m_numOper = 0;
    m_lastInput = iNone;
    m_operFlag = u' ';
    m_decFlag = false;
    m_putKey = false;
}

void CalculatorEngine::digit(QChar digit)
{
    // The first digit after an operator, clear, get or recall starts a new entry rather than
    // appending to the shown result.
    if (m_lastInput != iDigit) {
        m_display.clear();
        m_decFlag = false;
    }
    if (m_display.size() < iMaxChars)
        m_display += digit;
    m_lastInput = iDigit;
}

void CalculatorEngine::decimalPoint()
{
    // After a non-digit input the point starts a fresh "0."; a second point in the same entry is
    // dropped, but m_decFlag is still set.
    if (m_lastInput != iDigit)
        m_display = QStringLiteral("0.");
    else if (!m_decFlag && m_display.size() < iMaxChars)
        m_display += u'.';
    m_decFlag = true;
    m_lastInput = iDigit;
}

void CalculatorEngine::operation(QChar oper)
{
    // An operand counts only when a number was just typed, got or recalled, so pressing "+" then
    // "*" just replaces the pending operator without computing.
    const int numOper = (m_lastInput == iDigit || m_lastInput == iGetRcl) ? m_numOper + 1 : m_numOper;
    double value = 0.0;
    // An unreadable display leaves every operand and the operator untouched.
    if ((numOper == 1 || numOper == 2) && !displayNumber(value))
        return;
    m_numOper = numOper;

    if (m_numOper == 1) {
        m_oper1 = value;
    } else if (m_numOper == 2) {
        m_oper2 = value;

        // A per cent is taken of the first operand for sums and differences, and as a
        // hundredth for products and quotients; it then ends the calculation like "=".
        if (oper == u'%') {
            if (m_operFlag == u'*' || m_operFlag == u'/')
                m_oper2 = m_oper2 / 100.0;
            else if (m_operFlag == u'+' || m_operFlag == u'-')
                m_oper2 = m_oper2 * m_oper1 / 100.0;
            // Example: 200 + 10 % gives m_oper2 = 10 * 200 / 100 = 20, then "+" below yields 220
            // and the calculation ends as if "=" were pressed.
            oper = u'=';
        }

        switch (m_operFlag.unicode()) {
        case u'*':
            m_oper1 = m_oper1 * m_oper2;
            break;
        case u'+':
            m_oper1 = m_oper1 + m_oper2;
            break;
        case u'-':
            m_oper1 = m_oper1 - m_oper2;
            break;
        case u'/':
            if (m_oper2 == 0.0)
                ShowMessageBox(kDivideByZeroMessage, QString(), MsgFlags::Error);
            else
                m_oper1 = m_oper1 / m_oper2;
            break;
        // A pending "=" means the previous calculation ended, so the new entry simply becomes the
        // first operand: "12 + 3 =" shows 15, and then "4 =" shows 4.
        case u'=':
            m_oper1 = m_oper2;
            break;
        default: // nothing pending, or a per cent without a second operand
            break;
        }

        m_oper1 = RoundAmount(m_oper1, m_roundPlaces);
        m_display = FormatGeneral(m_oper1);
        // The result becomes the first operand of the next step, so "2 + 3 * 4 =" evaluates left
        // to right as 20.
        m_numOper = 1;

        if (m_display.size() > iMaxChars) {
            ShowMessageBox(kResultTooLongMessage, QString(), MsgFlags::Error);
            reset();
        }
    }

    m_lastInput = iOper;
    m_operFlag = oper;
}

void CalculatorEngine::clearEntry()
{
    m_display = QStringLiteral("0");
    m_lastInput = iClear;
    m_decFlag = false;
}

void CalculatorEngine::allClear()
{
    m_display = QStringLiteral("0");
    m_oper1 = 0.0;
    m_oper2 = 0.0;
    m_numOper = 0;
    m_lastInput = iNone;
    m_operFlag = u' ';
    m_decFlag = false;
}

void CalculatorEngine::backspace()
{
    // With one character left, it becomes "0" through clearEntry rather than an empty display.
    if (m_display.size() <= 1) {
        clearEntry();
        return;
    }
    m_display.chop(1);
    m_lastInput = iDigit;
    if (!m_display.contains(u'.'))
        m_decFlag = false;
    // A lone minus sign left after deleting the digits of "-5" is no number, so the display falls
    // back to "0".
    if (m_display == u"-")
        clearEntry();
}

void CalculatorEngine::plusMinus()
{
    // The sign is toggled only as a leading character, with no numeric conversion.
    if (m_display.contains(u'-'))
        m_display.remove(0, 1);
    else
        m_display.prepend(u'-');
}

void CalculatorEngine::roundDisplay()
{
    double value = 0.0;
    if (!displayNumber(value))
        return;
    // Rounds to whole units; the operands and any pending operator are not affected.
    m_display = FormatGeneral(RoundAmount(value, 0));
    m_decFlag = false;
}

void CalculatorEngine::store()
{
    double value = 0.0;
    if (displayAmount(value))
        setStored(value);
}

void CalculatorEngine::sum()
{
    double value = 0.0;
    if (displayAmount(value))
        setStored(m_stored + value);
}

void CalculatorEngine::recall()
{
    m_display = FormatGeneral(m_stored);
    m_lastInput = iGetRcl;
}

void CalculatorEngine::get()
{
    m_display = m_fieldText;
    m_lastInput = iGetRcl;
    // The field text may already hold a point, so a later decimalPoint must not add another.
    m_decFlag = m_fieldText.contains(u'.');
}

void CalculatorEngine::put()
{
    m_putKey = true;
}

bool CalculatorEngine::KeyPress(QChar key)
{
    // Letters are matched case-insensitively, but digit() and operation() receive the key as
    // typed.
    const char16_t c = key.toUpper().unicode();
    if (c >= u'0' && c <= u'9') {
        digit(key);
        return true;
    }
    switch (c) {
    case u'.':
        decimalPoint();
        return true;
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u'%':
    case u'=':
        operation(key);
        return true;
    case u'\r':
        operation(u'=');
        return true;
    case u'\b':
        backspace();
        return true;
    case u'A':
        allClear();
        return true;
    case u'C':
        clearEntry();
        return true;
    case u'G':
        get();
        return true;
    case u'L':
        if (m_recallEnabled)
            recall();
        return true;
    case u'M':
        sum();
        return true;
    case u'P':
        put();
        return true;
    case u'R':
        roundDisplay();
        return true;
    case u'S':
        store();
        return true;
    case u'_':
        plusMinus();
        return true;
    default:
        return false;
    }
}

QString CalculatorEngine::FormatGeneral(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0.0)
        return QStringLiteral("0");

    // "-d.dddddddddddddde+XX": 15 significant digits, correctly rounded.
    char buffer[40];
    // Example: 1234.5 prints as "1.23450000000000e+03", giving the digits "12345" once trailing
    // zeros are trimmed, and the exponent 3.
    std::snprintf(buffer, sizeof buffer, "%.*e", kGeneralPrecision - 1, value);
    std::string digits;
    const char *p = buffer;
    const bool negative = *p == '-';
    for (; *p != 'e' && *p != '\0'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.push_back(*p);
    const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = negative ? "-" : "";
    // Example: 1.5e20 has exponent 20, so it gives "1.5E20"; 0.000001 has exponent -6, so it gives
    // "1E-6", while 0.00001 (exponent -5) stays "0.00001".
    if (exponent >= kGeneralPrecision || exponent < -5) {
        text += digits[0];
        if (digits.size() > 1)
            text += '.' + digits.substr(1);
        text += 'E' + std::to_string(exponent);
    } else if (exponent < 0) {
        // Example: 0.00012 has exponent -4 and digits "12", so three zeros follow "0." to give
        // "0.00012".
        text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        // Example: 1234.5 has 4 whole digits, giving "1234.5"; 100 has digits "1" and exponent 2,
        // so it is padded to "100".
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits + std::string(whole - digits.size(), '0');
        } else {
            text += digits.substr(0, whole) + '.' + digits.substr(whole);
        }
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

bool CalculatorEngine::displayNumber(double &value) const
{
    // The display may hold a result in exponent form, which the amount conversion would misread.
    bool ok = false;
    // The C locale reads "1.5E20" and a plain "12.5" whatever the user's locale; only text it
    // rejects goes on to TextToAmount.
    const double exact = QLocale::c().toDouble(m_display, &ok);
    if (ok) {
        value = exact;
        return true;
    }
    return displayAmount(value);
}

bool CalculatorEngine::displayAmount(double &value) const
{
    try {
        value = TextToAmount(m_display);
        return true;
    } catch (const EConvertError &error) {
        // What the application's error display would show for a display that is no number
        // (a recalled "12.5" shortened to "12." and given a second point).
        ShowError(error.message());
        return false;
    }
}

void CalculatorEngine::setStored(double value)
{
    m_stored = value;
    // Storing or summing down to 0 disables recall again, so "L" becomes a no-op in KeyPress.
    m_recallEnabled = m_stored != 0.0;
}

} // namespace kovrin
