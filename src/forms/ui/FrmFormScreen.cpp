#include "forms/ui/FrmFormScreen.h"

#include "controls/ui/EnterAsTab.h"
#include "forms/FormLabels.h"
#include "forms/ui/FormPaper.h"
#include "forms/ui/Frm1099R.h"
#include "helpers/AppException.h"
#include "helpers/AppInfo.h"
#include "helpers/Interaction.h"
#include "helpers/RunCommand.h"
#include "helpers/UserInterface.h"
#include "printing/GeneratedForms.h"
#include "printing/PrePrintedRun.h"
#include "printing/PrintRuns.h"
#include "printing/ReportProject.h"
#include "printing/ui/PrintOutput.h"
#include "storage/FrmDataModule.h"
#include "storage/Settings.h"
#include "storage/ui/FrmRecList.h"
#include "storage/ui/RSNavigator.h"
#include "ui/DialogRunner.h"
#include "ui/HelpButton.h"
#include "ui/ToolIcons.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace kovrin {

using namespace Qt::Literals::StringLiterals;

const QColor TFrmFormScreen::kHighlight(0, 255, 255);

namespace {

constexpr int kBorder = 8;
constexpr int kButtonHeight = 25;
constexpr int kButtonWidth = 75;
constexpr int kNavigatorWidth = 110;

// The largest size, from the window's 8 points down, at which a wrapped label's text fits its
// box: the faces that stand in for Tahoma on other systems are wider.
void fitWrapped(QLabel &label, QFont font)
{
    const QRect inside = label.contentsRect();
    for (double points = font.pointSizeF(); points > 4; points -= 0.5) {
        font.setPointSizeF(points);
        const QRect needed = QFontMetrics(font).boundingRect(inside, Qt::TextWordWrap, label.text());
        if (needed.width() <= inside.width() && needed.height() <= inside.height())
            break;
    }
    label.setFont(font);
}

// How a label or control of the form looks over its box.
void dress(QWidget &widget, const ControlBinding &row, TextAlign align)
{
    if (auto *label = qobject_cast<QLabel *>(&widget)) {
        label->setAlignment(AlignmentOf(align));
        QFont font(QStringLiteral("Tahoma"), 8);
        switch (row.kind) {
        case ControlKind::Label:
            font.setBold(true);
            break;
        case ControlKind::Caption:
            if (row.control == "LblCalendarYear"_L1) {
                font = QFont(QStringLiteral("Arial"), 10, QFont::Bold);
                label->setAlignment(Qt::AlignCenter);
                label->setAutoFillBackground(true);
            } else {
                // The 1099-R's box 7 hint: yellow, framed, shown while box 7 has the focus.
                label->setWordWrap(true);
                label->setFrameShape(QFrame::Box);
                label->setAutoFillBackground(true);
                QPalette yellow = label->palette();
                yellow.setColor(QPalette::Window, Qt::yellow);
                label->setPalette(yellow);
                label->hide();
                fitWrapped(*label, font);
                return;
            }
            break;
        default:
            break;
        }
        label->setFont(font);
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(&widget)) {
        edit->setFrame(false);
        edit->setAlignment(AlignmentOf(align));
    }
    // The CORRECTED mark is ticked with the mouse; Tab passes it by.
    if (row.control == "Corrected"_L1)
        widget.setFocusPolicy(Qt::ClickFocus);
}

} // namespace

