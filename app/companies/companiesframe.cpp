#include "app/companies/companiesframe.h"

#include "platform/os/regionalsettings.h"
#include "platform/vcl/stdctrls.h"
#include "storage/multistorage.h"
#include "storage/multistorageitem.h"

#include <QCollator>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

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
    std::vector<TMultiStorageItem*> companies;
    for (unsigned i = 0; i < storage.Count(); ++i)
        companies.push_back(storage.GetItem(i));
    QCollator collator{Platform::RegionalLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(companies.begin(), companies.end(), [&collator](TMultiStorageItem* a, TMultiStorageItem* b) {
        return collator.compare(a->GetDescription(), b->GetDescription()) < 0;
    });
    const QSignalBlocker quiet(CBCompanies);
    CBCompanies->clear();
    int chosen = -1;
    for (TMultiStorageItem* company : companies) {
        if (company == storage.GetSelected())
            chosen = CBCompanies->count();
        CBCompanies->addItem(company->GetDescription(), QVariant::fromValue(static_cast<void*>(company)));
    }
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
