#include "jpk/windows/jpkdialogparts.h"

#include "foundation/guiglossa.h"
#include "ledger/model/bookslist.h"
#include "ledger/windows/booksframe.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>

Vcl::TEdit* AddJpkLabelledEdit(Vcl::TComponent* owner, QWidget* page, QGridLayout* grid, int& row,
                               const char* section, const char* labelName, const char* editName, int maxLength)
{
    auto* label = new Vcl::TLabel(owner, page);
    label->SetName(QString::fromLatin1(labelName));
    label->setText(QDX_LngStrW(section, labelName));
    auto* edit = new Vcl::TEdit(owner, page);
    edit->SetName(QString::fromLatin1(editName));
    edit->SetMaxLength(maxLength);
    // A labelled edit: its label is greyed with it.
    edit->SetEditLabel(label);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    ++row;
    return edit;
}

void LoadJpkBooks(TBooksFrame* frame, Qmdataspace::TBooksList* books, bool vatBooksOnly, int year)
{
    frame->SetObjectList(nullptr);
    books->Load(0);
    frame->VatBooksOnly = vatBooksOnly;
    frame->SetObjectList(books);
    frame->Rebuild();
    frame->CheckBooksOfYear(year);
    frame->updateGeometry();
}

void FitJpkDialogTabs(Vcl::TPageControl* pages, const QWidget* button)
{
    pages->SetTabWidth((pages->contentsRect().width() + 2) / 4);
    pages->SetTabHeight(button->sizeHint().height());
}
