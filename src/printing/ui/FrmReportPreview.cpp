/*
 * Shows a report recording one page at a time as an image rendered at the current zoom, in a modal
 * window. Every command is a QAction made by AddCommand, which puts it on the tool bar and mirrors
 * it in the context menu; keys either trigger those actions or scroll. ShowPage is the one path
 * that renders the page, updates the status bar and re-enables the commands, and GoToPage and
 * SetZoom clamp their input before calling it. Recording() picks an opened snapshot over the given
 * recording, and every command reads the report through it. The vertical scroll keys and the wheel
 * move within the page and cross to the neighbouring page at its ends.
 */
#include "printing/ui/FrmReportPreview.h"

#include "helpers/AppInfo.h"
#include "helpers/RunCommand.h"
#include "helpers/UserInterface.h"
#include "printing/ReportRecording.h"
#include "printing/render/ReportOutput.h"
#include "printing/ui/PrintOutput.h"
#include "ui/DialogRunner.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace kovrin {

namespace {

// Rendering dpi is 96 × zoom / 100, so the starting 85 % renders at 81.6 dpi.
constexpr int kScreenDpi = 96;        // the page at 100 % is the sheet at its size on a 96-dpi screen
// For example a 700-pixel-wide page gets a 17-pixel margin on each side.
constexpr double kPageMargin = 0.025; // grey around the page, of its width
// Zooming moves in steps of 10 from 85: 395 then 405 clamps to 400, and 15 then 5 clamps to 10.
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 400;

} // namespace

