#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QStatusBar;
class QToolBar;

namespace kovrin {

class ReportCanvas;
class ReportRecording;

// What a report's preview may do and show beyond its pages.
struct PreviewOptions
{
    bool allowPrint = true; // Print, PDF and HTML export
    bool allowSave = true;  // Save as a snapshot
    // Drawn over every page on the screen only, never printed or exported (the label outlines).
    std::function<void(ReportCanvas &)> overlay;
};

// The report preview: the pages of a recording at a zoom, paged with the tool bar, the keys and
// the wheel; printed, saved as a snapshot (".ndr"), exported to PDF or HTML, or replaced by a
// snapshot opened from disk. The recording shown is never changed by the window.
class TFrmReportPreview final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmReportPreview)

public:
    static constexpr int kStartZoom = 85; // percent
    static constexpr int kZoomStep = 10;

    TFrmReportPreview(const ReportRecording &recording, const QString &title, PreviewOptions options,
                      QWidget *parent = nullptr);
    ~TFrmReportPreview() override;

    int PageNumber() const { return m_page; }
    int PageCount() const;
    int Zoom() const { return m_zoom; }
    // The recording shown: the one given, or the snapshot opened.
    const ReportRecording &Recording() const;

    void OpenFile(const QString &fileName);
    void GoToPage(int page);

    QToolBar *ToolBar1 = nullptr;
    QAction *BtnOpen = nullptr;
    QAction *BtnSave = nullptr;
    QAction *BtnPrint = nullptr;
    QAction *BtnFirst = nullptr;
    QAction *BtnPrior = nullptr;
    QAction *BtnNext = nullptr;
    QAction *BtnLast = nullptr;
    QAction *BtnZoomIn = nullptr;
    QAction *BtnZoomOut = nullptr;
    QAction *BtnExportPDF = nullptr;
    QAction *BtnExportHTML = nullptr;
    QAction *BtnExit = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QStatusBar *StatusBar = nullptr;
    QMenu *PopupMenu = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QAction *AddCommand(const char *name, const QString &caption, const QString &hint,
                        void (TFrmReportPreview::*command)());
    void BtnOpenClick();
    void BtnSaveClick();
    void BtnPrintClick();
    void BtnFirstClick() { GoToPage(1); }
    void BtnPriorClick() { GoToPage(m_page - 1); }
    void BtnNextClick() { GoToPage(m_page + 1); }
    void BtnLastClick() { GoToPage(PageCount()); }
    void BtnZoomInClick() { SetZoom(m_zoom + kZoomStep); }
    void BtnZoomOutClick() { SetZoom(m_zoom - kZoomStep); }
    void BtnExportPDFClick();
    void BtnExportHTMLClick();
    void BtnExitClick() { close(); }
    void SetZoom(int percent);
    void ShowPage();
    void RefreshButtons();
    // The scroll keys and the wheel: true when the key was one of them.
    bool ScrollKey(int key, Qt::KeyboardModifiers modifiers);
    void ScrollDown(int by, bool stepwise);
    void ScrollUp(int by, bool stepwise);

    const ReportRecording &m_given;
    std::unique_ptr<ReportRecording> m_opened;
    PreviewOptions m_options;
    QString m_title;
    QLabel *m_pageImage = nullptr;
    int m_page = 1;
    int m_zoom = kStartZoom;
};

// Shows `recording` in the preview, modally, titled `title` ("Form 1099-NEC Preview").
void ShowReportPreview(const ReportRecording &recording, const QString &title, PreviewOptions options, QWidget *parent);

} // namespace kovrin
