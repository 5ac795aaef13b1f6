/*
 * Ties the name and address of one customer to two edits through the overrides that the base
 * window calls. Data goes from Object to the edits in ObjectToControls and back in
 * ControlsToObject, where a refused name returns false before anything is written, so the customer
 * keeps its earlier values.
 */
#pragma once
// A small edit window on a customer, as the application's windows derive the base: a name
// that must not be empty and an address on a panel. It counts the base's calls into it.
#include "foundation/windows/messageboxes.h"
#include "gui/framework/objectbasewndex.h"
#include "ledger/model/customer.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

class TCustomerTestWnd : public TObjectBaseWndEx {
public:
    TCustomerTestWnd()
    {
        ObjectType = 16;
        BaseCaption = QStringLiteral("Kontrahent");
        EName = new Vcl::TEdit(this);
        EName->SetName(QStringLiteral("EName"));
        EName->setGeometry(8, 8, 300, 24);
        PAddress = new Vcl::TPanel(this);
        PAddress->SetName(QStringLiteral("PAddress"));
        PAddress->setGeometry(8, 40, 400, 80);
        // The parent is the panel, so the position counts from the panel's corner: 8, 8 here is
        // 16, 48 in the window.
        EAddress = new Vcl::TEdit(PAddress);
        EAddress->SetName(QStringLiteral("EAddress"));
        EAddress->setGeometry(8, 8, 300, 24);
    }

    // Null when there is no object or it is of another type. ObjectToControls then shows empty
    // edits; ControlsToObject and BuildPrintScript need a customer.
    Qmdataspace::TCustomer* Customer() const { return dynamic_cast<Qmdataspace::TCustomer*>(Object); }

    void ObjectToControls() override
    {
        ++Fills;
        EName->setText(Customer() ? Customer()->Name.GetValue() : QString());
        EAddress->setText(Customer() ? Customer()->Address.GetValue() : QString());
    }
    bool ControlsToObject(bool validate) override
    {
        ++Reads;
        // Trimming serves the check only; the name is stored as typed.
        if (validate && EName->text().trimmed().isEmpty()) {
            ErrorMsg(QStringLiteral("Podaj nazwę kontrahenta."));
            return false;
        }
        Customer()->Name.SetValue(EName->text());
        Customer()->Address.SetValue(EAddress->text());
        return true;
    }
    void BuildPrintScript(QStringList& script) override
    {
        script << QStringLiteral("<p>") + Customer()->Name.GetValue() + QStringLiteral("</p>");
    }
    void OnPdfSaved() override { ++PdfSaved; }
    void OnWorkingCopyCreated() override { ++CopiesCreated; }

    Vcl::TEdit* EName;
    Vcl::TPanel* PAddress;
    Vcl::TEdit* EAddress;
    int Fills = 0;
    int Reads = 0;
    int PdfSaved = 0;
    int CopiesCreated = 0;
};
