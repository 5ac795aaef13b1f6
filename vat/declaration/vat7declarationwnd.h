#pragma once
// The window of one VAT-7/VAT-7K declaration of one form edition: five pages (taxpayer, output
// tax, input tax, settlement, other data) over the declaration the creation command computed.
// Every box can be corrected; the derived boxes follow as the user types. Before a printout or
// a PDF three warnings guard amounts the form does not allow, and the signer is remembered
// after a successful output. The declaration is edited in memory only and never stored.
#include "gui/framework/objectbasewndex.h"
#include "vat/declaration/vat7formtable.h"

class TCompanyFrame;
class TVat7AmountsFrame;
class TVat7OtherDataFrame;

namespace Vcl {
class TPageControl;
class TTabSheet;
} // namespace Vcl

namespace Qmdataspace {
class TVat7DataBase;
}

class TVat7DeclarationWnd : public TObjectBaseWndEx {
    VCL_CLASS(TVat7DeclarationWnd)
public:
    TVat7DeclarationWnd(Qmdataspace::TVat7Edition edition, Vcl::TComponent* owner = nullptr,
                        QWidget* parent = nullptr);

    // Stores every page into the declaration; with validate, the three checks of the settlement
    // in order, each a warning the user may pass with Yes.
    bool ControlsToObject(bool validate) override;
    // The official form of the edition; refused on paper smaller than A4.
    void BuildPrintScript(QStringList& script) override;
    // Both run the checks first and do nothing when the user stops at a warning.
    void PrintObject(bool saveFirst, bool reloadAfterSave) override;
    void SaveToPdf(bool saveFirst, bool reloadAfterSave, bool asGraphics, bool sign, bool forEmail) override;
    void ObjectToControls() override;
    // One page changed: it is stored once more and every other page is shown afresh.
    virtual void FrameChanged(QWidget* frame);

    void BPrinterClick();
    void BPreviewClick();
    void BPrintClick();
    void BPDFClick();

    const TVat7FormTable& Table() const { return FTable; }
    // The declaration's boxes; none until a declaration of this edition is loaded.
    Qmdataspace::TVat7DataBase* Declaration() const { return FDeclaration; }

    Vcl::TPageControl* PageControl;
    Vcl::TTabSheet* TSTaxpayer;
    Vcl::TTabSheet* TSOutputTax;
    Vcl::TTabSheet* TSInputTax;
    Vcl::TTabSheet* TSPayableTax;
    Vcl::TTabSheet* TSOthers;
    TCompanyFrame* CompanyFrame;
    // The frames of the edition's form: TVat7_v17OutputTaxFrame, TVat7_v17InputTaxFrame,
    // TVat7_v17PayableTaxFrame and TVat7_v17OthersFrame on the window of form 17, and so on.
    TVat7AmountsFrame* OutputTaxFrame;
    TVat7AmountsFrame* InputTaxFrame;
    TVat7AmountsFrame* PayableTaxFrame;
    TVat7OtherDataFrame* OthersFrame;
    Vcl::TButton* BPrinter;
    Vcl::TButton* BPreview;
    Vcl::TButton* BPrint;
    Vcl::TButton* BPDF;

protected:
    // The taxpayer page comes to the front each time the window becomes the program's active
    // form, so a declaration always opens on it.
    void DoActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // False when the user answered anything but Yes.
    bool Vat7CheckPasses(bool fails, const char* key);
    void PlaceButtons();

    const TVat7FormTable& FTable;
    Qmdataspace::TVat7DataBase* FDeclaration = nullptr;
};

// The windows of the four editions, each made once for the whole run on first use.
class TVat7Wnd : public TVat7DeclarationWnd {
    VCL_CLASS(TVat7Wnd)
public:
    explicit TVat7Wnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};

class TVat7_v15Wnd : public TVat7DeclarationWnd {
    VCL_CLASS(TVat7_v15Wnd)
public:
    explicit TVat7_v15Wnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};

class TVat7_v16Wnd : public TVat7DeclarationWnd {
    VCL_CLASS(TVat7_v16Wnd)
public:
    explicit TVat7_v16Wnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};

class TVat7_v17Wnd : public TVat7DeclarationWnd {
    VCL_CLASS(TVat7_v17Wnd)
public:
    explicit TVat7_v17Wnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};

TVat7Wnd* Vat7Wnd();
TVat7_v15Wnd* Vat7_v15Wnd();
TVat7_v16Wnd* Vat7_v16Wnd();
TVat7_v17Wnd* Vat7_v17Wnd();
// The run's window of the edition.
TVat7DeclarationWnd* Vat7WndOf(Qmdataspace::TVat7Edition edition);
