#include "ledger/windows/entrycustomerpart.h"

#include "foundation/guiglossa.h"
#include "ledger/model/customer.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>

namespace {

constexpr const char* kEntryCustomerSection = "ENTRYCUSTOMERFRAME";

class TPlainEntryCustomerPart : public TEntryCustomerPart {
public:
    TPlainEntryCustomerPart(Vcl::TComponent* owner, QWidget* parent) : FFrame(new Vcl::TFrame(owner, parent))
    {
        FFrame->SetName(QStringLiteral("CustomerFrame"));
        auto* grid = new QGridLayout(FFrame);
        grid->setContentsMargins(0, 0, 0, 0);
        auto label = [&](const char* key, int row) {
            auto* made = new Vcl::TLabel(owner, FFrame);
            made->SetName(QString::fromLatin1(key));
            made->setText(QDX_LngStrW(kEntryCustomerSection, key));
            grid->addWidget(made, row, 0, Qt::AlignTop);
        };
        label("LName", 0);
        EName = new Vcl::TEdit(owner, FFrame);
        EName->SetName(QStringLiteral("EName"));
        EName->setMaxLength(255);
        grid->addWidget(EName, 0, 1);
        label("LAddress", 1);
        MAddress = new Vcl::TMemo(owner, FFrame);
        MAddress->SetName(QStringLiteral("MAddress"));
        MAddress->setFixedHeight(52);
        grid->addWidget(MAddress, 1, 1);
        label("LNIP", 2);
        ENIP = new Vcl::TEdit(owner, FFrame);
        ENIP->SetName(QStringLiteral("ENIP"));
        ENIP->setMaxLength(32);
        grid->addWidget(ENIP, 2, 1);
    }
    QWidget* Widget() override { return FFrame; }
    void ObjectToControls(Qmdataspace::TCustomer* customer) override
    {
        FCustomer = customer;
        EName->setText(customer ? customer->Name.GetValue() : QString());
        MAddress->setPlainText(customer ? customer->Address.GetValue() : QString());
        ENIP->setText(customer ? customer->VatId.GetValue() : QString());
    }
    void ControlsToObject() override
    {
        if (!FCustomer)
            return;
        FCustomer->Name.SetValue(EName->text().trimmed());
        FCustomer->Address.SetValue(MAddress->toPlainText().left(255).trimmed());
        FCustomer->VatId.SetValue(ENIP->text().trimmed());
    }
    void SetEnabled(bool enabled) override
    {
        FFrame->setEnabled(enabled);
    }

    Vcl::TEdit* EName;
    Vcl::TMemo* MAddress;
    Vcl::TEdit* ENIP;

private:
    Vcl::TFrame* FFrame;
    Qmdataspace::TCustomer* FCustomer = nullptr;
};

} // namespace

TEntryCustomerPartFactory& EntryCustomerPartFactory()
{
    static TEntryCustomerPartFactory factory;
    return factory;
}

TEntryCustomerPart* MakeEntryCustomerPart(Vcl::TComponent* owner, QWidget* parent)
{
    if (EntryCustomerPartFactory())
        return EntryCustomerPartFactory()(owner, parent);
    return new TPlainEntryCustomerPart(owner, parent);
}
