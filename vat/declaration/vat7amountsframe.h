#pragma once
// A page of amount boxes of a VAT-7 declaration (output tax, input tax or the payable-tax
// settlement), built from its edition's table. Each box the user may type in stands for one
// money box of the declaration in whole zloty; the derived boxes (totals, tax payable, excess,
// refund total, carry forward) are shown read-only as the declaration works them out. Every
// edit stores at once, so the derived boxes follow the typing. The output-tax, input-tax and
// payable-tax frames of each edition build on this one and bind the change of their boxes to
// their own handler.
#include "platform/vcl/form.h"
#include "vat/declaration/vat7formtable.h"

#include <functional>
#include <vector>

class QGridLayout;

namespace Vcl {
class TEdit;
}

namespace Qmdataspace {
class TVat7DataBase;
}

class TVat7AmountsFrame : public Vcl::TFrame {
    VCL_CLASS(TVat7AmountsFrame)
public:
    // Writes every box from the declaration; with all false a box that holds the keyboard
    // focus keeps what the user is typing. Derived boxes are always written.
    virtual void ObjectToControls(bool all);
    // Reads every editable box into the declaration: the text read leniently, rounded to whole
    // zloty half away from zero.
    virtual void ControlsToObject();

    // The edit of the box, or none when the page has no such box.
    Vcl::TEdit* BoxEdit(unsigned box) const;
    // The page's boxes in order, editable and derived.
    std::vector<unsigned> Boxes() const;

    // Borrowed from the window; none until a declaration is loaded.
    Qmdataspace::TVat7DataBase* Declaration = nullptr;
    // After the user changed a box and the frame stored and redisplayed itself.
    std::function<void(TVat7AmountsFrame* sender)> OnChange;

protected:
    // The page of the edition's table.
    TVat7AmountsFrame(Qmdataspace::TVat7Edition edition, TVat7AmountsPage TVat7FormTable::*page,
                      Vcl::TComponent* owner, QWidget* parent);
    // What a change of an editable box does: nothing while the frame writes its own boxes;
    // otherwise the boxes are stored, shown again (the box being typed in keeps the user's
    // text) and the change is told.
    void BoxChanged();
    // The handler the change of every editable box goes to; until one is bound, BoxChanged.
    void BindBoxChanges(std::function<void()> handler);

private:
    struct TBoxEdit {
        unsigned Box;
        TVat7Cell Kind;
        Vcl::TEdit* Edit;
    };

    TVat7AmountsFrame(const TVat7FormTable& table, const TVat7AmountsPage& page, Vcl::TComponent* owner,
                      QWidget* parent);
    void AddRow(QGridLayout* grid, int row, const TVat7Row& line);
    Vcl::TEdit* AddBox(const TVat7BoxCell& cell, bool bold);

    const TVat7FormTable& FTable;
    const TVat7AmountsPage& FPage;
    QWidget* FContent;
    std::vector<TBoxEdit> FBoxes;
    std::function<void()> FBoxChange;
    // Set while the frame writes its own boxes, whose changes are then no edits.
    bool FUpdating = false;
};

// A text of a declaration page: the edition's own section first, then edition 17's.
QString Vat7PageText(const char* section, const char* fullSection, const char* key);
