#pragma once
// The controls the interest windows build alike: labelled navy edits, read-only date fields
// in the button face's colour and report lists with grid lines.
#include <QString>
#include <QStringList>

class QWidget;
namespace Vcl {
class TComponent;
class TEdit;
class TLabel;
class TListView;
} // namespace Vcl

namespace Interestcalc {

// A navy Arial edit named `name` and its label "<name>Label" with the caption.
Vcl::TEdit* InterestLabelledEdit(Vcl::TComponent* owner, QWidget* parent, const char* name, const QString& caption,
                                 Vcl::TLabel*& label);
// A field that shows a date picked with its "..." button: read-only, no tab stop (a click
// still focuses it).
void MakeInterestDateField(Vcl::TEdit* edit);
// A read-only report list "ListView" with grid lines and whole-row selection whose header
// ignores clicks; columns from `firstCentred` on are centred, each column as wide as it is set.
Vcl::TListView* InterestReportList(Vcl::TComponent* owner, QWidget* parent, const QStringList& columns,
                                   int firstCentred);

} // namespace Interestcalc
