#pragma once

#include "printing/ReportProject.h"

#include <QImage>
#include <QRect>

namespace kovrin {

// The picture of a paper form that its form screen shows: the report's drawing with no parameter
// set, cut to the form's outline (the report's box `kFormOutlineBox`) and drawn at a screen scale, and the
// place of each named box on it, where the screen lays the label or control of that box.
class FormPicture
{
public:
    // An unknown report or one without the box "Form" raises AppException naming it. The image is
    // drawn `devicePixelRatio` times finer than `pixelsPerInch` (and says so), so that it stays
    // sharp on a screen that scales; its size in logical pixels and the boxes do not change.
    FormPicture(const ReportDefinition &report, double pixelsPerInch, double devicePixelRatio = 1);

    const QImage &image() const { return m_image; }
    double pixelsPerInch() const { return m_pixelsPerInch; }

    // The named box on the picture, in its pixels (as wide and high as the box at the scale).
    // An unknown box raises AppException naming the report and the box.
    QRect boxRect(const QString &boxName) const;

private:
    int toPixel(double inches) const;

    const ReportDefinition &m_report;
    ReportBox m_outline;
    double m_pixelsPerInch;
    QImage m_image;
};

} // namespace kovrin
