/*
 * Builds the Form 1096 window: the form's picture drawn from `report`, with the payer labels,
 * figure labels and seven type cells bound over it, and Print, Close and Help below. A show that
 * is not spontaneous fills the filer labels from `WorkPayer`, zeroes the figures, loads the 1096's
 * stored print offsets and focuses the first type cell. Each cell change clears the other cells,
 * points `CurrentFormType` at the cell left set and has the data module compute that type's
 * totals. Print refuses when no cell is set or the shown count is 0; otherwise it hands both
 * one-page drawings to the output chooser.
 */
#include "forms/ui/Frm1096.h"

#include "controls/ui/CheckBoxEdit.h"
#include "controls/ui/EnterAsTab.h"
#include "forms/FormLabels.h"
#include "forms/FormScreen.h"
#include "forms/ui/FormPaper.h"
#include "forms/ui/FrmFormScreen.h"
#include "helpers/AppException.h"
#include "helpers/AppInfo.h"
#include "helpers/Interaction.h"
#include "helpers/NumberHelpers.h"
#include "helpers/RunCommand.h"
#include "helpers/UserInterface.h"
#include "printing/GeneratedForms.h"
#include "printing/PrePrintedRun.h"
#include "printing/PrintRuns.h"
#include "printing/ReportProject.h"
#include "printing/ui/PrintOutput.h"
#include "storage/FrmDataModule.h"
#include "storage/Settings.h"
#include "ui/DialogRunner.h"
#include "ui/HelpButton.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace kovrin {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kBorder = 8;
constexpr int kButtonHeight = 25;
constexpr int kButtonWidth = 75;
constexpr int kHelpTopic = 12;
// Index of the 1096's slot in `m_data.Offsets`. Each payee form uses its `FormType` value as its
// index, so this slot must stay at `kFormTypeCount`.
constexpr std::size_t k1096Offsets = kFormTypeCount; // after the seven payee forms
// Indexed by form type: `TypeCell(n)` takes entry n, so this order must match the `FormType`
// order.
constexpr const char *kTypeCells[kFormTypeCount] = {"CB1098",    "CB1099DIV", "CB1099INT", "CB1099MISC",
                                                    "CB1099NEC", "CB1099R",   "CB1099S"};
// Each name must be a label bound on this screen, because `FormShow` sets its text through
// `Label`.
constexpr const char *kFilerLabels[] = {"PayerName", "TradeName", "Address1", "Address2", "CityStZip", "Contact",
                                        "PhoneNum",  "Email",     "FaxNum",   "EmpIDNum", "SocSecNum"};

} // namespace

