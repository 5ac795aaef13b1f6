#pragma once
// The "Inne" page of a VAT-7 declaration: the additional-information ticks, the VAT-ZD
// attachments and the signer with the date of filling, built from the edition's table. The
// signer is remembered in the settings only after the declaration was printed or written.
// The other-data frames of each edition build on this one and bind the changes of the ticks,
// the date and the count to their own handlers.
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
    // The VAT-ZD count is open exactly while "VAT-ZD" is ticked.
    virtual void UpdateControls();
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

protected:
    // The other-data boxes of the edition's table.
    TVat7OtherDataFrame(Qmdataspace::TVat7Edition edition, Vcl::TComponent* owner, QWidget* parent);
    // What a change the user made to a tick, the count or the date does: nothing while the
    // frame writes its own controls; otherwise store, redisplay (the texts trimmed), tell the
    // window, and open or close the count.
    void ChangeMade();
    // The handlers the ticks with the date, and the count, go to; until bound, ChangeMade.
    void BindChanges(std::function<void()> tickOrDate, std::function<void()> count);

private:
    const TVat7FormTable& FTable;
    std::function<void()> FTickChange;
    std::function<void()> FCountChange;
    // Set while the frame writes its own controls, whose changes are then no edits.
    bool FUpdating = false;
};
