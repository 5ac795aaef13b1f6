#pragma once
// What the JPK windows share: the language section of the workflows' messages and the tab size
// of the two dialogs' page controls.
class QWidget;

namespace Vcl {
class TPageControl;
}

inline constexpr const char* kJpkGuiSection = "JPKGUI";

// Tabs as high as the button and a quarter of the page control's width wide.
void FitJpkDialogTabs(Vcl::TPageControl* pages, const QWidget* button);
