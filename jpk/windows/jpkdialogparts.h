#pragma once
// What the JPK windows share: the language section of the workflows' messages, and the parts
// both dialogs are made of (the taxpayer's labelled edits, the books list, the tab size).
class QGridLayout;
class QWidget;
class TBooksFrame;

namespace Vcl {
class TComponent;
class TEdit;
class TPageControl;
} // namespace Vcl

namespace Qmdataspace {
class TBooksList;
}

inline constexpr const char* kJpkGuiSection = "JPKGUI";

// A labelled edit: a label of the section's text over its name, greyed with the edit, and an
// edit that limits typing to the length (0: no limit), side by side in the grid's next row.
Vcl::TEdit* AddJpkLabelledEdit(Vcl::TComponent* owner, QWidget* page, QGridLayout* grid, int& row,
                               const char* section, const char* labelName, const char* editName, int maxLength);
// Every book of the store read into the list and shown by the frame (all of them, or the VAT
// books only), those of the year ticked.
void LoadJpkBooks(TBooksFrame* frame, Qmdataspace::TBooksList* books, bool vatBooksOnly, int year);

// Tabs as high as the button and a quarter of the page control's width wide.
void FitJpkDialogTabs(Vcl::TPageControl* pages, const QWidget* button);
