/*
 * Builds a dialog with one command button and reports the user's decision through FAction and the
 * modal result. DoShow clears FAction before each showing, and a press sets it to 1 and ends the
 * dialog with mrOk. Closing the window any other way leaves FAction at 0, so a caller can tell the
 * two apart afterwards.
 */
#include "app/companies/singlecompanywnd.h"

#include "app/companies/companyformparts.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TSingleCompanyWnd, TBaseForm::StaticClass())

using namespace Companyforms;

TSingleCompanyWnd::TSingleCompanyWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetCaption(QStringLiteral("Firmy"));
    SetBorderStyle(Vcl::bsDialog);
    auto* layout = new QVBoxLayout(this);
    LHeader = AddLabel(this, this, layout, "LHeader", QStringLiteral("Program działa w trybie obsługi jednej firmy"));
    // The label's font can only be read in place, so a copy is made bold and handed back; family
    // and size stay as they were.
    QFont bold = LHeader->font();
    bold.setBold(true);
    LHeader->setFont(bold);
    LInformation = AddLabel(
        this, this, layout, "LInformation",
        QStringLiteral("Jest to standardowe ustawienie, którego nie należy zmieniać jeśli nie jest to konieczne. "
                       "Jeśli jednak zachodzi potrzeba obsłużenia wielu firm przy pomocy jednej kopii programu, "
                       "kliknij przycisk poniżej.\n\nUwaga: tryb obsługi wielu firm nie działa poprawnie, jeśli "
                       "program jest uruchamiany z dysku przenośnego na różnych komputerach."));
    auto* row = new QHBoxLayout;
    row->addStretch();
    BSwitch = AddButton(this, this, row, "BSwitch", QStringLiteral("Przełącz na obsługę wielu firm..."));
    row->addStretch();
    layout->addLayout(row);
    resize(440, 200);

    connect(BSwitch, &QPushButton::clicked, this, [this] {
        // Set before the modal result, so that whoever the dialog returns to already finds the
        // answer.
        FAction = 1;
        SetModalResult(Vcl::mrOk);
    });
}

void TSingleCompanyWnd::DoShow()
{
    // Without this, a window shown a second time would still carry the 1 of an earlier press.
    FAction = 0;
}

TSingleCompanyWnd* SingleCompanyWnd()
{
    return WindowMadeOnce<TSingleCompanyWnd>();
}
