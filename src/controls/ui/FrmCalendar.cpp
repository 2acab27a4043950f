/*
 * Builds the fixed-size modal calendar dialog: a title row with the prior and next arrow buttons
 * around a label, a QCalendarWidget grid, and the Paste and Cancel buttons. The selected date is
 * the only date state. Every move of it, whether from PutDate, the buttons or keys caught by the
 * event filter, goes through setSelectedDate and then UpdateTitle, which writes the month and year
 * of the page shown into the label. Pasting or double-clicking sets m_paste before accepting, and
 * showEvent clears it on every show, so a caller reads Paste() only after the dialog closes. Dates
 * pass to and from the date helpers as text.
 */
#include "controls/ui/FrmCalendar.h"

#include "controls/DateShortcuts.h"
#include "helpers/AppException.h"
#include "helpers/DateHelpers.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace kovrin {

namespace {

// Indexed by month minus one; each title already ends in ", " so GetMonthYear only appends the
// year, for example month 3 of 2023 gives "March, 2023".
const std::array<QString, 12> kMonthTitles = {
    QStringLiteral("January, "), QStringLiteral("February, "), QStringLiteral("March, "),
    QStringLiteral("April, "),   QStringLiteral("May, "),      QStringLiteral("June, "),
    QStringLiteral("July, "),    QStringLiteral("August, "),   QStringLiteral("September, "),
    QStringLiteral("October, "), QStringLiteral("November, "), QStringLiteral("December, "),
};

// The window is fixed at this size by setFixedSize below, so the margins, the title row, the grid
// and the buttons must fit inside it.
constexpr int kClientWidth = 208;
constexpr int kClientHeight = 176;

} // namespace

TFrmCalendar::TFrmCalendar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_btnPrior(new QToolButton(this))
    , m_panel(new QLabel(this))
    , m_btnNext(new QToolButton(this))
    , m_calendar(new QCalendarWidget(this))
    , m_btnPasteDate(new QPushButton(QStringLiteral("Paste &Date"), this))
    , m_btnCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("FrmCalendar"));
    setWindowTitle(QStringLiteral("CALENDAR"));
    setModal(true);

    m_btnPrior->setObjectName(QStringLiteral("BtnPrior"));
    m_btnPrior->setArrowType(Qt::LeftArrow);
    m_btnPrior->setAutoRaise(true);
    m_btnPrior->setToolTip(QStringLiteral("Prior Month (Alt+P)"));
    m_btnPrior->setFocusPolicy(Qt::NoFocus);
    m_btnNext->setObjectName(QStringLiteral("BtnNext"));
    m_btnNext->setArrowType(Qt::RightArrow);
    m_btnNext->setAutoRaise(true);
    m_btnNext->setToolTip(QStringLiteral("Next Month (Alt+N)"));
    m_btnNext->setFocusPolicy(Qt::NoFocus);

    m_panel->setObjectName(QStringLiteral("Panel"));
    m_panel->setAlignment(Qt::AlignCenter);
    m_panel->setFrameShape(QFrame::Panel);
    m_panel->setFrameShadow(QFrame::Raised);
    QFont titleFont = m_panel->font();
    titleFont.setBold(true);
    m_panel->setFont(titleFont);

    // A plain grid: our own title and buttons replace the widget's navigation bar, weeks start
    // on Sunday, and typing digits does not open the widget's inline date editor.
    m_calendar->setObjectName(QStringLiteral("Calendar"));
    m_calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setNavigationBarVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    m_calendar->setGridVisible(true);
    m_calendar->setDateEditEnabled(false);
    // The same years 1 to 9999 that MoveToNewYear accepts and that the catch in MoveMonths covers,
    // so no way of moving leaves this range.
    m_calendar->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    // Six weeks and the day names fit the small window in a smaller type.
    QFont gridFont = m_calendar->font();
    // pointSizeF() is -1 for a font sized in pixels, which is then left alone; a point-sized font
    // shrinks by 2 points but not below 7, so 10 gives 8 and 8 gives 7.
    if (gridFont.pointSizeF() > 0) {
        gridFont.setPointSizeF(std::max(gridFont.pointSizeF() - 2.0, 7.0));
        m_calendar->setFont(gridFont);
    }

    m_btnPasteDate->setObjectName(QStringLiteral("BtnPasteDate"));
    // Cancel is not auto-default, so Enter still means Paste even while Cancel has the focus;
    // Escape rejects through QDialog.
    m_btnPasteDate->setDefault(true);
    m_btnCancel->setObjectName(QStringLiteral("BtnCancel"));
    m_btnCancel->setAutoDefault(false);

    auto *title = new QHBoxLayout;
    title->setSpacing(2);
    title->addWidget(m_btnPrior);
    title->addWidget(m_panel, 1);
    title->addWidget(m_btnNext);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(m_btnPasteDate);
    buttons->addWidget(m_btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(title);
    layout->addWidget(m_calendar, 1);
    layout->addLayout(buttons);
    setFixedSize(kClientWidth, kClientHeight);

    connect(m_btnPrior, &QToolButton::clicked, this, &TFrmCalendar::BtnPriorClick);
    connect(m_btnNext, &QToolButton::clicked, this, &TFrmCalendar::BtnNextClick);
    connect(m_btnPasteDate, &QPushButton::clicked, this, &TFrmCalendar::BtnPasteDateClick);
    // Rejecting leaves m_paste false, so the caller pastes nothing.
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Double-click on a day (and Enter inside the grid, which the grid takes for itself).
    connect(m_calendar, &QCalendarWidget::activated, this, &TFrmCalendar::CalendarDblClick);
    // Both signals are needed: the page can change without a new selection, and a new selection
    // can stay on the same page.
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &TFrmCalendar::UpdateTitle);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &TFrmCalendar::UpdateTitle);

    // Key preview: the grid would take Page Up/Down for itself, so the window looks first at
    // every key its controls get.
    installEventFilter(this);
    // Only widgets that exist at this point get the filter; a widget added later would let the
    // grid handle Page Up and Page Down itself.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    // The title for the grid's initial page, before any PutDate.
    UpdateTitle();
    m_calendar->setFocus();
}