TFrmReportPreview::TFrmReportPreview(const ReportRecording &recording, const QString &title, PreviewOptions options,
                                     QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_given(recording)
    , m_options(std::move(options))
    , m_title(title)
{
    setObjectName(QStringLiteral("FrmReportPreview"));
    // An empty title falls back to "Report Preview".
    setWindowTitle(title.isEmpty() ? QStringLiteral("Report Preview") : title);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(880, 559);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(30);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Twelve buttons of 70 pixels and four separators fill the width: no handle, no margins.
    ToolBar1->setMovable(false);
    ToolBar1->setContentsMargins(0, 0, 0, 0);
    ToolBar1->layout()->setSpacing(0);
    // The menu must exist before the first AddCommand, which adds each command's item to it.
    PopupMenu = new QMenu(this);
    BtnOpen = AddCommand("BtnOpen", QStringLiteral("Open"), QStringLiteral("Open Saved Report (Ctrl+O)"),
                         &TFrmReportPreview::BtnOpenClick);
    BtnSave = AddCommand("BtnSave", QStringLiteral("Save"), QStringLiteral("Save Report (Ctrl+S)"),
                         &TFrmReportPreview::BtnSaveClick);
    BtnPrint = AddCommand("BtnPrint", QStringLiteral("Print"), QStringLiteral("Print Report (Ctrl+P)"),
                          &TFrmReportPreview::BtnPrintClick);
    ToolBar1->addSeparator();
    PopupMenu->addSeparator();
    BtnFirst = AddCommand("BtnFirst", QStringLiteral("First Page"), QStringLiteral("Go to First Page (Alt+F)"),
                          &TFrmReportPreview::BtnFirstClick);
    BtnPrior = AddCommand("BtnPrior", QStringLiteral("Prior Page"), QStringLiteral("Go to Prior Page (Alt+P)"),
                          &TFrmReportPreview::BtnPriorClick);
    BtnNext = AddCommand("BtnNext", QStringLiteral("Next Page"), QStringLiteral("Go to Next Page (Alt+N)"),
                         &TFrmReportPreview::BtnNextClick);
    BtnLast = AddCommand("BtnLast", QStringLiteral("Last Page"), QStringLiteral("Go to Last Page (Alt+L)"),
                         &TFrmReportPreview::BtnLastClick);
    ToolBar1->addSeparator();
    PopupMenu->addSeparator();
    BtnZoomIn = AddCommand("BtnZoomIn", QStringLiteral("Zoom In"), QStringLiteral("Zoom In (+)"),
                           &TFrmReportPreview::BtnZoomInClick);
    BtnZoomOut = AddCommand("BtnZoomOut", QStringLiteral("Zoom Out"), QStringLiteral("Zoom Out (-)"),
                            &TFrmReportPreview::BtnZoomOutClick);
    ToolBar1->addSeparator();
    PopupMenu->addSeparator();
    BtnExportPDF = AddCommand("BtnExportPDF", QStringLiteral("PDF Export"), QStringLiteral("Export to PDF (Ctrl+D)"),
                              &TFrmReportPreview::BtnExportPDFClick);
    BtnExportHTML = AddCommand("BtnExportHTML", QStringLiteral("HTML Export"),
                               QStringLiteral("Export to HTML (Ctrl+H)"), &TFrmReportPreview::BtnExportHTMLClick);
    ToolBar1->addSeparator();
    PopupMenu->addSeparator();
    BtnExit = AddCommand("BtnExit", QStringLiteral("Exit"), QStringLiteral("Exit Preview Screen (Alt+X)"),
                         &TFrmReportPreview::BtnExitClick);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setBackgroundRole(QPalette::Dark);
    ScrollBox1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Neither the scroll area nor the tool buttons take focus, so keys reach this window's
    // keyPressEvent.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    // Wheel events on the viewport are caught in eventFilter before the scroll area scrolls by
    // itself.
    ScrollBox1->viewport()->installEventFilter(this);
    m_pageImage = new QLabel;
    m_pageImage->setBackgroundRole(QPalette::Dark);
    // setWidget reparents the label to the scroll area, which then owns it.
    ScrollBox1->setWidget(m_pageImage);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(StatusBar);
    setFocusPolicy(Qt::StrongFocus);
    // Renders page 1 at once; it needs the actions and the status bar made above.
    ShowPage();
}

// Defined here, where ReportRecording is complete, because m_opened's unique_ptr must see the full
// type to delete it.
TFrmReportPreview::~TFrmReportPreview() = default;

QAction *TFrmReportPreview::AddCommand(const char *name, const QString &caption, const QString &hint,
                                       void (TFrmReportPreview::*command)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    // The member pointer is captured by value, so each action calls its own handler through
    // RunCommand.
    connect(action, &QAction::triggered, this,
            [this, command] { RunCommand([this, command] { (this->*command)(); }); });
    ToolBar1->addAction(action);
    if (QWidget *button = ToolBar1->widgetForAction(action)) {
        // Twelve buttons of 70 pixels; without focus they leave the keys with the window.
        button->setFixedSize(70, 22);
        button->setFocusPolicy(Qt::NoFocus);
    }
    // The context menu names each command by its hint, without the key.
    auto *item = PopupMenu->addAction(hint.left(hint.indexOf(QStringLiteral(" ("))));
    // "BtnOpen" gives "MnuOpen"; RefreshButtons maps the name back to find the action.
    item->setObjectName(QStringLiteral("Mnu") + QLatin1String(name).mid(3));
    // A menu item triggers its tool-bar action, so both run the same command.
    connect(item, &QAction::triggered, action, &QAction::trigger);
    return action;
}

const ReportRecording &TFrmReportPreview::Recording() const
{
    // m_opened is set only by OpenFile; until then the given recording is shown.
    return m_opened ? *m_opened : m_given;
}

int TFrmReportPreview::PageCount() const
{
    return Recording().PageCount();
}

void TFrmReportPreview::GoToPage(int page)
{
    // The upper bound is at least 1, so std::clamp's bounds stay ordered and a recording with no
    // pages stays on page 1.
    m_page = std::clamp(page, 1, std::max(PageCount(), 1));
    ShowPage();
}

void TFrmReportPreview::SetZoom(int percent)
{
    m_zoom = std::clamp(percent, kMinZoom, kMaxZoom);
    ShowPage();
}

void TFrmReportPreview::ShowPage()
{
    if (PageCount() > 0) {
        // Each call renders the page afresh; the image is not kept between zooms or pages.
        const double dpi = kScreenDpi * m_zoom / 100.0;
        const QImage page = ReportOutput::RenderPageImage(Recording(), m_page, dpi, m_options.overlay);
        m_pageImage->setPixmap(QPixmap::fromImage(page));
        m_pageImage->setMargin(int(page.width() * kPageMargin));
    } else {
        // With no pages the label is emptied and the status bar reads "Page 1 of 0".
        m_pageImage->clear();
    }
    // The label is resized to the new image and margin so the scroll bars match it.
    m_pageImage->adjustSize();
    StatusBar->showMessage(QStringLiteral(" Page %1 of %2").arg(m_page).arg(PageCount()));
    RefreshButtons();
}

void TFrmReportPreview::RefreshButtons()
{
    // On page 1 of 1, or with no pages, all four paging commands are disabled.
    BtnFirst->setEnabled(m_page > 1);
    BtnPrior->setEnabled(m_page > 1);
    BtnNext->setEnabled(m_page < PageCount());
    BtnLast->setEnabled(m_page < PageCount());
    BtnSave->setEnabled(m_options.allowSave);
    BtnPrint->setEnabled(m_options.allowPrint);
    BtnExportPDF->setEnabled(m_options.allowPrint);
    BtnExportHTML->setEnabled(m_options.allowPrint);
    // The context menu follows the buttons.
    const auto actions = PopupMenu->actions();
    for (QAction *item : actions) {
        if (auto *button = findChild<QAction *>(QStringLiteral("Btn") + item->objectName().mid(3)))
            item->setEnabled(button->isEnabled());
    }
}

void TFrmReportPreview::OpenFile(const QString &fileName)
{
    // A snapshot that cannot be read leaves the report shown as it was.
    auto opened = ReportRecording::Open(fileName);
    // Replaces any snapshot opened earlier; the given recording is kept as it is.
    m_opened = std::move(opened);
    // The new report may have fewer pages than the current page number.
    m_page = 1;
    setWindowTitle(kAppTitle + QStringLiteral(" - ") + QFileInfo(fileName).fileName());
    ShowPage();
}

void TFrmReportPreview::BtnOpenClick()
{
    if (const auto file = userInterface().askOpenFile({{}, QStringLiteral("*.ndr"), QStringLiteral("ndr")}))
        OpenFile(*file);
}

void TFrmReportPreview::BtnSaveClick()
{
    // The handler checks again because Ctrl+S triggers BtnSave without looking at whether it is
    // enabled.
    if (!m_options.allowSave)
        return;
    if (const auto file = userInterface().askSaveFile({{}, QStringLiteral("*.ndr"), QStringLiteral("ndr")}))
        Recording().Save(*file);
}

void TFrmReportPreview::BtnPrintClick()
{
    if (!m_options.allowPrint)
        return;
    // The output setup comes first; cancelling it prints nothing. A report opened from a snapshot
    // may have an empty m_title, so the window title is used.
    TFrmOutputSetup setup(m_title.isEmpty() ? windowTitle() : m_title, true, this);
    if (DialogRunner::Exec(setup) != QDialog::Accepted)
        return;
    // After OpenFile the window title names the application and the snapshot's file.
    const QString jobTitle = windowTitle();
    if (const auto printer = userInterface().ChoosePrinter(jobTitle))
        PrintReport(Recording(), *printer, jobTitle, setup.Copies->value());
}

void TFrmReportPreview::BtnExportPDFClick()
{
    if (!m_options.allowPrint)
        return;
    if (const auto file = userInterface().askSaveFile({{}, QStringLiteral("*.pdf"), QStringLiteral("pdf")}))
        ReportOutput::WritePdf(Recording(), *file, kAppTitle);
}

void TFrmReportPreview::BtnExportHTMLClick()
{
    if (!m_options.allowPrint)
        return;
    if (const auto file = userInterface().askSaveFile({{}, QStringLiteral("*.html"), QStringLiteral("html")}))
        ReportOutput::WriteHtml(Recording(), *file, kAppTitle);
}

void TFrmReportPreview::ScrollUp(int by, bool stepwise)
{
    QScrollBar *bar = ScrollBox1->verticalScrollBar();
    // At the top of a page other than the first, Up goes to the prior page and shows its bottom;
    // the page changes first so the maximum is the new page's.
    if (bar->value() == bar->minimum() && m_page > 1) {
        GoToPage(m_page - 1);
        bar->setValue(bar->maximum());
        return;
    }
    // For example at value 100 a screenful of 500 stops at 0; only the next press goes to the
    // prior page.
    bar->setValue(std::max(bar->minimum(), bar->value() - (stepwise ? bar->singleStep() : by)));
}

void TFrmReportPreview::ScrollDown(int by, bool stepwise)
{
    QScrollBar *bar = ScrollBox1->verticalScrollBar();
    if (stepwise) {
        // One step at most to the bottom; at the bottom the next page from its top.
        if (bar->value() == bar->maximum() && m_page < PageCount()) {
            GoToPage(m_page + 1);
            bar->setValue(bar->minimum());
        } else {
            bar->setValue(std::min(bar->maximum(), bar->value() + bar->singleStep()));
        }
        return;
    }
    // A screenful; reaching the end goes on to the next page's top, or stays at the last bottom.
    if (bar->value() + by >= bar->maximum()) {
        if (m_page < PageCount()) {
            GoToPage(m_page + 1);
            bar->setValue(bar->minimum());
        } else {
            bar->setValue(bar->maximum());
        }
        return;
    }
    bar->setValue(bar->value() + by);
}

bool TFrmReportPreview::ScrollKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Only no modifier or Ctrl counts; with Shift or Alt the vertical keys return false and go on
    // to keyPressEvent's shortcuts.
    const bool plainOrCtrl = modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier;
    QScrollBar *vertical = ScrollBox1->verticalScrollBar();
    QScrollBar *horizontal = ScrollBox1->horizontalScrollBar();
    const int height = ScrollBox1->viewport()->height();
    switch (key) {
    case Qt::Key_PageUp:
        if (plainOrCtrl)
            ScrollUp(height, false);
        return plainOrCtrl;
    case Qt::Key_PageDown:
        if (plainOrCtrl)
            ScrollDown(height, false);
        return plainOrCtrl;
    case Qt::Key_End:
        if (plainOrCtrl)
            vertical->setValue(vertical->maximum());
        return plainOrCtrl;
    case Qt::Key_Home:
        if (plainOrCtrl)
            vertical->setValue(vertical->minimum());
        return plainOrCtrl;
    case Qt::Key_Up:
        if (plainOrCtrl)
            ScrollUp(0, true);
        return plainOrCtrl;
    case Qt::Key_Down:
        if (plainOrCtrl)
            ScrollDown(0, true);
        return plainOrCtrl;
    case Qt::Key_Left:
    // Left and Right are always taken, even when their modifiers do nothing: Ctrl moves one step,
    // Ctrl+Shift a viewport's width.
    case Qt::Key_Right: {
        const int sign = key == Qt::Key_Left ? -1 : 1;
        if (modifiers == Qt::ControlModifier)
            horizontal->setValue(horizontal->value() + sign * horizontal->singleStep());
        else if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
            horizontal->setValue(horizontal->value() + sign * ScrollBox1->viewport()->width());
        return true;
    }
    default:
        return false;
    }
}

