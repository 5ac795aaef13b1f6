#pragma once
// The "Podatek należny" page of the declaration window of each form edition: the taxable bases
// and output tax, one row per kind of supply, and the two totals the declaration works out.
// One frame class per edition, each on its own edition's window; the rows, box numbers and
// captions of each are those of its form.
#include "vat/declaration/vat7amountsframe.h"

class TVat7OutputTaxFrame : public TVat7AmountsFrame {
    VCL_CLASS(TVat7OutputTaxFrame)
public:
    explicit TVat7OutputTaxFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // The change of every editable box.
    void EFld20Change();
};

class TVat7_v15OutputTaxFrame : public TVat7AmountsFrame {
    VCL_CLASS(TVat7_v15OutputTaxFrame)
public:
    explicit TVat7_v15OutputTaxFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // The change of every editable box.
    void EFld10Change();
};

class TVat7_v16OutputTaxFrame : public TVat7AmountsFrame {
    VCL_CLASS(TVat7_v16OutputTaxFrame)
public:
    explicit TVat7_v16OutputTaxFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // The change of every editable box.
    void EFld10Change();
};

class TVat7_v17OutputTaxFrame : public TVat7AmountsFrame {
    VCL_CLASS(TVat7_v17OutputTaxFrame)
public:
    explicit TVat7_v17OutputTaxFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // The change of every editable box.
    void EFld10Change();
};
