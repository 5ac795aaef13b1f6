#include "platform/vcl/imagelist.h"

#include <QPainter>

namespace Vcl {

VCL_DEFINE_CLASS(TImageList, NamedClass("TCustomImageList", TComponent::StaticClass()))

TImageList::TImageList(TComponent* owner, int width, int height)
    : TComponent(owner), FWidth(width), FHeight(height)
{
}

int TImageList::Add(const QImage& image)
{
    FImages.append(image.size() == QSize(FWidth, FHeight)
                       ? image
                       : image.scaled(FWidth, FHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return Count() - 1;
}

void TImageList::Draw(QPainter& canvas, int x, int y, int index) const
{
    if (index >= 0 && index < Count())
        canvas.drawImage(QPoint(x, y), FImages[index]);
}

} // namespace Vcl
