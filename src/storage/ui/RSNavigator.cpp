/*
 * Implements a bar of tool buttons that moves through a record set: first, next, prior, last,
 * list, new and delete. Mouse clicks and Alt-key shortcuts both go through Click into perform.
 * That method lets OnBeforeAction veto, calls the matching record set operation (or OnBtnListClick
 * for the list), fires OnAfterAction and then refreshes which buttons are enabled. InitNavigator
 * derives the enabled state from the record set's position, count, limit and browse-only flag; the
 * visible-button flags only decide layout. Button index, action value and flag bit correspond one
 * to one through kButtonInfo and buttonOf.
 */
#include "storage/ui/RSNavigator.h"

#include "helpers/RunCommand.h"
#include "storage/RecordSet.h"
#include "ui/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QToolButton>

namespace kovrin {

namespace {

// name is the object name, hint the tooltip, and key the letter pressed with Alt.
struct ButtonInfo
{
    const char *name;
    const char *hint;
    Qt::Key key;
};

// In the order of the bar and of TButtonAction.
constexpr ButtonInfo kButtonInfo[TRSNavigator::kButtonCount] = {
    {"NavBtnFirst", "First Record", Qt::Key_F},   {"NavBtnNext", "Next Record", Qt::Key_N},
    {"NavBtnPrior", "Prior Record", Qt::Key_P},   {"NavBtnLast", "Last Record", Qt::Key_L},
    {"NavBtnList", "List Records", Qt::Key_I},    {"NavBtnNew", "New Record", Qt::Key_E},
    {"NavBtnDelete", "Delete Record", Qt::Key_D},
};

// Light on the tool bar's dark buttons: an enabled button must stand out from a disabled one,
// which is drawn grey and faint.
const QColor kGlyphInk(0xea, 0xf6, 0xf7);

// Fills a triangle with its tip at (tipX, 8) and a vertical base at baseX from y 3.5 to 12.5. A
// tip left of the base points left, as for Prior (4.5, 10.5); a tip right of it points right, as
// for Next (11.5, 5.5).
void triangle(QPainter &p, qreal tipX, qreal baseX)
{
    QPainterPath path;
    path.moveTo(tipX, 8);
    path.lineTo(baseX, 3.5);
    path.lineTo(baseX, 12.5);
    path.closeSubpath();
    p.drawPath(path);
}

// The glyph of a button, drawn on a 16-pixel grid.
QIcon navigatorGlyph(TButtonAction action)
{
    return PaintedIcon(16, [action](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGlyphInk);
        switch (action) {
        case baFirst:
            p.drawRect(QRectF(3.5, 3.5, 2, 9));
            triangle(p, 6, 12);
            break;
        case baPrior:
            triangle(p, 4.5, 10.5);
            break;
        case baNext:
            triangle(p, 11.5, 5.5);
            break;
        case baLast:
            triangle(p, 10, 4);
            p.drawRect(QRectF(10.5, 3.5, 2, 9));
            break;
        case baList:
            for (qreal y : {3.5, 7.0, 10.5}) {
                p.drawRect(QRectF(2.5, y, 2, 2));
                p.drawRect(QRectF(6, y, 7.5, 2));
            }
            break;
        case baNew:
            p.drawRect(QRectF(7, 3, 2, 10));
            p.drawRect(QRectF(3, 7, 10, 2));
            break;
        case baDelete:
            p.drawRect(QRectF(3, 7, 10, 2));
            break;
        }
    });
}

} // namespace

TRSNavigator::TRSNavigator(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RSNavigator"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // Every action gets a button, visible or not; layoutButtons applies visibility afterwards.
    for (int i = 0; i < kButtonCount; ++i) {
        const auto action = static_cast<TButtonAction>(i);
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1StringView(kButtonInfo[i].name));
        button->setToolTip(QLatin1StringView(kButtonInfo[i].hint));
        button->setIcon(navigatorGlyph(action));
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        // Speed buttons: the focus stays in the field being edited.
        button->setFocusPolicy(Qt::NoFocus);
        button->resize(kButtonSize, kButtonSize);
        connect(button, &QToolButton::clicked, this, [this, action] { Click(action); });
        m_buttons[i] = button;
    }
    resize(kButtonSize * kButtonCount, kButtonSize);
    layoutButtons();
    InitNavigator();
}

void TRSNavigator::SetRecordSet(TRecordSet *recordSet)
{
    m_recordSet = recordSet;
    InitNavigator();
}

void TRSNavigator::SetVisibleButtons(TNavBtns buttons)
{
    m_visibleButtons = buttons;
    // Changes only the layout; enabled states stay as InitNavigator last set them.
    layoutButtons();
}

void TRSNavigator::SetAutoPerform(bool value)
{
    m_autoPerform = value;
    InitNavigator();
}

QString TRSNavigator::Hint(TButtonAction action) const
{
    return m_buttons[action]->toolTip();
}

void TRSNavigator::SetHint(TButtonAction action, const QString &hint)
{
    m_buttons[action]->setToolTip(hint);
}

