#pragma once
// The "Zobowiązanie podatkowe" page of the declaration window of each form edition: the
// deductions and refunds the user enters, and the tax payable, the excess of input tax, the
// refund total and the amount carried forward as the declaration works them out. One frame
// class per edition, each on its own edition's window; the box numbers of each are those of
// its form.
#include "vat/declaration/vat7amountsframe.h"

class TVat7PayableTaxFrame : public TVat7AmountsFrame {
    VCL_CLASS(TVat7PayableTaxFrame)
public:
    explicit TVat7PayableTaxFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // The change of every editable box.
    void EFld56Change();
};

class TVat7_v15PayableTaxFrame : public TVat7AmountsFrame {
    VCL_CLASS(TVat7_v15PayableTaxFrame)
public:
    explicit TVat7_v15PayableTaxFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // The change of every editable box.
    void EFld49Change();
};

class TVat7_v16PayableTaxFrame : public TVat7AmountsFrame {
    VCL_CLASS(TVat7_v16PayableTaxFrame)
public:
    explicit TVat7_v16PayableTaxFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // The change of every editable box.
    void EFld50Change();
};

class TVat7_v17PayableTaxFrame : public TVat7AmountsFrame {
    VCL_CLASS(TVat7_v17PayableTaxFrame)
public:
    explicit TVat7_v17PayableTaxFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // The change of every editable box.
    void EFld52Change();
};
