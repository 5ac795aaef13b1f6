#pragma once
// Windows the run makes at start-up with the others and never shows: each list makes its own
// period and title filters for the panels and headers that host them, and the settings dialog
// makes its own Ordwell page. They stay hidden, owned by the application, until the program
// ends.
#include "app/settingspagefv.h"
#include "gui/lists/filters/listperiodfilterexwnd.h"
#include "gui/lists/filters/listperiodfilterwnd.h"
#include "gui/lists/filters/panelperiodfilterframe.h"
#include "gui/lists/filters/panelperiodfilterwnd.h"
#include "ledger/windows/productsfilterwnd.h"

TListPeriodFilterWnd* SpareListPeriodFilterWnd();
TPanelPeriodFilterWnd* SparePanelPeriodFilterWnd();
TPanelPeriodFilterFrame* SparePanelPeriodFilterFrame();
TListPeriodFilterExWnd* SpareListPeriodFilterExWnd();
TProductsFilterWnd* SpareProductsFilterWnd();
// Not the settings dialog's page, which the dialog keeps in SettingsPageFv().
TSettingsPageFv* SpareSettingsPageFv();
