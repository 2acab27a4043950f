#include "printing/render/FormPicture.h"

#include "helpers/AppException.h"
#include "printing/render/PainterCanvas.h"

#include <QPainter>

#include <cmath>

namespace kovrin {

namespace {

const ReportBox &namedBox(const ReportDefinition &report, const QString &name)
{
    const ReportBox *box = report.box(name);
    if (!box)
        throw AppException(QStringLiteral("The report \"%1\" has no box \"%2\"").arg(report.name, name));
    return *box;
}

} // namespace

FormPicture::FormPicture(const ReportDefinition &report, double pixelsPerInch, double devicePixelRatio)
    : m_report(report)
    , m_outline(namedBox(report, kFormOutlineBox))
    , m_pixelsPerInch(pixelsPerInch)
{
    // One pixel more than the outline's width and height, so that its right and bottom lines,
    // drawn on the pixel of their position, stay on the picture.
    const int width = toPixel(m_outline.x2) - toPixel(m_outline.x1) + 1;
    const int height = toPixel(m_outline.y2) - toPixel(m_outline.y1) + 1;
    m_image = QImage(int(std::lround(width * devicePixelRatio)), int(std::lround(height * devicePixelRatio)),
                     QImage::Format_RGB32);
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(Qt::white);
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A painter on an image with a device pixel ratio works in logical pixels and draws finer.
    painter.translate(-toPixel(m_outline.x1), -toPixel(m_outline.y1));
    PainterCanvas canvas(painter, pixelsPerInch, pixelsPerInch);
    report.Draw(canvas, {});
    canvas.Finish();
}

int FormPicture::toPixel(double inches) const
{
    return int(std::lround(inches * m_pixelsPerInch));
}

QRect FormPicture::boxRect(const QString &boxName) const
{
    const ReportBox &box = namedBox(m_report, boxName);
    const QPoint origin(toPixel(m_outline.x1), toPixel(m_outline.y1));
    return QRect(QPoint(toPixel(box.x1), toPixel(box.y1)) - origin,
                 QPoint(toPixel(box.x2) - 1, toPixel(box.y2) - 1) - origin);
}

} // namespace kovrin
