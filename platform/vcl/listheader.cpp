#include "platform/vcl/listheader.h"

#include <QApplication>
#include <QHeaderView>
#include <QPalette>

namespace Vcl {

void KeepListHeaderText(QHeaderView& header)
{
    // The disabled colour is left to the header's list: a disabled list is grey, its header too.
    const QPalette system = QApplication::palette(&header);
    QPalette own = header.palette();
    bool changed = false;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QBrush& text = system.brush(group, QPalette::ButtonText);
        if (own.isBrushSet(group, QPalette::ButtonText) && own.brush(group, QPalette::ButtonText) == text)
            continue;
        own.setBrush(group, QPalette::ButtonText, text);
        changed = true;
    }
    if (changed)
        header.setPalette(own);
}

} // namespace Vcl
