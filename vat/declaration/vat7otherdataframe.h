#pragma once
// The "Inne" page of a VAT-7 declaration: the additional-information ticks, the VAT-ZD
// attachments and the signer with the date of filling, built from the edition's table. The
// signer is remembered in the settings only after the declaration was printed or written.
#include "platform/vcl/form.h"
#include "vat/declaration/vat7formtable.h"

#include <functional>
#include <vector>

class TTDateFrame;

namespace Vcl {
class TCheckBox;
class TEdit;
class TLabel;
class TUpDown;
} // namespace Vcl

namespace Qmdataspace {
class TVat7DataBase;
}

class TVat7OtherDataFrame : public Vcl::TFrame {
    VCL_CLASS(TVat7OtherDataFrame)
public:
    TVat7OtherDataFrame(const TVat7FormTable& table, Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The VAT-ZD count is open exactly while "VAT-ZD" is ticked.
    virtual void UpdateControls();
    // A tick, the count or the date changed by the user: store, redisplay (the texts trimmed),
    // tell the window.
    virtual void Changed();
    virtual void ObjectToControls();
    virtual void ControlsToObject();
    // The signer's first name, surname and telephone, trimmed, into the settings, so the next
    // declaration starts with the same signer.
    virtual void StoreSignerInSettings();

    Vcl::TCheckBox* Tick(unsigned box) const;

    Qmdataspace::TVat7DataBase* Declaration = nullptr;
    std::function<void(TVat7OtherDataFrame* sender)> OnChange;

    std::vector<Vcl::TCheckBox*> Ticks;
    Vcl::TCheckBox* CBVatZd;
    Vcl::TEdit* EVatZdCount;
    Vcl::TUpDown* UDVatZdCount;
    Vcl::TLabel* LPieces;
    Vcl::TEdit* EFirstName;
    Vcl::TEdit* ELastName;
    Vcl::TEdit* EPhone;
    TTDateFrame* FillDateFrame;

private:
    const TVat7FormTable& FTable;
    bool FUpdating = false;
};
