/*
 * Builds the calculator dialog by hand: a sunken panel holding a right-aligned display label, then
 * a keypad of push buttons on a fixed grid, each registered by name in m_buttons. Every click and
 * every accepted key goes to CalculatorEngine and then through afterInput. afterInput copies the
 * engine's display to the label, enables Recall from the engine's memory state and accepts the
 * dialog once the engine reports PutKey. The engine is reset each time the program shows the
 * dialog, and the window handles all keys, since no button takes the focus.
 */
#include "controls/ui/Calculator.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace kovrin {

namespace {

// Fixed client size; the keypad's last row ends at y 194 and its right column at x 160, both
// inside it.
constexpr int kClientWidth = 164;
constexpr int kClientHeight = 197;

// The keypad: 28 x 25 buttons, 4 pixels apart, below the display panel.
constexpr int kMargin = 4;
constexpr int kKeyWidth = 28;
constexpr int kKeyHeight = 25;
constexpr int kColumnStep = kKeyWidth + 4;
constexpr int kRowStep = kKeyHeight + 2;
constexpr int kPanelHeight = 26;
// The first key row starts 34 pixels down: margin 4, panel 26, gap 4.
constexpr int kFirstRow = kMargin + kPanelHeight + 4;

QRect keyAt(int row, int column)
{
    // Columns step 32 pixels and rows 27, so keyAt(1, 3), the multiply key, sits at x 100, y 61.
    return {kMargin + column * kColumnStep, kFirstRow + row * kRowStep, kKeyWidth, kKeyHeight};
}

const QString kDigitHint = QStringLiteral("Puts this number in the calculator display");

} // namespace

TCalculator::TCalculator(int roundPlaces, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
    , m_engine(roundPlaces)
    , m_panel(new QFrame(this))
    , m_display(new QLabel(m_panel))
{
    setObjectName(QStringLiteral("Calculator"));
    setWindowTitle(QStringLiteral("CALCULATOR"));
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);

    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel->setLineWidth(2);
    m_panel->setAutoFillBackground(true);
    QPalette panelColours = m_panel->palette();
    panelColours.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    m_panel->setPalette(panelColours);
    // The panel spans the width less both margins, 156 pixels.
    m_panel->setGeometry(kMargin, kMargin, kClientWidth - 2 * kMargin, kPanelHeight);

    m_display->setObjectName(QStringLiteral("Display"));
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_display->setAutoFillBackground(true);
    QPalette displayColours = m_display->palette();
    displayColours.setColor(QPalette::Window, Qt::white);
    displayColours.setColor(QPalette::WindowText, Qt::black);
    m_display->setPalette(displayColours);
    QFont displayFont = m_display->font();
    displayFont.setBold(true);
    m_display->setFont(displayFont);
    m_display->setContentsMargins(0, 0, 3, 0);
    // The label fills the panel's contents rectangle inset by one more pixel, leaving the panel's
    // sunken border around it.
    m_display->setGeometry(m_panel->contentsRect().adjusted(1, 1, -1, -1));
    m_display->setText(m_engine.display());

    const QString digitRows[] = {QStringLiteral("789"), QStringLiteral("456"), QStringLiteral("123")};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QChar digit = digitRows[row].at(column);
            QPushButton *button =
                addButton(QStringLiteral("Btn") + digit, QString(digit), kDigitHint, keyAt(row, column));
            // The digit is captured by value, so each button sends its own character.
            connect(button, &QPushButton::clicked, this, [this, digit] {
                m_engine.digit(digit);
                afterInput();
            });
        }
    }
    // Zero sits alone at row 3, column 0, under the 1.
    connect(addButton(QStringLiteral("Btn0"), QStringLiteral("0"), kDigitHint, keyAt(3, 0)), &QPushButton::clicked,
            this, [this] {
                m_engine.digit(u'0');
                afterInput();
            });

    // Each button with its caption, hint, place and what it does to the engine.
    struct ButtonDef
    {
        const char *name;
        const char *caption;
        const char *hint;
        QRect geometry;
        // A pointer to an engine member taking no arguments, called on m_engine by the click
        // handler below.
        void (CalculatorEngine::*action)();
    };
    const ButtonDef buttons[] = {
        {"BtnClearEntry", "C", "Clears the displayed number", keyAt(0, 3), &CalculatorEngine::clearEntry},
        {"BtnAllClear", "AC", "Clears the current calculation", keyAt(0, 4), &CalculatorEngine::allClear},
        {"BtnDecimal", ".", "Inserts a decimal point", keyAt(3, 1), &CalculatorEngine::decimalPoint},
        {"BtnPlusMinus", "+/-", "Changes the sign of the displayed number", keyAt(3, 2), &CalculatorEngine::plusMinus},
        {"BtnRound", "Rnd", "Rounds to whole number", keyAt(3, 4), &CalculatorEngine::roundDisplay},
        {"BtnStore", "Sto", "Adds the displayed number to memory", keyAt(4, 0), &CalculatorEngine::store},
        {"BtnSum", "suM", "Adds the displayed number to any number already in memory", keyAt(4, 1),
         &CalculatorEngine::sum},
        {"BtnRecall", "rcL", "Recalls the number stored in memory. The number remains in memory", keyAt(4, 2),
         &CalculatorEngine::recall},
        {"BtnGet", "Get", "Get number from field", keyAt(4, 3), &CalculatorEngine::get},
        {"BtnPut", "Put", "Put number into field", keyAt(4, 4), &CalculatorEngine::put},
        {"BtnBksp", "Backspace", "Deletes the last digit of the displayed number",
         QRect(kMargin, kFirstRow + 5 * kRowStep, 60, kKeyHeight), &CalculatorEngine::backspace},
    };
    for (const ButtonDef &def : buttons) {
        QPushButton *button = addButton(QString::fromLatin1(def.name), QString::fromLatin1(def.caption),
                                        QString::fromLatin1(def.hint), def.geometry);
        const auto action = def.action;
        connect(button, &QPushButton::clicked, this, [this, action] {
            (m_engine.*action)();
            afterInput();
        });
    }

    // The operator is the first character of the caption.
    struct OperatorDef
    {
        const char *name;
        const char *caption;
        const char *hint;
        QRect geometry;
    };
    // Backspace and equals share row 5: backspace runs from x 4 to 64, equals from 68 to 160, the
    // keypad's right edge.
    const OperatorDef operators[] = {
        {"BtnMultiply", "*", "Multiplication", keyAt(1, 3)},
        {"BtnDivide", "/", "Division", keyAt(1, 4)},
        {"BtnPlus", "+", "Addition", keyAt(2, 3)},
        {"BtnMinus", "-", "Subtraction", keyAt(2, 4)},
        {"BtnPerCent", "%", "Displays the result of multiplication as a percentage.", keyAt(3, 3)},
        {"BtnEquals", "=", "Performs any operation on the previous two numbers",
         QRect(kMargin + 60 + 4, kFirstRow + 5 * kRowStep, 92, kKeyHeight)},
    };
    for (const OperatorDef &def : operators) {
        QPushButton *button = addButton(QString::fromLatin1(def.name), QString::fromLatin1(def.caption),
                                        QString::fromLatin1(def.hint), def.geometry);
        connect(button, &QPushButton::clicked, this, [this, button] {
            // The caption's first character is what the engine receives, so "%" sends '%' and "="
            // sends '='.
            m_engine.operation(button->text().at(0));
            afterInput();
        });
    }

    // Looked up from the table addButton fills; Recall starts disabled, and afterInput sets it
    // from the engine after each input.
    m_btnRecall = m_buttons.value(QStringLiteral("BtnRecall"));
    m_btnRecall->setEnabled(false);

    // Centred on the screen (of the window it is opened over).
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - QPoint(kClientWidth / 2, kClientHeight / 2));
}

