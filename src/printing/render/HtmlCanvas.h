#pragma once

#include "printing/ReportCanvas.h"

#include <QByteArray>

class QIODevice;

namespace kovrin {

// A canvas that writes a web page: the report's pages one after another, each a Letter sheet
// (8.5 by 11 inches) holding one inline SVG drawing in points. SVG places a text by its
// baseline and anchors it at its start, end or middle, so the browser aligns right and centred
// texts with its own fonts, exactly as the canvas rules say, without measuring here.
class HtmlCanvas final : public ReportCanvas
{
public:
    // Writes the page head at once. `out` is open for writing and outlives the canvas.
    HtmlCanvas(QIODevice &out, const QString &title);

    // Closes the last page and the document; nothing is drawn afterwards.
    void EndDocument();

    // The CSS font list for a report font name ("Arial" -> Arial, Liberation Sans, sans-serif).
    static QString FontFamilies(const QString &name);

protected:
    void beginPage(int pageNumber) override;
    void endPage() override;
    void drawText(double x, double baselineY, TextAlign align, const QString &text, const ReportFont &font) override;
    void drawLine(double x1, double y1, double x2, double y2, double width) override;
    void drawRect(double x1, double y1, double x2, double y2, double width, double radius) override;
    void fillRect(double x1, double y1, double x2, double y2, unsigned rgb) override;

private:
    void write(const QString &text);

    QIODevice &m_out;
    bool m_ended = false;
};

} // namespace kovrin
