/*
 * Gives out one window per type through WindowMadeOnce; the type is all the template is told, so a
 * second function for the same type would share the same instantiation.
 */
#include "app/sparerunwindows.h"

#include "gui/framework/windowmadeonce.h"

TListPeriodFilterWnd* SpareListPeriodFilterWnd() { return WindowMadeOnce<TListPeriodFilterWnd>(); }
TPanelPeriodFilterWnd* SparePanelPeriodFilterWnd() { return WindowMadeOnce<TPanelPeriodFilterWnd>(); }
TPanelPeriodFilterFrame* SparePanelPeriodFilterFrame() { return WindowMadeOnce<TPanelPeriodFilterFrame>(); }
TListPeriodFilterExWnd* SpareListPeriodFilterExWnd() { return WindowMadeOnce<TListPeriodFilterExWnd>(); }
TProductsFilterWnd* SpareProductsFilterWnd() { return WindowMadeOnce<TProductsFilterWnd>(); }
TSettingsPageFv* SpareSettingsPageFv() { return WindowMadeOnce<TSettingsPageFv>(); }
