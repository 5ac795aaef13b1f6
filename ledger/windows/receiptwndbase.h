#pragma once
// What the internal-receipt and cost-update-receipt editors share: the number field and the
// kind and issue-date frames with their number proposals, the remarks and booked controls,
// the print buttons, "Anuluj" that closes with OK after printing, and the receipt save
// procedure. All five document kinds share one number space: saving a number another stored
// document holds asks first, and "yes" deletes those documents.
#include "gui/framework/objectbasewndex.h"

#include <initializer_list>

class TReceiptTypeComboFrame;
class TSeqNoFrame;
class TTDateFrame;

namespace Qmdataspace {
class TBasicDocumentData;
} // namespace Qmdataspace

namespace Vcl {
class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TMemo;
} // namespace Vcl

class TReceiptWndBase : public TObjectBaseWndEx {
    VCL_CLASS(TReceiptWndBase)
public:
    // The window's texts live in the language section; the kind frame is the derived
    // window's own, made with this window as its owner.
    TReceiptWndBase(Vcl::TComponent* owner, QWidget* parent, const char* section, TReceiptTypeComboFrame* typeFrame);

    // The receipt save procedure: the controls read and checked, the question when another
    // document holds the number, insert or update, the other documents with the number
    // deleted, the data file written.
    bool SaveObject() override;
    // Enables what depends on the kind or the period; nothing here.
    virtual void UpdateControlStates() {}
    // The new issue date, and a number proposed for it when the receipt was never stored.
    virtual void IssueDateChanged();
    // The new kind; back at the loaded kind a stored receipt shows its own number again,
    // otherwise a number is proposed for the new kind.
    virtual void TypeChanged();

    void BPrinterClick();
    void BPreviewClick();
    void BPrintClick();
    // Closes with OK when the receipt was printed from here (it was saved then), so the
    // caller receives it; otherwise with Cancel.
    void BCancelClick();

    TSeqNoFrame* SeqNoFrame;
    TTDateFrame* IssueDateFrame;
    TReceiptTypeComboFrame* TypeFrame;
    Vcl::TEdit* EAmount;
    Vcl::TMemo* MRemarks;
    Vcl::TCheckBox* CBBooked;
    Vcl::TButton* BPrint;
    Vcl::TButton* BPreview;
    Vcl::TButton* BPrinter;

    // The value the booked flag holds for a booked receipt.
    static constexpr uint32_t BookedFlag = 4294967295u;

protected:
    // A date frame sized for a row of the window.
    static void FitDateFrame(TTDateFrame* frame);
    // A label of the window, named for its language key.
    Vcl::TLabel* MakeLabel(const char* name);
    // Tab walks the controls in the given order, row by row as the window lays them out;
    // the first of them has the focus when the window shows.
    void SetTabOrder(std::initializer_list<QWidget*> order);
    void DoShow() override;
    // The edited receipt's document data; null without one.
    Qmdataspace::TBasicDocumentData* DocumentData() const;
    // Kind, number (kind filter 0), issue date, remarks and the booked box from the receipt;
    // remembers the loaded kind.
    void LoadDocumentControls();
    // Kind, number, issue date, remarks (trimmed) and booked flag into the receipt.
    void ReadDocumentControls();
    // A blank number: the error box, the focus left where it is; false then.
    bool CheckSeqNo();
    // A text of the window's language section.
    QString Text(const char* key) const;

    const char* FSection;
    unsigned FLoadedType = 0;
    QWidget* FFirstTabStop = nullptr;
};
