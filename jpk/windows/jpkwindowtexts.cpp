/*
 * Sizes a page control's tabs through a style sheet, from its own width and a button's preferred
 * height.
 */
#include "jpk/windows/jpkwindowtexts.h"

#include "platform/vcl/comctrls.h"

#include <QTabBar>

void FitJpkDialogTabs(Vcl::TPageControl* pages, const QWidget* button)
{
    // A width of 798 gives 200 here and 192 in the sheet.
    const int width = (pages->contentsRect().width() + 2) / 4;
    const int height = button->sizeHint().height();
    pages->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: %1px; max-width: %1px; height: %2px; }")
                                       .arg(width - 8)
                                       .arg(height));
}
