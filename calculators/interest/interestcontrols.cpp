/*
 * Builds and styles controls for the interest windows: a captioned edit, a read-only date field
 * and a report list. The functions keep no state, and positions and sizes are left to the caller.
 */
#include "calculators/interest/interestcontrols.h"

#include "calculators/shell/calcfonts.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"

#include <QHeaderView>

namespace Interestcalc {

// Returns the edit and hands back its new label through the last parameter, overwriting what that
// held. The label's name is the edit's plus "Label".
Vcl::TEdit* InterestLabelledEdit(Vcl::TComponent* owner, QWidget* parent, const char* name, const QString& caption,
                                 Vcl::TLabel*& label)
{
    auto* edit = new Vcl::TEdit(owner, parent);
    edit->SetName(QString::fromLatin1(name));
    Calcshell::SetCalcFont(edit, "Arial", 13);
    Calcshell::SetCalcTextColour(edit, Vcl::clNavy);
    label = new Vcl::TLabel(owner, parent);
    label->SetName(QString::fromLatin1(name) + QStringLiteral("Label"));
    label->SetCaption(caption);
    Calcshell::SetCalcFont(label, "Arial", 13);
    edit->SetEditLabel(label);
    return edit;
}

void MakeInterestDateField(Vcl::TEdit* edit)
{
    edit->setReadOnly(true);
    // Not reached by Tab, yet a click puts the caret in it, so its text can be selected and copied.
    edit->setFocusPolicy(Qt::ClickFocus);
    // Fills the field with the button colour, so it looks like part of the window rather than a
    // place to type.
    QPalette face = edit->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    edit->setPalette(face);
}

Vcl::TListView* InterestReportList(Vcl::TComponent* owner, QWidget* parent, const QStringList& columns,
                                   int firstCentred)
{
    auto* list = new Vcl::TListView(owner, parent);
    list->SetName(QStringLiteral("ListView"));
    list->SetColumns(columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionsClickable(false);
    list->SetGridLines(true);
    Calcshell::SetCalcFont(list, "Arial", 13);
    // Column numbers start at 0: with five columns and firstCentred 2, headings 2 to 4 are
    // centred. A value of five or more centres none.
    for (int column = firstCentred; column < columns.size(); ++column)
        list->headerItem()->setTextAlignment(column, Qt::AlignCenter);
    return list;
}

} // namespace Interestcalc
