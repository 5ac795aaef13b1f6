/*
 * Lists employees in read-only rows and sends both new and existing ones through the one shared
 * employee editor. The base frame owns the list and its rows; the overrides here supply the
 * columns, the cell texts, the filter and the editing. HideArchival drives the filter, so a change
 * to it, or to an employee's archival flag while it is on, needs the rows rebuilt and not just
 * refreshed.
 */
#include "ledger/windows/employeesframe.h"

#include "datacore/basicobjectlist.h"
#include "foundation/guiglossa.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/employee.h"
#include "ledger/model/salary.h"
#include "ledger/windows/assetrecordsshell.h"
#include "ledger/windows/controltexts.h"
#include "ledger/windows/employeewnd.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TEmployeesFrame, TAssetItemsFrame::StaticClass())

using Qmdataspace::TEmployee;

namespace {

constexpr const char* kEmployeesSection = "EMPLOYEESFRAME";

// Gives null for a missing row and for one holding something other than an employee; callers test
// for it before use.
TEmployee* EmployeeOfRow(TSmartListItem* row)
{
    return row ? dynamic_cast<TEmployee*>(static_cast<TBasicDataObject*>(row->Data())) : nullptr;
}

} // namespace

TEmployeesFrame::TEmployeesFrame(Vcl::TComponent* owner, QWidget* parent) : TAssetItemsFrame(owner, parent)
{
    SetName(QStringLiteral("EmployeesFrame"));
    CBShowArchival = new Vcl::TCheckBox(this, this);
    CBShowArchival->SetName(QStringLiteral("CBShowArchival"));
    ApplyControlTexts(kEmployeesSection, {{CBShowArchival, "CBShowArchival"}, {BAdd, "BAdd"}});
    CBShowArchival->adjustSize();
    // Qt emits clicked for the user's action only, not when code sets the tick, so the list is not
    // rebuilt by a programmatic change.
    connect(CBShowArchival, &QCheckBox::clicked, this, [this] { CBShowArchivalClick(); });
}

void TEmployeesFrame::CreateColumns()
{
    CreateReadOnlyColumns(kEmployeesSection, {{"ColumnName", taLeftJustify},
                                              {"ColumnAddress", taLeftJustify},
                                              {"ColumnPesel", taLeftJustify},
                                              {"ColumnNip", taLeftJustify},
                                              {"ColumnEmployment", taLeftJustify}});
    // Six fractions for five named columns: the first, 0.05, belongs to column 0, which gets no
    // text here, and the cell texts start at 1. Together they make 1.0, so widening one column
    // means narrowing another.
    SetColumnFractions({0.05, 0.2, 0.3, 0.125, 0.125, 0.2});
}

void TEmployeesFrame::ObjectToRow(TSmartListItem* row)
{
    TEmployee* employee = EmployeeOfRow(row);
    if (!employee)
        return;
    row->SetValues(1, employee->GetDisplayName());
    row->SetValues(2, employee->GetAddress());
    row->SetValues(3, employee->Pesel.GetValue());
    row->SetValues(4, employee->Nip.GetValue());
    // Stays empty when the employee has no salary or its type is neither of the two contracts, so
    // a refresh also clears an earlier text.
    QString employment;
    if (const Qmdataspace::TSalary* salary = employee->GetSalary()) {
        if (salary->EmploymentType.GetValue() == Qmdataspace::etEmploymentContract)
            employment = QDX_LngStrW(kEmployeesSection, "EmploymentContract");
        else if (salary->EmploymentType.GetValue() == Qmdataspace::etCivilContract)
            employment = QDX_LngStrW(kEmployeesSection, "CivilContract");
    }
    row->SetValues(5, employment);
}

bool TEmployeesFrame::ShowObject(TBasicDataObject* object)
{
    auto* employee = dynamic_cast<TEmployee*>(object);
    return employee && !(HideArchival && employee->Archival.GetValue());
}

bool TEmployeesFrame::InitNewObject(TBasicDataObject* object)
{
    auto* employee = dynamic_cast<TEmployee*>(object);
    if (!employee)
        return false;
    // Its months find the payroll tree through the list.
    return EditNewUnderList(employee, [&] { return EditInEditor(employee); });
}

void TEmployeesFrame::EditItem(TSmartListItem* row)
{
    TEmployee* employee = EmployeeOfRow(row);
    if (!employee)
        return;
    // Read before the editor opens, because OK writes the new flag into this same object.
    const bool wasArchival = employee->Archival.GetValue();
    if (!EditInEditor(employee))
        return;
    // A changed flag matters to the filter only while archival employees are hidden; then the row
    // may have to go, which refreshing its texts cannot do.
    if (HideArchival && wasArchival != employee->Archival.GetValue())
        Rebuild();
    else
        RefreshRow(row);
}

bool TEmployeesFrame::EditInEditor(TEmployee* employee)
{
    // The editor window is reused, so the employee is set first and then loaded in full; otherwise
    // it would still show the previous one.
    TEmployeeWnd* editor = EmployeeWnd();
    editor->EmbeddedObject = employee;
    editor->LoadObject(true);
    // Over the window the frame lies on directly (the payroll window), over none otherwise.
    return Vcl::ShowModalOver(*editor, dynamic_cast<Vcl::TForm*>(parentWidget())) == Vcl::mrOk;
}

void TEmployeesFrame::CBShowArchivalClick()
{
    // The field is the reverse of the tick: an unticked box means hidden, which agrees with the
    // initial true.
    HideArchival = !CBShowArchival->Checked();
    Rebuild();
}

void TEmployeesFrame::resizeEvent(QResizeEvent* event)
{
    // The base goes first, as the box is placed from the current position of BUp: with BUp at x
    // 300 and a box 120 wide, it lands at 172, leaving a gap of 8.
    TAssetItemsFrame::resizeEvent(event);
    // Beside the buttons under the list, on the left of the arrows.
    CBShowArchival->move(BUp->x() - CBShowArchival->width() - 8,
                         BUp->y() + (BUp->height() - CBShowArchival->height()) / 2);
}