TFrm1096::TFrm1096(TFrmDataModule &data, Settings &settings, const ReportDefinition &report, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_data(data)
    , m_settings(settings)
    , m_report(report)
    // The labels and cells lie on the picture, which is made first to be their parent.
    , m_controls(*(Picture = new QLabel(this)), Form1096Screen().binding.controls, PayerFields())
{
    setObjectName(QStringLiteral("Form1096"));
    setWindowTitle(QString(Form1096Screen().caption));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    Picture->setObjectName(QStringLiteral("Picture"));
    Picture->move(kBorder, kBorder);
    // `LayOnPaper` needs the controls already bound, which the initialiser list did, so it can
    // move each one onto its box.
    LayOnPaper(*static_cast<QLabel *>(Picture), report, m_controls);
    for (const BoundControls::Bound &bound : m_controls.All()) {
        if (auto *label = qobject_cast<QLabel *>(bound.widget)) {
            // A label whose box the report lacks is left-aligned.
            const ReportBox *box = report.box(QString(bound.row->box));
            label->setAlignment(AlignmentOf(box ? box->align : TextAlign::Left));
            label->setFont(QFont(QStringLiteral("Tahoma"), 8, QFont::Bold));
        }
    }
    // Every type cell sends its changes to `CheckBoxEditChange` and its focus events to
    // `eventFilter`, which recolours it.
    for (int type = 0; type < kFormTypeCount; ++type) {
        TCheckBoxEdit *cell = TypeCell(type);
        cell->setCursor(Qt::PointingHandCursor);
        connect(cell, &TCheckBoxEdit::checkedChanged, this, [this, cell] { CheckBoxEditChange(*cell); });
        cell->installEventFilter(this);
    }

    BtnPrint = new QPushButton(QStringLiteral("&Print"), this);
    BtnPrint->setObjectName(QStringLiteral("BtnPrint"));
    BtnClose = new QPushButton(QStringLiteral("&Close"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnHelp = MakeHelpButton(*this, kHelpTopic);
    for (QPushButton *button : {BtnPrint, BtnClose})
        button->setAutoDefault(false);
    connect(BtnPrint, &QPushButton::clicked, this, [this] { RunCommand([this] { BtnPrintClick(); }); });
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::accept);

    // The bar lies one border below the picture. The client is as wide as the picture plus a
    // border on each side, e.g. 800 → 816, which puts the square Help button at x 816 − 8 − 25 =
    // 783.
    const int barTop = kBorder + Picture->height() + kBorder;
    const int clientWidth = Picture->width() + 2 * kBorder;
    BtnPrint->setGeometry(kBorder, barTop, kButtonWidth, kButtonHeight);
    // `right()` is the last pixel of Print (8 + 75 − 1 = 82), so Close starts at x 91.
    BtnClose->setGeometry(BtnPrint->geometry().right() + 9, barTop, kButtonWidth, kButtonHeight);
    BtnHelp->setGeometry(clientWidth - kBorder - kButtonHeight, barTop, kButtonHeight, kButtonHeight);
    setFixedSize(clientWidth, barTop + kButtonHeight + kBorder);

    // Enter moves to the next cell; Escape closes.
    auto *enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetEnterAsTabKey(true);
    enterAsTab->SetEscapeAsClose(true);
}

TCheckBoxEdit *TFrm1096::TypeCell(int formType) const
{
    return m_controls.Control<TCheckBoxEdit>(QLatin1String(kTypeCells[formType]));
}

QLabel *TFrm1096::Label(const char *name) const
{
    return m_controls.Control<QLabel>(QLatin1String(name));
}

void TFrm1096::showEvent(QShowEvent *event)
{
    // A window coming back from being minimised keeps its set cell and its figures.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFrm1096::FormShow()
{
    // Print refuses until a cell change finds a set cell.
    m_nothingSelected = true;
    for (const char *name : kFilerLabels)
        Label(name)->setText(Form1096LabelText(QLatin1String(name), m_data.WorkPayer));
    ShowFigures(0, 0, 0);
    // Only offsets that are stored in the settings replace the 1096 slot; otherwise the slot keeps
    // its value.
    if (const std::optional<PrintOffsets> offsets = m_settings.FormOffsets(QString(Form1096Screen().offsetsKey)))
        m_data.Offsets[k1096Offsets] = *offsets;
    TypeCell(0)->setFocus();
}

void TFrm1096::ShowFigures(int count, double withheld, double total)
{
    // `BtnPrintClick` reads this label's text back, so the count shown is also the print check.
    Label("TotalForms")->setText(QString::number(count));
    Label("FITW")->setText(FormatAmount(withheld));
    Label("Total")->setText(FormatAmount(total));
}

void TFrm1096::CheckBoxEditChange(TCheckBoxEdit &changed)
{
    // The cells act as one group in which at most one is set and a set cell can be cleared.
    if (m_changing)
        return;
    m_changing = true;
    // The new state is read before the loop clears every cell, the changed one included. Then it
    // is given back to that cell alone.
    const bool set = changed.Checked();
    for (int type = 0; type < kFormTypeCount; ++type)
        TypeCell(type)->SetChecked(false);
    changed.SetChecked(set);
    m_changing = false;

    // After the reset at most one cell is set, and it chooses `CurrentFormType`. With none set,
    // `CurrentFormType` keeps its earlier value and the figures go to zero.
    m_nothingSelected = true;
    for (int type = 0; type < kFormTypeCount; ++type) {
        if (TypeCell(type)->Checked()) {
            m_nothingSelected = false;
            m_data.CurrentFormType = FormType(type);
            break;
        }
    }
    // The figures show only when the type has forms: a withholding alone shows nothing.
    if (m_nothingSelected || m_data.ComputeFormTotals() <= 0)
        ShowFigures(0, 0, 0);
    else
        ShowFigures(m_data.FormCount, m_data.FormTotalWithheld, m_data.FormTotalAmount);
}

void TFrm1096::BtnPrintClick()
{
    if (m_nothingSelected) {
        TypeCell(0)->setFocus();
        throw EPrintException(QStringLiteral("No forms have been selected for printing"));
    }
    // A count of 0 (from the type's totals or from the reset) stops the run with the screen's own
    // message.
    if (TextToInt(Label("TotalForms")->text()) == 0)
        throw EPrintException(QString(Form1096Screen().noFormsMessage));
    // The transmittal is one page, recorded in memory.
    const QString name(Form1096Screen().formName);
    // Both drawings compute the transmittal figures when they draw, dated today, and each reports
    // one page. The generated run is given no recording file.
    PrintRequest request;
    request.generated = ReportRun{name,
                                  name + QStringLiteral(" Preview"),
                                  name,
                                  {},
                                  [this](ReportCanvas &canvas) {
                                      DrawGenerated1096(canvas, m_report, m_data.WorkPayer,
                                                        TransmittalFiguresOf(m_data, QDate::currentDate()));
                                      return 1;
                                  },
                                  {}};
    // The pre-printed form is shifted by the 1096's offsets as loaded by `FormShow`.
    request.prePrinted = [this](ReportCanvas &canvas) {
        DrawPrePrinted1096(canvas, m_data.WorkPayer, TransmittalFiguresOf(m_data, QDate::currentDate()),
                           m_data.Offsets[k1096Offsets]);
        return 1;
    };
    ChoosePrintOutput(request, m_data.MaskSSN, this);
}

// Entering a cell paints it aqua; leaving it lets the form's square show through again.
bool TFrm1096::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (auto *cell = qobject_cast<TCheckBoxEdit *>(watched)) {
            QPalette colours = cell->palette();
            // Only the Base colour changes, so any other colours set on the cell stay.
            colours.setColor(QPalette::Base,
                             event->type() == QEvent::FocusIn ? TFrmFormScreen::kHighlight
                                                              : QColor(kCheckCellBackground));
            cell->setPalette(colours);
        }
    }
    // The event is never consumed, so the cell still handles its own focus.
    return QDialog::eventFilter(watched, event);
}

void ShowForm1096(TFrmDataModule &data, Settings &settings, const ReportDefinition &report, QWidget *parent)
{
    // The window lives on the stack for the modal run and goes when it ends.
    TFrm1096 window(data, settings, report, parent);
    DialogRunner::Exec(window);
}

} // namespace kovrin
