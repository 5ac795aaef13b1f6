// The faces the windows and printouts name stand with the classic platform's line metrics:
// Tahoma from the Wine fonts the programs register as they start (the test programs start the
// same way), Arial, Times New Roman and Courier New as the Liberation faces. All come with the
// packages the suite installs.
#include "platform/os/localecompare.h"
#include "platform/vcl/form.h"
#include "platform/vcl/screen.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ClassicFontsTest, TheNamedFacesStandWithThePlatformsAscentAndDescent)
{
    const struct {
        const char* family;
        int pixels;
        bool bold;
        const char* face;
        int ascent;
        int descent;
    } cases[] = {
        {"Tahoma", 13, false, "Tahoma", 13, 3},
        {"Tahoma", 13, true, "Tahoma", 13, 3},
        {"Tahoma", 11, false, "Tahoma", 11, 2},
        {"Arial", 13, false, "Liberation Sans", 12, 3},
        {"Arial", 15, true, "Liberation Sans", 14, 3},
        // The faces of the printouts.
        {"Times New Roman", 13, false, "Liberation Serif", 12, 3},
        {"Courier New", 13, false, "Liberation Mono", 11, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.family) + ' ' + std::to_string(c.pixels) + (c.bold ? " bold" : ""));
        QFont font(QString::fromLatin1(c.family));
        font.setPixelSize(c.pixels);
        font.setBold(c.bold);
        const QFontInfo shown(font);
        EXPECT_EQ(shown.family().toStdString(), c.face);
        EXPECT_EQ(shown.bold(), c.bold);
        const QFontMetrics metrics(font);
        EXPECT_EQ(metrics.ascent(), c.ascent);
        EXPECT_EQ(metrics.descent(), c.descent);
    }
}

TEST(ClassicFontsTest, AFormWhoseDesignNamesNoFontWritesInTahoma13PixelsAsDoItsControls)
{
    // On its own, and placed inside a window of another font: a form has a font of its own.
    QWidget host;
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(20);
    host.setFont(arial);
    for (QWidget* parent : {static_cast<QWidget*>(nullptr), &host}) {
        SCOPED_TRACE(parent ? "inside another window" : "on its own");
        auto* form = new Vcl::TForm(nullptr, parent);
        auto* label = new QLabel(QStringLiteral("Kontrahent:"), form);
        const QFontInfo shown(label->font());
        EXPECT_EQ(shown.family().toStdString(), "Tahoma");
        EXPECT_EQ(shown.pixelSize(), 13);
        EXPECT_FALSE(shown.bold());
        delete form;
    }
    // A design that names a font keeps it.
    Vcl::TForm named;
    named.setFont(arial);
    EXPECT_EQ(QFontInfo(named.font()).family().toStdString(), "Liberation Sans");
}

// The screen's list of installed fonts names the classic faces by their classic names, once
// each and in alphabetical order beside the system's own, as the classic desktop lists them.
TEST(ClassicFontsTest, TheScreensFontsNameTheClassicFacesInTheirOrder)
{
    const QStringList fonts = Vcl::Screen()->Fonts();
    for (const char* name : {"Arial", "Courier New", "Tahoma", "Times New Roman", "Liberation Sans"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fonts.count(QString::fromLatin1(name)), 1);
    }
    // A sorted string list's order: the locale's comparison, letter case ignored.
    QStringList sorted = fonts;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return Platform::WideCompareText(a, b) < 0; });
    EXPECT_EQ(fonts, sorted);
}

} // namespace
