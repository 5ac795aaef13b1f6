#pragma once
// The "Podatek naliczony" page of the declaration window of each form edition: the surplus
// carried over, the acquisitions of fixed assets and of other goods and services with their
// input tax, the corrections and the total input tax to deduct. One frame class per edition,
// each on its own edition's window; the rows and box numbers of each are those of its form.
#include "vat/declaration/vat7amountsframe.h"

class TVat7InputTaxFrame : public TVat7AmountsFrame {
    VCL_CLASS(TVat7InputTaxFrame)
public:
    explicit TVat7InputTaxFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // The change of every editable box.
    void EFld47Change();
};

class TVat7_v15InputTaxFrame : public TVat7AmountsFrame {
    VCL_CLASS(TVat7_v15InputTaxFrame)
public:
    explicit TVat7_v15InputTaxFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // The change of every editable box.
    void EFld40Change();
};

class TVat7_v16InputTaxFrame : public TVat7AmountsFrame {
    VCL_CLASS(TVat7_v16InputTaxFrame)
public:
    explicit TVat7_v16InputTaxFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // The change of every editable box.
    void EFld41Change();
};

class TVat7_v17InputTaxFrame : public TVat7AmountsFrame {
    VCL_CLASS(TVat7_v17InputTaxFrame)
public:
    explicit TVat7_v17InputTaxFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // The change of every editable box.
    void EFld42Change();
};
