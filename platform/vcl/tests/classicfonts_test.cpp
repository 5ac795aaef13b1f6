// The faces the windows name stand with the classic platform's line metrics: Tahoma from the
// Wine fonts the programs register as they start (the test programs start the same way),
// Arial as Liberation Sans. Both come with the packages the suite installs.
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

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

} // namespace