QString TCalculator::displayText() const
{
    return m_display->text();
}

QPushButton *TCalculator::addButton(const QString &name, const QString &caption, const QString &hint, QRect geometry)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setGeometry(geometry);
    // The window takes every key itself (key preview), so the buttons never hold the focus.
    button->setFocusPolicy(Qt::NoFocus);
    // With autoDefault off, no button becomes the dialog's default, which QDialog would otherwise
    // click on Enter.
    button->setAutoDefault(false);
    QFont font = button->font();
    font.setPointSize(8);
    button->setFont(font);
    // button() and the Recall lookup read this table; a repeated name would replace the earlier
    // entry.
    m_buttons.insert(name, button);
    return button;
}

void TCalculator::afterInput()
{
    m_display->setText(m_engine.display());
    m_btnRecall->setEnabled(m_engine.recallEnabled());
    // accept() ends the modal run with the engine's PutKey still set, which the caller reads back
    // through PutKey().
    if (m_engine.PutKey())
        accept();
}

void TCalculator::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for, such as exec(), resets the engine; one sent by the window
    // system, such as restoring a minimised window, keeps the current calculation.
    if (!event->spontaneous())
        m_engine.reset();
}

void TCalculator::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Home:
        HomeKeyDown();
        return;
    // Enter and Backspace reach the engine as '\r' and '\b', whatever text the event carries.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_engine.KeyPress(u'\r');
        afterInput();
        return;
    case Qt::Key_Backspace:
        m_engine.KeyPress(u'\b');
        afterInput();
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Text of more than one character, characters typed with Ctrl or Alt held, and characters the
    // engine refuses all fall through to QDialog's own handling.
    if (text.size() == 1 && (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0
        && m_engine.KeyPress(text.at(0))) {
        afterInput();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TCalculator::HomeKeyDown()
{
    // Moves the dialog to the top-left of its current screen's available area; without a screen it
    // stays where it is.
    if (const QScreen *current = screen())
        move(current->availableGeometry().topLeft());
}

} // namespace kovrin