TFrmFormScreen::TFrmFormScreen(TFrmDataModule &data, Settings &settings, const AppFolders &folders,
                               const ReportDefinition &report, FormType type, QWidget *parent)
    : StoringDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_data(data)
    , m_settings(settings)
    , m_folders(folders)
    , m_screen(FormScreenOf(type))
    , m_report(report)
    // The labels and controls lie on the picture, which is made first to be their parent.
    , m_controls(*(Picture = new QLabel(this)), m_screen.binding.controls, PayeeFields())
{
    setObjectName(QLatin1String(m_screen.binding.report));
    setWindowTitle(QString(m_screen.caption));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    Picture->setObjectName(QStringLiteral("Picture"));
    Picture->move(kBorder, kBorder);
    LayOnPaper(*static_cast<QLabel *>(Picture), report, m_controls);
    for (const BoundControls::Bound &bound : m_controls.All()) {
        const ReportBox *box = report.box(QString(bound.row->box));
        dress(*bound.widget, *bound.row, box ? box->align : TextAlign::Left);
    }

    RSNavigator = new TRSNavigator(this);
    RSNavigator->SetVisibleButtons(nbFirst | nbNext | nbPrior | nbLast | nbList);
    RSNavigator->SetBtnFirstHint(QStringLiteral("First Payee (Alt + F)"));
    RSNavigator->SetBtnNextHint(QStringLiteral("Next Payee (Alt + N)"));
    RSNavigator->SetBtnPriorHint(QStringLiteral("Prior Payee (Alt + P)"));
    RSNavigator->SetBtnLastHint(QStringLiteral("Last Payee (Alt + L)"));
    RSNavigator->SetBtnListHint(QStringLiteral("List Payee (Alt + I)"));
    RSNavigator->OnBeforeAction = [this](TRSNavigator &) { RSNavigatorBeforeAction(); };
    RSNavigator->OnAfterAction = [this](TRSNavigator &) { RSNavigatorAfterAction(); };
    RSNavigator->OnBtnListClick = [this](TRSNavigator &) { ShowPayeeList(m_data, this); };

    BtnPrint = new QPushButton(QStringLiteral("P&rint"), this);
    BtnPrint->setObjectName(QStringLiteral("BtnPrint"));
    BtnClose = new QPushButton(QStringLiteral("&Close"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    // The Help button opens the form's IRS instructions; F1 the program's help.
    BtnHelp = new QPushButton(this);
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    BtnHelp->setIcon(ToolIcon(ToolGlyph::Help));
    BtnHelp->setToolTip(QStringLiteral("Help with this form"));
    InstallHelpKey(*this, m_screen.helpTopic);
    LblBrowseOnly = new QLabel(QStringLiteral("Browse only: another copy of Kovrin 2022 has this file open. Nothing "
                                              "typed here is kept."),
                               this);
    LblBrowseOnly->setObjectName(QStringLiteral("LblBrowseOnly"));
    LblBrowseOnly->setWordWrap(true);
    LblBrowseOnly->hide();
    for (QPushButton *button : {BtnPrint, BtnClose, BtnHelp})
        button->setAutoDefault(false);
    connect(BtnPrint, &QPushButton::clicked, this, [this] { RunCommand([this] { BtnPrintClick(); }); });
    connect(BtnClose, &QPushButton::clicked, this, [this] { close(); });
    connect(BtnHelp, &QPushButton::clicked, this, [this] { BtnHelpClick(); });

    // Below the picture: the navigator, Print and Close at the left, Help at the right edge.
    const int barTop = kBorder + Picture->height() + kBorder;
    const int clientWidth = Picture->width() + 2 * kBorder;
    RSNavigator->setGeometry(kBorder, barTop, kNavigatorWidth, kButtonHeight);
    BtnPrint->setGeometry(kBorder + kNavigatorWidth + 16, barTop, kButtonWidth, kButtonHeight);
    BtnClose->setGeometry(BtnPrint->geometry().right() + 9, barTop, kButtonWidth, kButtonHeight);
    LblBrowseOnly->setGeometry(BtnClose->geometry().right() + 16, barTop - 4,
                               clientWidth - BtnClose->geometry().right() - 16 - 2 * kBorder - kButtonHeight,
                               kButtonHeight + 8);
    BtnHelp->setGeometry(clientWidth - kBorder - kButtonHeight, barTop, kButtonHeight, kButtonHeight);
    const QSize client(clientWidth, barTop + kButtonHeight + kBorder);
    // The 1099-S window may be resized; the others keep their size.
    if (type == FormType::Form1099S) {
        resize(client);
        setMinimumSize(client);
    } else {
        setFixedSize(client);
    }

    // Enter moves to the next control; Escape closes through done(), which validates.
    auto *enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetEnterAsTabKey(true);
    enterAsTab->SetEscapeAsClose(true);

    // Key preview: the window sees every child's keys first.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    // The highlight follows the focus once the controls have seen it go and come (an amount edit
    // sets its own colour as it is entered and left).
    m_focusFollower = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (old && IsEntryControl(*old))
            FieldExit(*old);
        if (now && IsEntryControl(*now))
            FieldEnter(*now);
    });
}

