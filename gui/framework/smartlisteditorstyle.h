#pragma once
// The look of the in-place editors of list rows: the application's own style, except that
// the panels of edits and the boxes of check boxes are drawn once per look and copied after.
// A page of a list in controls mode shows a few hundred editors, and drawing every panel
// again with smoothed rounded frames costs more than the rest of the page together; the
// copies are the same pixels.
#include <QHash>
#include <QPixmap>
#include <QProxyStyle>

class TSmartListEditorStyle : public QProxyStyle {
public:
    // The style the row editors share, made on first use; none when the application's style
    // is not one whose drawings depend only on what the option says (another style may
    // animate its frames or look at the widget), or when a style sheet is in force.
    static QStyle* Shared();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // What a drawn panel depends on.
    struct TLook {
        int Element = 0;
        QSize Size;
        uint State = 0;
        int Direction = 0;
        qint64 Palette = 0;
        int ColorGroup = 0;
        int Ratio = 1;
        int LineWidth = -1;
        int MidLineWidth = -1;
        int Features = 0;
        int FrameShape = 0;
        bool operator==(const TLook&) const = default;
    };

private:
    explicit TSmartListEditorStyle(QStyle* base);

    mutable QHash<TLook, QPixmap> FDrawn;
};

size_t qHash(const TSmartListEditorStyle::TLook& look, size_t seed = 0);
