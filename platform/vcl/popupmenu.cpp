#include "platform/vcl/menus.h"

#include <QMenu>

namespace Vcl {

void TPopupMenu::Popup(int x, int y)
{
    Menu()->popup(QPoint(x, y));
}

} // namespace Vcl
