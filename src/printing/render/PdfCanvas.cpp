#include "printing/render/PdfCanvas.h"

#include "payers/AnsiText.h"
#include "printing/ReportRecording.h"
#include "printing/render/PdfDocument.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace kovrin {

namespace {

// A quarter circle drawn as one Bézier curve: the control points lie this far along the tangents.
constexpr double kArcHandle = 0.5522847498;

} // namespace

PdfCanvas::PdfCanvas(PdfDocument &document)
    : m_document(document)
{}

QByteArray PdfCanvas::EncodeText(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t codePoint : text.toUcs4()) {
        // NUL would end the text early; the others have no Windows-1252 byte.
        if (codePoint == 0 || !IsAnsiStorable(codePoint))
            throw ERecordingException(
                QStringLiteral("The text \"%1\" has the character \"%2\" (U+%3), which the fonts of a PDF cannot show.")
                    .arg(text, codePoint == 0 ? QString() : QString::fromUcs4(&codePoint, 1),
                         QString::number(static_cast<uint>(codePoint), 16).toUpper().rightJustified(4, u'0')));
        bytes.append(static_cast<char>(AnsiByteOf(codePoint)));
    }
    return bytes;
}

double PdfCanvas::TextWidth(const QString &text, const ReportFont &font)
{
    const QByteArray bytes = EncodeText(text);
    const HPDF_TextWidth width =
        HPDF_Font_TextWidth(m_document.Font(font), reinterpret_cast<const HPDF_BYTE *>(bytes.constData()),
                            static_cast<HPDF_UINT>(bytes.size()));
    // Glyph widths are in thousandths of the font size.
    return width.width * font.size / 1000.0 / 72.0;
}

void PdfCanvas::beginPage(int)
{
    m_page = m_document.AddPage(kPageWidth, kPageHeight);
    // A new page starts from the default graphics state.
    m_inText = false;
    m_font.reset();
    m_pdfFont = nullptr;
    m_fill = 0x000000;
    m_lineWidth = -1.0;
}

void PdfCanvas::endPage()
{
    endText();
    m_document.Check();
}

void PdfCanvas::beginText()
{
    if (!m_inText) {
        HPDF_Page_BeginText(m_page);
        m_inText = true;
    }
}

void PdfCanvas::endText()
{
    if (m_inText) {
        HPDF_Page_EndText(m_page);
        m_inText = false;
    }
}

void PdfCanvas::useFont(const ReportFont &font)
{
    if (m_font && *m_font == font)
        return;
    m_pdfFont = m_document.Font(font);
    HPDF_Page_SetFontAndSize(m_page, m_pdfFont, static_cast<HPDF_REAL>(font.size));
    m_font = font;
}

void PdfCanvas::useFill(unsigned rgb)
{
    if (rgb == m_fill)
        return;
    HPDF_Page_SetRGBFill(m_page, static_cast<HPDF_REAL>((rgb >> 16) & 0xFF) / 255.0F,
                         static_cast<HPDF_REAL>((rgb >> 8) & 0xFF) / 255.0F,
                         static_cast<HPDF_REAL>(rgb & 0xFF) / 255.0F);
    m_fill = rgb;
}

void PdfCanvas::useStroke(double width)
{
    endText();
    if (width == m_lineWidth)
        return;
    HPDF_Page_SetLineWidth(m_page, static_cast<HPDF_REAL>(points(width)));
    m_lineWidth = width;
}

void PdfCanvas::drawText(double x, double baselineY, TextAlign align, const QString &text, const ReportFont &font)
{
    if (text.isEmpty())
        return;
    const QByteArray bytes = EncodeText(text);
    useFont(font);
    double left = points(x);
    if (align != TextAlign::Left) {
        const HPDF_TextWidth width = HPDF_Font_TextWidth(
            m_pdfFont, reinterpret_cast<const HPDF_BYTE *>(bytes.constData()), static_cast<HPDF_UINT>(bytes.size()));
        const double advance = width.width * font.size / 1000.0;
        left -= align == TextAlign::Right ? advance : advance / 2.0;
    }
    useFill(0x000000);
    beginText();
    HPDF_Page_TextOut(m_page, static_cast<HPDF_REAL>(left), static_cast<HPDF_REAL>(fromTop(baselineY)),
                      bytes.constData());
}

void PdfCanvas::drawLine(double x1, double y1, double x2, double y2, double width)
{
    useStroke(width);
    HPDF_Page_MoveTo(m_page, static_cast<HPDF_REAL>(points(x1)), static_cast<HPDF_REAL>(fromTop(y1)));
    HPDF_Page_LineTo(m_page, static_cast<HPDF_REAL>(points(x2)), static_cast<HPDF_REAL>(fromTop(y2)));
    HPDF_Page_Stroke(m_page);
}

void PdfCanvas::drawRect(double x1, double y1, double x2, double y2, double width, double radius)
{
    useStroke(width);
    const double left = points(std::min(x1, x2));
    const double right = points(std::max(x1, x2));
    const double bottom = fromTop(std::max(y1, y2));
    const double top = fromTop(std::min(y1, y2));
    const double r = std::min({points(radius), (right - left) / 2.0, (top - bottom) / 2.0});
    const auto real = [](double value) { return static_cast<HPDF_REAL>(value); };
    if (r <= 0.0) {
        HPDF_Page_Rectangle(m_page, real(left), real(bottom), real(right - left), real(top - bottom));
        HPDF_Page_Stroke(m_page);
        return;
    }
    const double k = kArcHandle * r;
    HPDF_Page_MoveTo(m_page, real(left + r), real(bottom));
    HPDF_Page_LineTo(m_page, real(right - r), real(bottom));
    HPDF_Page_CurveTo(m_page, real(right - r + k), real(bottom), real(right), real(bottom + r - k), real(right),
                      real(bottom + r));
    HPDF_Page_LineTo(m_page, real(right), real(top - r));
    HPDF_Page_CurveTo(m_page, real(right), real(top - r + k), real(right - r + k), real(top), real(right - r),
                      real(top));
    HPDF_Page_LineTo(m_page, real(left + r), real(top));
    HPDF_Page_CurveTo(m_page, real(left + r - k), real(top), real(left), real(top - r + k), real(left), real(top - r));
    HPDF_Page_LineTo(m_page, real(left), real(bottom + r));
    HPDF_Page_CurveTo(m_page, real(left), real(bottom + r - k), real(left + r - k), real(bottom), real(left + r),
                      real(bottom));
    HPDF_Page_ClosePathStroke(m_page);
}

void PdfCanvas::fillRect(double x1, double y1, double x2, double y2, unsigned rgb)
{
    endText();
    useFill(rgb);
    const double left = points(std::min(x1, x2));
    const double bottom = fromTop(std::max(y1, y2));
    HPDF_Page_Rectangle(m_page, static_cast<HPDF_REAL>(left), static_cast<HPDF_REAL>(bottom),
                        static_cast<HPDF_REAL>(std::abs(points(x2 - x1))),
                        static_cast<HPDF_REAL>(std::abs(points(y2 - y1))));
    HPDF_Page_Fill(m_page);
}

} // namespace kovrin
