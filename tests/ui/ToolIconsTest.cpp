// The program's drawn pictures: a disabled command must look disabled at a glance.
#include "ui/ToolIcons.h"

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

using namespace kovrin;

namespace {

struct Look
{
    double coverage = 0; // the sum of the pixels' opacity
    bool grey = true;    // no pixel has a colour
};

Look lookOf(const QIcon &icon, QIcon::Mode mode, int size)
{
    const QImage image = icon.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32);
    Look look;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            look.coverage += qAlpha(rgb) / 255.0;
            if (qAlpha(rgb) > 8 && (qRed(rgb) != qGreen(rgb) || qGreen(rgb) != qBlue(rgb)))
                look.grey = false;
        }
    }
    return look;
}

// A white form sheet greyed by the style looks the same as an enabled one; ours are grey and faint.
TEST(ToolIcons, DisabledGlyphsAreGreyAndFaintAtEverySize)
{
    std::vector<std::pair<std::string, QIcon>> icons;
    for (ToolGlyph glyph : {ToolGlyph::Open, ToolGlyph::New, ToolGlyph::Payer, ToolGlyph::Payee, ToolGlyph::Backup,
                            ToolGlyph::Restore, ToolGlyph::SaveAs, ToolGlyph::Help})
        icons.emplace_back("glyph " + std::to_string(int(glyph)), ToolIcon(glyph));
    for (const char *form : {"1096", "1098", "DIV", "INT", "MISC", "NEC", "R", "S"})
        icons.emplace_back(std::string("form ") + form, FormIcon(QString::fromLatin1(form)));
    for (const auto &[name, icon] : icons) {
        for (int size : {24, 48}) {
            SCOPED_TRACE(name + " at " + std::to_string(size));
            const Look enabled = lookOf(icon, QIcon::Normal, size);
            const Look disabled = lookOf(icon, QIcon::Disabled, size);
            EXPECT_GT(enabled.coverage, 0);
            EXPECT_LE(disabled.coverage, 0.4 * enabled.coverage);
            EXPECT_TRUE(disabled.grey);
        }
    }
}

} // namespace