// Before the controls go: hiding the window on its way out moves the focus once more.
TFrmFormScreen::~TFrmFormScreen()
{
    disconnect(m_focusFollower);
}

bool TFrmFormScreen::IsEntryControl(const QWidget &widget) const
{
    for (const BoundControls::Bound &bound : m_controls.All()) {
        if (bound.widget == &widget)
            return IsEntryKind(bound.row->kind);
    }
    return false;
}

bool TFrmFormScreen::BrowseOnly() const
{
    return m_data.RSPayee.BrowseOnly();
}

void TFrmFormScreen::showEvent(QShowEvent *event)
{
    // Spontaneous show events (the window coming back from being minimised) must not reload
    // over what the user typed.
    if (!event->spontaneous())
        FormShow();
    StoringDialog::showEvent(event);
}

void TFrmFormScreen::FormShow()
{
    m_data.RSPayee.GetRec();
    LoadPayee();
    LoadPayerLabels();
    RSNavigator->SetRecordSet(&m_data.RSPayee);
    LoadOffsets();
    // In a browse-only session nothing typed would be kept: the controls take no entries.
    const bool browseOnly = BrowseOnly();
    LblBrowseOnly->setVisible(browseOnly);
    for (const BoundControls::Bound &bound : m_controls.All()) {
        if (IsEntryKind(bound.row->kind))
            bound.widget->setEnabled(!browseOnly);
    }
    // The first box to fill: the first entry control after the CORRECTED mark.
    for (const BoundControls::Bound &bound : m_controls.All()) {
        if (IsEntryKind(bound.row->kind) && bound.widget->focusPolicy() & Qt::TabFocus) {
            bound.widget->setFocus();
            break;
        }
    }
}

void TFrmFormScreen::LoadPayee()
{
    m_controls.Load(m_data.WorkPayee.bytes());
    for (const BoundControls::Bound &bound : m_controls.All()) {
        const QLatin1String name = bound.row->control;
        if (bound.row->kind == ControlKind::Label && (name.startsWith("Payee"_L1) || name == "SSN_IDNum"_L1))
            static_cast<QLabel *>(bound.widget)
                ->setText(FormLabelText(*m_screen.type, name, m_data.WorkPayer, m_data.WorkPayee));
    }
}

void TFrmFormScreen::LoadPayerLabels()
{
    for (const BoundControls::Bound &bound : m_controls.All()) {
        const QLatin1String name = bound.row->control;
        const bool label = bound.row->kind == ControlKind::Label || bound.row->kind == ControlKind::StateLabel;
        if (label && !name.startsWith("Payee"_L1) && name != "SSN_IDNum"_L1)
            static_cast<QLabel *>(bound.widget)
                ->setText(FormLabelText(*m_screen.type, name, m_data.WorkPayer, m_data.WorkPayee));
    }
}

void TFrmFormScreen::LoadOffsets()
{
    if (const std::optional<PrintOffsets> offsets = m_settings.FormOffsets(QString(m_screen.offsetsKey)))
        m_data.Offsets[std::size_t(*m_screen.type)] = *offsets;
}

void TFrmFormScreen::SaveScreen()
{
    // A browse-only session writes nothing, so it has nothing to check either.
    if (BrowseOnly())
        return;
    m_controls.StoreChecked(
        m_data.WorkPayee,
        [this](const TPayeeRecord &stored) {
            return m_screen.Check({stored, m_data.WorkPayer});
        },
        [this] { m_data.PostPayee(); });
}