void TFrmCalendar::PutDate(const QString &text)
{
    // Text that IsValidDate rejects changes nothing and raises nothing.
    if (!IsValidDate(text))
        return;
    int month = 0;
    int day = 0;
    int year = 0;
    SplitDate(text, month, day, year);
    // The title is refreshed explicitly because the selection signal does not fire when the date
    // was already selected.
    m_calendar->setSelectedDate(QDate(year, month, day));
    UpdateTitle();
}

QString TFrmCalendar::GetDate() const
{
    return DateToText(m_calendar->selectedDate());
}

QString TFrmCalendar::GetMonthYear() const
{
    const int month = m_calendar->monthShown();
    // monthShown() is 1 to 12, giving indexes 0 to 11; at() would throw on anything else.
    return kMonthTitles.at(static_cast<std::size_t>(month - 1)) + QString::number(m_calendar->yearShown());
}

void TFrmCalendar::showEvent(QShowEvent *event)
{
    // The title and m_paste are reset on every show, so a dialog reused after an earlier paste
    // starts unpasted. Only a show the program asks for is centred: with an available area of 1920
    // by 1040 at the origin the centre is (959, 519), and the window moves to (855, 431).
    QDialog::showEvent(event);
    UpdateTitle();
    m_paste = false;
    if (!event->spontaneous()) {
        if (const QScreen *shown = screen())
            move(shown->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
}

// Returning true swallows the key, so neither the focused control nor the grid sees it; every
// other key goes on to its target.
bool TFrmCalendar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool alt = key->modifiers().testFlag(Qt::AltModifier);
        if (key->key() == Qt::Key_PageUp) {
            alt ? MoveToNewYear(-1) : BtnPriorClick();
            return true;
        }
        if (key->key() == Qt::Key_PageDown) {
            alt ? MoveToNewYear(1) : BtnNextClick();
            return true;
        }
        // The keys the hints of the two month buttons promise.
        if (alt && key->key() == Qt::Key_P) {
            BtnPriorClick();
            return true;
        }
        if (alt && key->key() == Qt::Key_N) {
            BtnNextClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmCalendar::BtnPriorClick()
{
    MoveMonths(-1);
}

void TFrmCalendar::BtnNextClick()
{
    MoveMonths(1);
}

void TFrmCalendar::BtnPasteDateClick()
{
    m_paste = true;
    accept();
}

void TFrmCalendar::CalendarDblClick()
{
    m_paste = true;
    accept();
}

void TFrmCalendar::UpdateTitle()
{
    m_panel->setText(GetMonthYear());
}

// The date goes through text so that AddMonths decides how a day past the new month's end is
// handled; the title is refreshed even when the move fails.
void TFrmCalendar::MoveMonths(int months)
{
    const QDate selected = m_calendar->selectedDate();
    try {
        const QString moved = AddMonths(DateToText(selected), months);
        int month = 0;
        int day = 0;
        int year = 0;
        SplitDate(moved, month, day, year);
        m_calendar->setSelectedDate(QDate(year, month, day));
    } catch (const EConvertError &) {
        // Before year 1 or after 9999: the grid stays where it is.
    }
    UpdateTitle();
}

void TFrmCalendar::MoveToNewYear(int years)
{
    // QDate has no year 0, so going back from year 1 gives an invalid date; going forward from
    // 9999 gives 10000, which is valid but past the range. In both cases the selection stays where
    // it is, and otherwise the day always becomes January 1.
    const QDate newYear(m_calendar->selectedDate().year() + years, 1, 1);
    if (newYear.isValid() && newYear.year() >= 1 && newYear.year() <= 9999)
        m_calendar->setSelectedDate(newYear);
    UpdateTitle();
}

} // namespace kovrin
