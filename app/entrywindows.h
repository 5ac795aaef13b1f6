#pragma once
// The entry templates in the shell: the main window's "Szablony wpisów KPiR..." opens their
// list through the list-window manager.
void UseEntryWindows();
