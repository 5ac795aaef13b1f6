/*
 * Gives a printout's font and margins their defaults, copies them, and writes them to and reads
 * them from an ini section. Construction runs Reset, LoadFromIni lays stored values over the
 * current ones, and ranges are checked only there, not in the setters or SaveToIni. The two
 * book-like classes share one set of defaults and a font size limit.
 */
#include "foundation/pagelayoutparams.h"

#include "foundation/appsettingsbase.h"
#include "foundation/custominifile.h"

namespace {

constexpr qint32 kBookMaxFontSize = 10;

// Defaults of the book-like printouts: small type, wide pages.
void ResetBookLike(TPageLayoutParams& params)
{
    // Sets all six values, so nothing of the base defaults (Arial 10, side margins 15) is left.
    params.SetFontName(QStringLiteral("Times New Roman"));
    params.SetFontSize(7);
    params.SetMarginTop(15);
    params.SetMarginLeft(10);
    params.SetMarginBottom(15);
    params.SetMarginRight(10);
}

} // namespace

TPageLayoutParams::TPageLayoutParams() : TPageLayoutParams(0) {}

TPageLayoutParams::TPageLayoutParams(qint32 maxFontSize) : FMaxFontSize(maxFontSize)
{
    // While the base is under construction an override can't be reached; each derived constructor
    // therefore runs its own Reset afterwards.
    TPageLayoutParams::Reset();
}

TPageLayoutParams::~TPageLayoutParams() = default;

void TPageLayoutParams::Assign(const TPageLayoutParams& source)
{
    FFontName = source.FFontName;
    FFontSize = source.FFontSize;
    FMarginTop = source.FMarginTop;
    FMarginLeft = source.FMarginLeft;
    FMarginBottom = source.FMarginBottom;
    FMarginRight = source.FMarginRight;
}

void TPageLayoutParams::Reset()
{
    FFontName = QStringLiteral("Arial");
    FFontSize = 10;
    FMarginTop = 15;
    FMarginLeft = 15;
    FMarginBottom = 15;
    FMarginRight = 15;
}

std::unique_ptr<TPageLayoutParams> TPageLayoutParams::Prolifer() const
{
    // The limit isn't copied by Assign but comes from the constructor, so a derived class with a
    // limit must override this or its copy loses both class and limit.
    auto copy = std::make_unique<TPageLayoutParams>();
    copy->Assign(*this);
    return copy;
}

void TPageLayoutParams::SaveToIni(TCustomIniFile& ini, const QString& section) const
{
    ini.WriteString(section, QStringLiteral("FontName"), FFontName);
    ini.WriteInteger(section, QStringLiteral("FontSize"), FFontSize);
    ini.WriteInteger(section, QStringLiteral("MarginTop"), FMarginTop);
    ini.WriteInteger(section, QStringLiteral("MarginLeft"), FMarginLeft);
    ini.WriteInteger(section, QStringLiteral("MarginBottom"), FMarginBottom);
    ini.WriteInteger(section, QStringLiteral("MarginRight"), FMarginRight);
}

void TPageLayoutParams::LoadFromIni(const TCustomIniFile& ini, const QString& section)
{
    // The current value serves as the default, so call Reset first if missing keys should give the
    // class defaults.
    FFontName = ini.ReadString(section, QStringLiteral("FontName"), FFontName);
    FFontSize = ini.ReadInteger(section, QStringLiteral("FontSize"), FFontSize);
    FMarginTop = ini.ReadInteger(section, QStringLiteral("MarginTop"), FMarginTop);
    FMarginLeft = ini.ReadInteger(section, QStringLiteral("MarginLeft"), FMarginLeft);
    FMarginBottom = ini.ReadInteger(section, QStringLiteral("MarginBottom"), FMarginBottom);
    FMarginRight = ini.ReadInteger(section, QStringLiteral("MarginRight"), FMarginRight);

    // A limit of 0 would make the range 1 to 0, hence the test. A stored 12 is within 1 to 20 but
    // outside the books' 1 to 10.
    if (FMaxFontSize > 0)
        TAppSettingsBase::EnsureIntegralRange(FFontSize, 1, FMaxFontSize);
    TAppSettingsBase::EnsureIntegralRange(FFontSize, 1, 20);
    for (qint32* margin : {&FMarginTop, &FMarginLeft, &FMarginBottom, &FMarginRight})
        TAppSettingsBase::EnsureIntegralRange(*margin, 0, 50);
}

TBookLayoutParams::TBookLayoutParams() : TPageLayoutParams(kBookMaxFontSize)
{
    TBookLayoutParams::Reset();
}

void TBookLayoutParams::Reset()
{
    ResetBookLike(*this);
}

std::unique_ptr<TPageLayoutParams> TBookLayoutParams::Prolifer() const
{
    auto copy = std::make_unique<TBookLayoutParams>();
    copy->Assign(*this);
    return copy;
}

TFixedAssetsLayoutParams::TFixedAssetsLayoutParams() : TPageLayoutParams(kBookMaxFontSize)
{
    TFixedAssetsLayoutParams::Reset();
}

void TFixedAssetsLayoutParams::Reset()
{
    ResetBookLike(*this);
}

std::unique_ptr<TPageLayoutParams> TFixedAssetsLayoutParams::Prolifer() const
{
    auto copy = std::make_unique<TFixedAssetsLayoutParams>();
    copy->Assign(*this);
    return copy;
}
