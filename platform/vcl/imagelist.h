#pragma once
// The class library's image list: pictures of one size, drawn by index.
#include "platform/vcl/component.h"

#include <QImage>
#include <QList>

class QPainter;

namespace Vcl {

class VCL_EXPORT TImageList : public TComponent {
    VCL_CLASS(TImageList)
public:
    explicit TImageList(TComponent* owner = nullptr, int width = 16, int height = 16);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const { return int(FImages.size()); }
    // Scaled to the list's size; answers the new picture's index.
    int Add(const QImage& image);
    // Nothing for an index out of range (-1 is no picture).
    void Draw(QPainter& canvas, int x, int y, int index) const;

private:
    int FWidth;
    int FHeight;
    QList<QImage> FImages;
};

} // namespace Vcl
