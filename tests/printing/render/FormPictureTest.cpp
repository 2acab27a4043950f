// The form pictures of the form screens: each form's drawing at screen scale, cut to its outline,
// with the boxes where the screen lays its labels and controls free of the drawing's lines and
// captions, so that no control hides a part of the form.
#include "printing/render/FormPicture.h"
#include "forms/FormBinding.h"
#include "helpers/AppException.h"
#include "printing/render/PainterCanvas.h"
#include "support/QtPrinters.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace kovrin;

namespace {

class FormPictureTest : public ::testing::Test
{
protected:
    void SetUp() override { m_project.Open(QStringLiteral(KOVRIN_REPORT_PROJECT)); }
    ReportProject m_project;
};

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 160;
}

// The dark pixels of `image` inside `rect`.
int darkPixels(const QImage &image, const QRect &rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += isDark(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

} // namespace

TEST_F(FormPictureTest, PictureIsTheFormsOutlineAtTheScreensScale)
{
    // The 1099-NEC's outline runs from (0.25, 0.5) to (7.5535, 5.3611) inches.
    const FormPicture picture(m_project.Report(QStringLiteral("Form1099NEC")), 96.0);
    EXPECT_EQ(picture.image().size(), QSize(725 - 24 + 1, 515 - 48 + 1));
    EXPECT_EQ(picture.boxRect(kFormOutlineBox), QRect(0, 0, 701, 467));
    // Box 1 lies from (3.8, 1.812) to (6.203, 1.979) inches.
    EXPECT_EQ(picture.boxRect(QStringLiteral("Box1")), QRect(365 - 24, 174 - 48, 595 - 365, 190 - 174));
    // The frame's left line is drawn on the picture's first column, the paper inside stays white.
    const int middle = picture.image().height() / 2;
    EXPECT_TRUE(isDark(picture.image().pixel(0, middle)));
    EXPECT_FALSE(isDark(picture.image().pixel(5, middle)));
}

TEST_F(FormPictureTest, UnknownBoxIsAnErrorNamingReportAndBox)
{
    const FormPicture picture(m_project.Report(QStringLiteral("Form1099S")), 96.0);
    try {
        picture.boxRect(QStringLiteral("Box99"));
        FAIL() << "no error";
    } catch (const AppException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("The report \"Form1099S\" has no box \"Box99\""));
    }
}

// A label or entry control covers its box on the screen: inside it, the form shows no line and no
// caption (check cells lie on the form's own check boxes; the calendar year and the copy
// designation are meant to cover what they lie on).
TEST_F(FormPictureTest, ScreenItemsHideNothingOfTheForm)
{
    for (const double pixelsPerInch : {96.0, 120.0, 144.0}) {
        for (const FormBinding &binding : FormBindings()) {
            SCOPED_TRACE(std::string(binding.report.data(), std::size_t(binding.report.size())) + " at "
                         + std::to_string(int(pixelsPerInch)));
            const FormPicture picture(m_project.Report(binding.report), pixelsPerInch);
            for (const ControlBinding &item : binding.controls) {
                if (item.kind == ControlKind::CheckCell || item.kind == ControlKind::Caption
                    || item.kind == ControlKind::Cover)
                    continue;
                const QRect inside = picture.boxRect(QString(item.box)).adjusted(1, 1, -1, -1);
                EXPECT_EQ(darkPixels(picture.image(), inside), 0)
                    << std::string(item.control.data(), std::size_t(item.control.size()));
            }
        }
    }
}

// The screen shows the form cut to its outline: nothing of the drawing (a caption set flush right,
// a heading) may reach past the outline's sides, where the picture would cut it off.
TEST_F(FormPictureTest, NothingOfTheDrawingLiesOutsideTheOutline)
{
    constexpr double kPixelsPerInch = 96.0;
    for (const FormBinding &binding : FormBindings()) {
        SCOPED_TRACE(std::string(binding.report.data(), std::size_t(binding.report.size())));
        const ReportDefinition &report = m_project.Report(binding.report);
        QImage page(int(8.5 * kPixelsPerInch), int(11 * kPixelsPerInch), QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            PainterCanvas canvas(painter, kPixelsPerInch, kPixelsPerInch);
            report.Draw(canvas, {});
            canvas.Finish();
        }
        const ReportBox &outline = *report.box(kFormOutlineBox);
        const auto pixel = [&](double inches) { return int(std::lround(inches * kPixelsPerInch)); };
        const int top = pixel(outline.y1);
        const int bottom = pixel(outline.y2);
        EXPECT_EQ(darkPixels(page, QRect(QPoint(pixel(outline.x2) + 1, top), QPoint(page.width() - 1, bottom))), 0)
            << "right";
        // The left frame line lies on the outline's edge and may spill one pixel past it.
        EXPECT_EQ(darkPixels(page, QRect(QPoint(0, top), QPoint(pixel(outline.x1) - 2, bottom))), 0) << "left";
    }
}