void TRSNavigator::InitNavigator()
{
    const bool usable = m_recordSet != nullptr && m_recordSet->Active() && m_autoPerform;
    if (!usable) {
        for (QToolButton *button : m_buttons)
            button->setEnabled(false);
        return;
    }
    // Position 0 (after RootRec) is neither first nor last, so all four move buttons are enabled
    // there. With 5 records and record 5 current, Next and Last are disabled; with record 1
    // current, First and Prior are.
    const bool atFirst = m_recordSet->CurrentRecord() == m_recordSet->FirstRecord();
    const bool atLast = m_recordSet->CurrentRecord() == m_recordSet->LastRecord();
    const int count = m_recordSet->RecordCount();
    const bool canList = count > 1;
    const bool writable = !m_recordSet->BrowseOnly();
    m_buttons[baFirst]->setEnabled(!atFirst);
    m_buttons[baPrior]->setEnabled(!atFirst);
    m_buttons[baNext]->setEnabled(!atLast);
    m_buttons[baLast]->setEnabled(!atLast);
    m_buttons[baList]->setEnabled(canList);
    // New needs room below MaxRec and a writable file. Delete needs at least two records, so the
    // only remaining record cannot be deleted from here.
    m_buttons[baNew]->setEnabled(count < m_recordSet->MaxRec() && writable);
    m_buttons[baDelete]->setEnabled(canList && writable);
}

bool TRSNavigator::KeyDownHandler(int key, Qt::KeyboardModifiers shift)
{
    // Only Alt alone, or Alt with the keypad flag, qualifies. Alt with Shift or Ctrl, or no Alt at
    // all, returns false and leaves the key to others.
    if ((shift & ~Qt::KeypadModifier) != Qt::AltModifier)
        return false;
    for (int i = 0; i < kButtonCount; ++i) {
        if (kButtonInfo[i].key != key)
            continue;
        const auto action = static_cast<TButtonAction>(i);
        // The letter of a hidden or disabled button returns false, so the key is not consumed.
        if (!m_visibleButtons.testFlag(buttonOf(action)) || !m_buttons[i]->isEnabled())
            return false;
        Click(action);
        return true;
    }
    return false;
}

void TRSNavigator::Click(TButtonAction action)
{
    RunCommand([this, action] { perform(action); });
}

void TRSNavigator::perform(TButtonAction action)
{
    if (m_recordSet == nullptr || !m_recordSet->Active() || !m_autoPerform)
        return;
    m_action = action;
    // The flag is cleared before the handler so that a leftover veto cannot stop this action, and
    // cleared again after a veto. A vetoed action also skips the button refresh.
    m_cancelled = false;
    if (OnBeforeAction)
        OnBeforeAction(*this);
    if (m_cancelled) {
        m_cancelled = false;
        return;
    }
    switch (action) {
    case baFirst:
        m_recordSet->FirstRec();
        break;
    case baNext:
        m_recordSet->NextRec();
        break;
    case baPrior:
        m_recordSet->PriorRec();
        break;
    case baLast:
        m_recordSet->LastRec();
        break;
    case baList:
        // The list action does not touch the record set; OnBtnListClick does whatever listing is
        // wanted.
        if (OnBtnListClick)
            OnBtnListClick(*this);
        break;
    case baNew:
        m_recordSet->NewRec();
        break;
    case baDelete:
        m_recordSet->DeleteRec();
        break;
    }
    // The buttons follow the record set even when the screen's reload fails.
    struct Refresh
    {
        TRSNavigator *navigator;
        ~Refresh() { navigator->InitNavigator(); }
    } refresh{this};
    if (OnAfterAction)
        OnAfterAction(*this);
}

QSize TRSNavigator::sizeHint() const
{
    // At least one button wide, so a bar with every button hidden still has a non-empty size hint.
    return {kButtonSize * std::max(visibleCount(), 1), kButtonSize};
}

void TRSNavigator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
}

// n visible buttons make the bar 22 x n wide; each button takes its share of the width and the
// whole height, side by side in the order of the actions.
void TRSNavigator::layoutButtons()
{
    const int n = visibleCount();
    // With no visible button nothing changes, neither the width nor the buttons' visibility.
    if (n == 0)
        return;
    // The width is set only when a limit differs, so the resize this causes finds the limits equal
    // and does not set them again.
    if (minimumWidth() != kButtonSize * n || maximumWidth() != kButtonSize * n)
        setFixedWidth(kButtonSize * n);
    const int buttonWidth = width() / n;
    int x = 0;
    for (int i = 0; i < kButtonCount; ++i) {
        QToolButton *button = m_buttons[i];
        const bool visible = m_visibleButtons.testFlag(buttonOf(static_cast<TButtonAction>(i)));
        button->setVisible(visible);
        if (!visible)
            continue;
        button->setGeometry(x, 0, buttonWidth, height());
        x += buttonWidth;
    }
}

int TRSNavigator::visibleCount() const
{
    int n = 0;
    for (int i = 0; i < kButtonCount; ++i)
        n += m_visibleButtons.testFlag(buttonOf(static_cast<TButtonAction>(i))) ? 1 : 0;
    return n;
}

TNavBtn TRSNavigator::buttonOf(TButtonAction action)
{
    // Action number n maps to bit 1 << n, so action 4 is flag 16.
    return static_cast<TNavBtn>(1 << int(action));
}

} // namespace kovrin
