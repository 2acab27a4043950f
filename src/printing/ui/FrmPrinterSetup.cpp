/*
 * A modal dialog for the horizontal and vertical print offsets of each form in kForms, one row per
 * form. The constructor builds the grid of edits, stored in m_edits as pairs per row (horizontal,
 * then vertical), and FormShow fills them from the settings. done writes all rows back only when
 * the dialog is accepted. The calibration button prints the form of the row last edited or
 * focused, using the values in the edits even before they are saved.
 */
#include "printing/ui/FrmPrinterSetup.h"

#include "controls/ui/DollarEdit.h"
#include "controls/ui/EnterAsTab.h"
#include "forms/FormType.h"
#include "helpers/RunCommand.h"
#include "printing/PrePrintedRun.h"
#include "printing/ui/FrmPrinterSetupDlg.h"
#include "printing/ui/PrintOutput.h"
#include "storage/Settings.h"
#include "ui/DialogRunner.h"
#include "ui/HelpButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovrin {

namespace {

constexpr int kHelpTopic = 19;

// The label of a form's row: "F1099NEC" reads "Form 1099-NEC".
QString rowLabel(const char *form)
{
    // The leading "F" is dropped and a name longer than four characters is split after four:
    // "F1099NEC" gives "Form 1099-NEC", "F1096" gives "Form 1096".
    const QString name = QString::fromLatin1(form + 1);
    if (name.size() <= 4)
        return QStringLiteral("Form ") + name;
    return QStringLiteral("Form ") + name.left(4) + u'-' + name.mid(4);
}

// The form of a row: nothing for the 1096.
std::optional<FormType> formOfRow(int row)
{
    // Row 0 is the 1096; row n maps to FormType value n - 1, so kForms from index 1 must follow
    // FormType's order: row 2, "F1099DIV", gives FormType value 1.
    if (row == 0)
        return std::nullopt;
    return static_cast<FormType>(row - 1);
}

} // namespace

const std::array<const char *, 8> TFrmPrinterSetup::kForms = {"F1096",     "F1098",    "F1099DIV", "F1099INT",
                                                              "F1099MISC", "F1099NEC", "F1099R",   "F1099S"};

TFrmPrinterSetup::TFrmPrinterSetup(Settings &settings, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("FrmPrinterSetup"));
    setWindowTitle(QStringLiteral("Printer Offsets Setup"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Horizontal offset"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Vertical offset"), this), 0, 2);
    for (std::size_t row = 0; row < kForms.size(); ++row) {
        grid->addWidget(new QLabel(rowLabel(kForms[row]), this), int(row) + 1, 0);
        // Column 0 holds the horizontal offset ("HO"), column 1 the vertical ("VO"), giving names
        // such as "F1099RHO"; the edit goes to index row * 2 + column, so row 3's vertical edit is
        // at 7.
        for (const int column : {0, 1}) {
            auto *edit = new TDollarEdit(this);
            edit->setObjectName(QString::fromLatin1(kForms[row]) + QLatin1String(column == 0 ? "HO" : "VO"));
            edit->SetDollarDigits(2);
            edit->SetCentDigits(4);
            // Negative values are allowed through the minus key, with four decimals and at most
            // 1.9999 either way the edit permits.
            edit->SetMaxValue(1.9999);
            edit->SetMinusKey(true);
            edit->SetCurrency(false);
            edit->setAlignment(Qt::AlignRight);
            // m_lastRow is the row BtnCalibrateClick prints.
            connect(edit, &TDollarEdit::editingFinished, this, [this, row] { m_lastRow = int(row); });
            m_edits[row * 2 + std::size_t(column)] = edit;
            grid->addWidget(edit, int(row) + 1, column + 1);
        }
    }

    BtnOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnSetup = new QPushButton(QStringLiteral("&Setup"), this);
    BtnSetup->setObjectName(QStringLiteral("BtnSetup"));
    BtnCalibrate = new QPushButton(QStringLiteral("Calibration &Page"), this);
    BtnCalibrate->setObjectName(QStringLiteral("BtnCalibrate"));
    BtnCalibrate->setToolTip(QStringLiteral("Print the form of the row last edited on plain paper, to hold against a "
                                            "red form"));
    QPushButton *help = MakeHelpButton(*this, kHelpTopic);
    help->setToolTip(QStringLiteral("Help with this form"));
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnSetup, &QPushButton::clicked, this,
            [this] { RunCommand([this] { ShowPrinterSetupDlg(m_settings, this); }); });
    connect(BtnCalibrate, &QPushButton::clicked, this, [this] { RunCommand([this] { BtnCalibrateClick(); }); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(BtnSetup);
    buttons->addStretch();
    buttons->addWidget(help);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(grid);
    layout->addWidget(BtnCalibrate);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Enter moves to the next field.
    auto *enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetEnterAsTabKey(true);
    InstallHelpKey(*this, kHelpTopic);
    // The edits are filled only once every one of them exists.
    FormShow();
}

TDollarEdit *TFrmPrinterSetup::Offset(const QString &name) const
{
    // A linear search by object name such as "F1098VO"; an unknown name gives nullptr.
    for (TDollarEdit *edit : m_edits) {
        if (edit->objectName() == name)
            return edit;
    }
    return nullptr;
}

void TFrmPrinterSetup::FormShow()
{
    for (std::size_t row = 0; row < kForms.size(); ++row) {
        // A form with no saved offsets shows a default-constructed PrintOffsets.
        const PrintOffsets offsets = m_settings.FormOffsets(QString::fromLatin1(kForms[row])).value_or(PrintOffsets{});
        m_edits[row * 2]->SetValue(offsets.horizontal);
        m_edits[row * 2 + 1]->SetValue(offsets.vertical);
    }
}

// Every way out but Cancel keeps the offsets.
void TFrmPrinterSetup::done(int result)
{
    // Every row is saved on acceptance, changed or not; rejection saves nothing.
    if (result == QDialog::Accepted) {
        for (std::size_t row = 0; row < kForms.size(); ++row)
            m_settings.SetFormOffsets(QString::fromLatin1(kForms[row]),
                                      PrintOffsets{m_edits[row * 2]->Value(), m_edits[row * 2 + 1]->Value()});
    }
    QDialog::done(result);
}

// Escape does not close the window: only its buttons do.
void TFrmPrinterSetup::keyPressEvent(QKeyEvent *event)
{
    // Accepting the key stops QDialog's handler, which would reject the dialog on Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmPrinterSetup::BtnCalibrateClick()
{
    // An edit that still has focus decides the row even if it has not yet finished editing; its
    // index halved gives the row, so index 7 is row 3.
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        if (m_edits[i]->hasFocus())
            m_lastRow = int(i / 2);
    }
    const auto row = std::size_t(m_lastRow);
    // The values come straight from the edits, so the calibration page shows offsets not yet
    // saved.
    const PrintOffsets offsets{m_edits[row * 2]->Value(), m_edits[row * 2 + 1]->Value()};
    const std::optional<FormType> form = formOfRow(m_lastRow);
    PrintCalibrationPage(rowLabel(kForms[row]), [form, offsets](ReportCanvas &canvas) {
        DrawCalibrationPage(canvas, form, offsets);
        return 1;
    });
}

void ShowPrinterOffsets(Settings &settings, QWidget *parent)
{
    // The dialog lives on the stack and is run modally, so its changes are in the settings by the
    // time this returns.
    TFrmPrinterSetup window(settings, parent);
    DialogRunner::Exec(window);
}

} // namespace kovrin
