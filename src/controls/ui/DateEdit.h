#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>

namespace kovrin {

class TFrmCalendar;

// Shown (error icon) after the field's text when a complete date is not a real date.
inline const QString kNotValidDateSuffix = QStringLiteral(" is not a valid date.");

// The entry field for dates: always "mm/dd/yyyy" with the slashes in the text, blanks where no
// digit has been typed ("  /  /    " when empty), whatever the machine's locale. Single keys move
// the date (+ - T M H Y R W K, see DateShortcut) and "C" or a double-click opens the calendar.
// A complete text that is no real date is reported at once, and again when the user moves on,
// which brings the focus back until the date is valid or emptied.
//
// Text() is the field as the user sees it. QLineEdit::text() drops the blanks of the mask
// ("//" for an empty field) and is not the value of this control.
class TDateEdit final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDateEdit)
    Q_PROPERTY(QString Text READ Text WRITE SetText NOTIFY maskedTextChanged USER true)
    Q_PROPERTY(Qt::Alignment Alignment READ alignment WRITE setAlignment)

public:
    explicit TDateEdit(QWidget *parent = nullptr);

    // The masked text: the skeleton, a partly typed date or "mm/dd/yyyy".
    QString Text() const;
    void SetText(const QString &value);

    // The field's background (the palette's Base colour); form screens paint the focused field.
    QColor BackgroundColor() const;
    void SetBackgroundColor(const QColor &color);
    // The background saved when the field was entered, put back when the calendar closes.
    QColor DefaultColor() const { return m_defaultColor; }

    // Opens the calendar on the field's date, modally; a pasted date becomes the text.
    void OpenCalendar();
    // The calendar while it is open, else null (FCalendar).
    TFrmCalendar *Calendar() const { return m_calendar; }

    QSize sizeHint() const override;

Q_SIGNALS:
    // Text() changed, by typing or by the program.
    void maskedTextChanged(const QString &text);
    // The user moved into the field (OnEnter) or out of it (OnExit); windows coming and going
    // do not count. Both come before the field's own handling, so that a colour set on entering
    // is the one the field keeps as its default.
    void entered();
    void exited();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void EditChanged();

    QColor m_defaultColor;              // FDefaultColor
    TFrmCalendar *m_calendar = nullptr; // FCalendar; owned by OpenCalendar while it runs
    bool m_entered = false;             // between entered() and exited()
};

} // namespace kovrin
