#include "app/companies/companiesframe.h"

#include "platform/vcl/stdctrls.h"
#include "storage/multistorage.h"
#include "storage/multistorageitem.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TCompaniesFrame, Vcl::TFrame::StaticClass())

namespace {

TMultiStorageItem* CompanyOfLine(const Vcl::TComboBox* box, int line)
{
    return line < 0 ? nullptr : static_cast<TMultiStorageItem*>(box->itemData(line).value<void*>());
}

} // namespace

TCompaniesFrame::TCompaniesFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    CBCompanies = new Vcl::TComboBox(this, this);
    CBCompanies->SetName(QStringLiteral("CBCompanies"));
    CBCompanies->setEditable(false);
    CBCompanies->SetSorted(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBCompanies);
    // Entering the frame puts the focus on its list.
    setFocusProxy(CBCompanies);
    connect(CBCompanies, &QComboBox::currentIndexChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

TMultiStorageItem* TCompaniesFrame::GetSelectedCompany()
{
    return CompanyOfLine(CBCompanies, CBCompanies->currentIndex());
}

void TCompaniesFrame::FillCompanies()
{
    TMultiStorage& storage = GetMultiStorage();
    const QSignalBlocker quiet(CBCompanies);
    CBCompanies->clear();
    for (unsigned i = 0; i < storage.Count(); ++i) {
        TMultiStorageItem* company = storage.GetItem(i);
        CBCompanies->AddItem(company->GetDescription(), QVariant::fromValue(static_cast<void*>(company)));
    }
    int chosen = -1;
    for (int line = 0; chosen < 0 && storage.GetSelected() && line < CBCompanies->count(); ++line)
        if (CompanyOfLine(CBCompanies, line) == storage.GetSelected())
            chosen = line;
    CBCompanies->setCurrentIndex(chosen);
    if (OnChange)
        OnChange();
}

void TCompaniesFrame::RefreshDescriptions()
{
    for (int line = 0; line < CBCompanies->count(); ++line)
        if (TMultiStorageItem* company = CompanyOfLine(CBCompanies, line))
            CBCompanies->setItemText(line, company->GetDescription());
}
