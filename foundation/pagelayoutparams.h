#pragma once
// The page layout of one printout: font and margins, stored in a section of qm.ini. The two
// book printouts have their own defaults and a largest font size of their own.
#include <QString>

#include <memory>

class TCustomIniFile;

class TPageLayoutParams {
public:
    TPageLayoutParams();
    virtual ~TPageLayoutParams();
    TPageLayoutParams(const TPageLayoutParams&) = delete;
    TPageLayoutParams& operator=(const TPageLayoutParams&) = delete;

    const QString& FontName() const { return FFontName; }
    void SetFontName(const QString& value) { FFontName = value; }
    qint32 FontSize() const { return FFontSize; }
    void SetFontSize(qint32 value) { FFontSize = value; }
    qint32 MarginTop() const { return FMarginTop; }
    void SetMarginTop(qint32 value) { FMarginTop = value; }
    qint32 MarginLeft() const { return FMarginLeft; }
    void SetMarginLeft(qint32 value) { FMarginLeft = value; }
    qint32 MarginBottom() const { return FMarginBottom; }
    void SetMarginBottom(qint32 value) { FMarginBottom = value; }
    qint32 MarginRight() const { return FMarginRight; }
    void SetMarginRight(qint32 value) { FMarginRight = value; }
    // The class's largest font size; 0 means no limit of its own.
    qint32 MaxFontSize() const { return FMaxFontSize; }

    // Copies font name, size and margins (the largest size belongs to the class).
    virtual void Assign(const TPageLayoutParams& source);
    virtual void Reset();
    // A new object of the same class holding a copy of this one.
    virtual std::unique_ptr<TPageLayoutParams> Prolifer() const;
    // FontName, FontSize, MarginTop, MarginLeft, MarginBottom and MarginRight in the section.
    virtual void SaveToIni(TCustomIniFile& ini, const QString& section) const;
    // A missing key keeps the current value; a font size outside 1 to the largest size (when
    // the class has one) or 1 to 20, and a margin outside 0 to 50, fall to the minimum.
    virtual void LoadFromIni(const TCustomIniFile& ini, const QString& section);

protected:
    explicit TPageLayoutParams(qint32 maxFontSize);

private:
    QString FFontName;
    qint32 FFontSize = 0;
    qint32 FMarginTop = 0;
    qint32 FMarginLeft = 0;
    qint32 FMarginBottom = 0;
    qint32 FMarginRight = 0;
    const qint32 FMaxFontSize;
};

// The tax book printout: "Times New Roman" 7, narrow side margins, at most 10 points.
class TBookLayoutParams : public TPageLayoutParams {
public:
    TBookLayoutParams();
    void Reset() override;
    std::unique_ptr<TPageLayoutParams> Prolifer() const override;
};

// The fixed-assets register printout, laid out like the book.
class TFixedAssetsLayoutParams : public TPageLayoutParams {
public:
    TFixedAssetsLayoutParams();
    void Reset() override;
    std::unique_ptr<TPageLayoutParams> Prolifer() const override;
};