void TFrmFormScreen::FormClose()
{
    if (BrowseOnly() || !m_screen.storesBeforeCheckOnClose) {
        SaveScreen();
        return;
    }
    // The 1099-R stores what is on screen into the working payee before its rules run; a broken
    // rule still keeps the window open and posts nothing.
    m_controls.Store(m_data.WorkPayee.bytes());
    if (const std::optional<FieldFailure> failure = m_screen.Check({m_data.WorkPayee, m_data.WorkPayer}))
        m_controls.Refuse(*failure);
    m_data.PostPayee();
}

void TFrmFormScreen::RSNavigatorBeforeAction()
{
    SaveScreen();
}

void TFrmFormScreen::RSNavigatorAfterAction()
{
    LoadPayee();
}

void TFrmFormScreen::BtnHelpClick()
{
    const QString instructions = m_folders.ProgramFolder + QString(m_screen.instructionsFile);
    if (QFileInfo::exists(instructions))
        userInterface().openExternal(instructions);
    else
        ShowMessageBox(QString(kInstructionsMissing), kAppTitle, MsgFlags::Error);
}

void TFrmFormScreen::BtnPrintClick()
{
    SaveScreen();
    m_data.CurrentFormType = *m_screen.type;
    if (m_data.ComputeFormTotals() == 0)
        throw EPrintException(QString(m_screen.noFormsMessage));
    const FormType type = *m_screen.type;
    const QString name(m_screen.formName);
    PrintRequest request;
    request.generated = ReportRun{name,
                                  name + QStringLiteral(" Preview"),
                                  name,
                                  m_folders.ReportRecordingFile(),
                                  [this, type](ReportCanvas &canvas) {
                                      PayeeWalk walk(m_data);
                                      return DrawGeneratedForms(canvas, m_report, type, m_data.WorkPayer, walk.Source(),
                                                                m_data.MaskSSN);
                                  },
                                  {}};
    request.generated.recipientCopies = [this, type](const QString &folder, const OpenReportDocument &open) {
        PayeeWalk walk(m_data);
        return WriteRecipientCopies(m_report, type, m_data.WorkPayer, walk.Source(), m_data.MaskSSN, folder, open);
    };
    request.prePrinted = [this, type](ReportCanvas &canvas) {
        PayeeWalk walk(m_data);
        return DrawPrePrintedForms(canvas, type, m_data.WorkPayer, walk.Source(),
                                   m_data.Offsets[static_cast<std::size_t>(type)]);
    };
    ChoosePrintOutput(request, m_data.MaskSSN, this);
}

void TFrmFormScreen::FieldEnter(QWidget &control)
{
    m_oldPalette = control.palette();
    QPalette highlighted = m_oldPalette;
    highlighted.setColor(QPalette::Base, kHighlight);
    control.setPalette(highlighted);
}

void TFrmFormScreen::FieldExit(QWidget &control)
{
    control.setPalette(m_oldPalette);
}

bool TFrmFormScreen::HandlePreviewKey(const QKeyEvent &key)
{
    if (RSNavigator->KeyDownHandler(key.key(), key.modifiers()))
        return true;
    // Alt with a letter never types into a box, as on Windows.
    const Qt::KeyboardModifiers held = key.modifiers();
    return held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier) && !key.text().isEmpty()
        && key.text().front().isPrint();
}

bool TFrmFormScreen::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && isAncestorOf(widget) && event->type() == QEvent::KeyPress
        && HandlePreviewKey(*static_cast<QKeyEvent *>(event)))
        return true;
    return StoringDialog::eventFilter(watched, event);
}

void TFrmFormScreen::keyPressEvent(QKeyEvent *event)
{
    if (HandlePreviewKey(*event))
        return;
    StoringDialog::keyPressEvent(event);
}

void ShowFormScreen(TFrmDataModule &data, Settings &settings, const AppFolders &folders, const ReportDefinition &report,
                    FormType type, QWidget *parent)
{
    if (type == FormType::Form1099R) {
        TFrm1099R screen(data, settings, folders, report, parent);
        DialogRunner::Exec(screen);
    } else {
        TFrmFormScreen screen(data, settings, folders, report, type, parent);
        DialogRunner::Exec(screen);
    }
}

} // namespace kovrin
