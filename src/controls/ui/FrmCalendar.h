#pragma once

#include <QDialog>

class QCalendarWidget;
class QLabel;
class QPushButton;
class QToolButton;

namespace kovrin {

// The small modal month calendar of the date edit ("CALENDAR"). The user picks a day and pastes
// it into the field by double-clicking it or with "Paste &Date" (Enter); "Cancel" or Escape
// closes it without pasting. Page Up/Down (or Alt+P/Alt+N, as the month buttons' hints say) move
// a month, Alt+Page Up/Down to January 1 of the year before/after. Dates are month/day/year and
// the names English, whatever the locale.
class TFrmCalendar final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmCalendar)

public:
    explicit TFrmCalendar(QWidget *parent = nullptr);

    // Selects the date of `text` when it is a valid date; otherwise the grid stays on its date
    // (today for a new window).
    void PutDate(const QString &text);
    // The selected date as "mm/dd/yyyy".
    QString GetDate() const;
    // The title for the month shown, for example "January, 2023".
    QString GetMonthYear() const;

    // The user chose to paste the selected date.
    bool Paste() const { return m_paste; }
    void SetPaste(bool value) { m_paste = value; }

protected:
    void showEvent(QShowEvent *event) override;
    // The window sees the keys before its controls, for the page keys.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BtnPriorClick();
    void BtnNextClick();
    void BtnPasteDateClick();
    void CalendarDblClick();
    void UpdateTitle();
    // Moves the selected date by calendar months, keeping the day or cutting it to the month end.
    void MoveMonths(int months);
    // Selects January 1 of the year `years` away.
    void MoveToNewYear(int years);

    QToolButton *m_btnPrior;
    QLabel *m_panel;
    QToolButton *m_btnNext;
    QCalendarWidget *m_calendar;
    QPushButton *m_btnPasteDate;
    QPushButton *m_btnCancel;
    bool m_paste = false;
};

} // namespace kovrin