void TFrmReportPreview::keyPressEvent(QKeyEvent *event)
{
    // Scroll keys are handled before any shortcut.
    if (ScrollKey(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool ctrl = modifiers == Qt::ControlModifier;
    const bool alt = modifiers == Qt::AltModifier;
    // Runs an action only while enabled, so a shortcut cannot do what its disabled button cannot.
    const auto trigger = [](QAction *action) {
        if (action->isEnabled())
            action->trigger();
    };
    switch (event->key()) {
    case Qt::Key_D:
        if (ctrl)
            trigger(BtnExportPDF);
        break;
    case Qt::Key_F:
        if (alt)
            trigger(BtnFirst);
        break;
    case Qt::Key_H:
        if (ctrl)
            trigger(BtnExportHTML);
        break;
    case Qt::Key_L:
        // BtnNext and BtnLast share the same enabled rule in RefreshButtons, so this tests the
        // same condition.
        if (alt && BtnNext->isEnabled())
            BtnLast->trigger();
        break;
    case Qt::Key_N:
        if (alt)
            trigger(BtnNext);
        break;
    case Qt::Key_O:
        // Open has no enabled check; it is always available.
        if (ctrl)
            BtnOpen->trigger();
        break;
    case Qt::Key_P:
        if (ctrl)
            trigger(BtnPrint);
        else if (alt)
            trigger(BtnPrior);
        break;
    case Qt::Key_S:
        if (ctrl)
            BtnSave->trigger();
        break;
    case Qt::Key_X:
        if (alt)
            BtnExit->trigger();
        break;
    // Plus and minus work with any modifier and are not passed on to QDialog.
    case Qt::Key_Plus:
        BtnZoomIn->trigger();
        return;
    case Qt::Key_Minus:
        BtnZoomOut->trigger();
        return;
    case Qt::Key_Escape:
        // Returns before the base handler, which would otherwise reject the dialog.
        close();
        return;
    default:
        break;
    }
    // Keys not handled above, including shortcuts with the wrong modifier, go to QDialog.
    QDialog::keyPressEvent(event);
}

// The wheel pages like the Up and Down keys.
bool TFrmReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // Only the wheel's direction counts, not how far it turned: a negative delta steps down,
        // anything else steps up.
        ScrollKey(wheel->angleDelta().y() < 0 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        // Consumed, so the scroll area does not scroll as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmReportPreview::contextMenuEvent(QContextMenuEvent *event)
{
    // Brings the menu items in line with the buttons before showing them.
    RefreshButtons();
    PopupMenu->popup(event->globalPos());
}

void ShowReportPreview(const ReportRecording &recording, const QString &title, PreviewOptions options, QWidget *parent)
{
    // The window keeps a reference to the recording, which the caller's argument outlives since
    // the window is destroyed on return.
    TFrmReportPreview window(recording, title, std::move(options), parent);
    DialogRunner::Exec(window);
}

} // namespace kovrin
