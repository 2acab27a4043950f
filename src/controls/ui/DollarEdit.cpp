#include "controls/ui/DollarEdit.h"

#include "controls/ControlMessages.h"
#include "controls/ui/Calculator.h"
#include "helpers/AppException.h"
#include "helpers/CharSet.h"
#include "helpers/Interaction.h"
#include "helpers/NumberHelpers.h"
#include "helpers/TextHelpers.h"
#include "helpers/UserInterface.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <cmath>
#include <memory>

namespace kovrin {

namespace {

const QString kGreaterThanMessage = QStringLiteral("This field does not accept amounts greater than ");
const QString kLessThanMessage = QStringLiteral("This field does not accept amounts less than ");
const QString kDisplayTooLongMessage = QStringLiteral("The calculator display will not~fit into the data entry field!");
const QString kNegativeMessage = QStringLiteral("This field does not accept negative amounts!");

constexpr CharSet kNumberChars("-.0123456789");
constexpr int kMaxDollarDigits = 12;
constexpr int kMaxCentDigits = 6;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// `value` with `places` decimals and "," between thousands, the sign in front of everything.
// Two places is the program's usual amount form.
QString formatFixed(double value, int places, const QString &prefix)
{
    QString text;
    bool negative = false;
    if (places == 2) {
        text = FormatAmount(value);
        negative = text.startsWith(u'-');
        if (negative)
            text.remove(0, 1);
    } else {
        const double rounded = RoundAmount(value, places);
        negative = rounded < 0.0;
        text = QString::number(std::fabs(rounded), 'f', places);
        const qsizetype point = text.indexOf(u'.');
        for (qsizetype i = (point < 0 ? text.size() : point) - 3; i > 0; i -= 3)
            text.insert(i, u',');
    }
    return (negative ? QStringLiteral("-") : QString()) + prefix + text;
}

} // namespace

TDollarEdit::TDollarEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_defaultColor(palette().color(QPalette::Base))
    , m_fontClr(palette().color(QPalette::Text))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    resize(121, 21);
    connect(this, &QLineEdit::textChanged, this, &TDollarEdit::textToValue);
    Redisplay();
}

TDollarEdit::~TDollarEdit() = default;

double TDollarEdit::Value() const
{
    return TextToAmount(text());
}

void TDollarEdit::SetValue(double value)
{
    m_fieldValue = value > kMaxAmount ? kMaxAmount : value;
    Redisplay();
}

void TDollarEdit::SetDollarDigits(int digits)
{
    m_dollarDigits = qMin(digits, kMaxDollarDigits);
    Redisplay();
}

void TDollarEdit::SetCentDigits(int digits)
{
    m_centDigits = qMin(digits, kMaxCentDigits);
    Redisplay();
}

void TDollarEdit::SetCurrency(bool currency)
{
    m_currency = currency;
    Redisplay();
}

void TDollarEdit::SetFontColor(const QColor &color)
{
    m_fontClr = color;
    if (m_fieldValue >= 0.0)
        setTextColour(color);
}

bool TDollarEdit::KeyPress(QChar key)
{
    if (isReadOnly())
        return true;

    const bool number = key == u'.' || isDigit(key);
    if (m_firstTime && (number || (m_minusKey && key == u'-')))
        clear(); // the first key replaces the whole content

    const bool backspace = key == u'\b';
    if (!(backspace || key == u'\r' || key == u'-' || number || key == u'C' || key == u'c'))
        return false;
    const QString current = text();
    if ((key == u'-' || key == u'.') && current.contains(key))
        return false;
    if (key == u'-' && (!m_minusKey || !current.isEmpty()))
        return false;
    if (key == u'C' || key == u'c') {
        OpenCalculator();
        return false;
    }
    if (current.size() == m_dollarDigits && !current.contains(u'.') && !(backspace || key == u'.'))
        return false;
    const qsizetype point = current.indexOf(u'.');
    if (point >= 0 && current.size() - point - 1 == m_centDigits && !backspace)
        return false;

    if (m_maxValue > 0.0 || m_minValue != 0.0) {
        double typed = 0.0;
        try {
            typed = TextToAmount(current + key);
        } catch (const EConvertError &) {
            return false; // text the filter let through ("3-5") cannot be held to a limit
        }
        if (m_maxValue > 0.0 && typed > m_maxValue) {
            ShowMessageBox(kGreaterThanMessage + TrimText(FormatDisplay(m_maxValue)), QString(), MsgFlags::Error);
            clear();
            return false;
        }
        if (m_minValue != 0.0 && typed < m_minValue) {
            ShowMessageBox(kLessThanMessage + FormatDisplay(m_minValue), QString(), MsgFlags::Error);
            clear();
            return false;
        }
    }

    if (backspace || key == u'-' || number)
        m_firstTime = false;
    return true;
}

void TDollarEdit::OpenCalculator()
{
    auto calculator = std::make_unique<TCalculator>(m_centDigits, this);
    m_calculator = calculator.get();
    calculator->setFieldText(text());
    setBackground(Qt::yellow);
    calculator->exec();
    // The keyboard goes back to the field's window, whatever the window manager does when a
    // modal window closes; the field is still its focus widget and goes on being edited.
    if (window()->isVisible())
        window()->activateWindow();

    if (calculator->PutKey()) {
        const QString current = text();
        const QString result = calculator->displayText();
        const int room = m_dollarDigits + m_centDigits + 1 + (current.contains(u'-') ? 1 : 0);
        if (result.size() > room) {
            ShowMessageBox(kDisplayTooLongMessage, QString(), MsgFlags::Error);
        } else {
            qsizetype blanks = 0;
            while (blanks < result.size() && result.at(blanks) == u' ')
                ++blanks;
            setText(result.mid(blanks));
        }
        if (!m_minusKey && text().contains(u'-')) {
            setText(QStringLiteral("0.00"));
            ShowMessageBox(kNegativeMessage, QString(), MsgFlags::Error);
        }
        calculator->setPutKey(false);
    }

    m_calculator = nullptr;
    calculator.reset();
    setBackground(m_defaultColor);
}

void TDollarEdit::keyPressEvent(QKeyEvent *event)
{
    // Only typed characters pass the filter; keys that move the caret or delete forwards go to
    // the edit as they are.
    // Control characters of Ctrl+letter count as typed (and are discarded), as they always
    // have: pasting or undoing by keyboard cannot bring in text the filter would refuse.
    QChar key;
    if (event->key() == Qt::Key_Backspace)
        key = u'\b';
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        key = u'\r';
    else if (event->text().size() == 1 && event->key() != Qt::Key_Escape && event->key() != Qt::Key_Delete
             && event->text().at(0) != QChar(0x7f))
        key = event->text().at(0);

    if (key.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool inserts = key != u'\b' && key != u'\r';
    if (!KeyPress(key) || (inserts && text().size() - selectedText().size() >= textLimit())) {
        // Not inserted; the window may still want it (Enter for the default button).
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TDollarEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (!m_editing)
        DoEnter();
}

void TDollarEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Another window (a message, the calculator) or a pop-up menu taking the keyboard is no
    // leaving of the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (m_editing)
        DoExit();
}

void TDollarEdit::mouseDoubleClickEvent(QMouseEvent *)
{
    KeyPress(u'C');
}

void TDollarEdit::DoEnter()
{
    m_editing = true;
    NormalizeText();
    m_defaultColor = palette().color(QPalette::Base);
    m_firstTime = true;
    selectAll();
    Q_EMIT entered();
}

void TDollarEdit::DoExit()
{
    m_editing = false;
    if (!NormalizeText())
        return;
    if (m_required && m_fieldValue == 0.0) {
        // The focus goes back before the message, so the field the user was heading for is
        // never entered.
        setFocus(Qt::OtherFocusReason);
        const bool refocused = hasFocus();
        ShowMessageBox(kFieldRequiredMessage, QString(), MsgFlags::Warning);
        if (!refocused)
            ShowMessageBox(kNonFatalErrorMessage, QString(), MsgFlags::Error);
    } else {
        Redisplay();
    }
    Q_EMIT exited();
}

bool TDollarEdit::NormalizeText()
{
    QString plain = FilterChars(text(), kNumberChars);
    if (plain.isEmpty() || plain == u"-")
        plain = ZeroText();
    setText(plain);
    try {
        m_fieldValue = RoundAmount(TextToAmount(plain), m_centDigits);
    } catch (const EConvertError &error) {
        // Text the filter could not stop ("3-5" typed in front of a minus sign).
        ShowError(error.message());
        return false;
    }
    return true;
}

void TDollarEdit::Redisplay()
{
    setText(FormatDisplay(m_fieldValue));
    setTextColour(m_fieldValue < 0.0 ? QColor(Qt::red) : m_fontClr);
}

QString TDollarEdit::FormatDisplay(double value) const
{
    // The dollar sign goes with whole dollars and with cents only.
    const bool dollarSign = m_currency && (m_centDigits == 0 || m_centDigits == 2);
    return formatFixed(value, m_centDigits, dollarSign ? QStringLiteral("$") : QString());
}

QString TDollarEdit::ZeroText() const
{
    if (m_centDigits <= 0)
        return QStringLiteral("0");
    return QStringLiteral("0.") + QString(m_centDigits, u'0');
}

void TDollarEdit::setBackground(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, color);
    setPalette(colours);
}

void TDollarEdit::setTextColour(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Text, color);
    setPalette(colours);
}

void TDollarEdit::textToValue()
{
    double value = 0.0;
    try {
        value = Value();
    } catch (const EConvertError &) {
        return; // no number while it is being typed; the last one announced still stands
    }
    if (value != m_lastValue) {
        m_lastValue = value;
        Q_EMIT valueChanged(value);
    }
}

} // namespace kovrin
