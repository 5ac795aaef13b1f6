#pragma once
// The "Inne" page of the declaration window of each form edition: the additional-information
// ticks, the VAT-ZD attachments and the signer. One frame class per edition, each on its own
// edition's window; the boxes of each are those of its form. The frames of the two earlier
// editions handle every change in their tick handler; the two later ones have a change
// operation of their own that the ticks, the date and the count go through.
#include "vat/declaration/vat7otherdataframe.h"

class TVat7OthersFrame : public TVat7OtherDataFrame {
    VCL_CLASS(TVat7OthersFrame)
public:
    explicit TVat7OthersFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // The change of every tick, of the date and of the attachment count.
    void CBFld66Click();
};

class TVat7_v15OthersFrame : public TVat7OtherDataFrame {
    VCL_CLASS(TVat7_v15OthersFrame)
public:
    explicit TVat7_v15OthersFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // The change of every tick, of the date and of the attachment count.
    void CBFld59Click();
};

class TVat7_v16OthersFrame : public TVat7OtherDataFrame {
    VCL_CLASS(TVat7_v16OthersFrame)
public:
    explicit TVat7_v16OthersFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // A tick, the count or the date changed by the user: store, redisplay (the texts trimmed),
    // tell the window, open or close the count.
    virtual void Changed();
    // The change of every tick and of the date.
    void CBFld60Click();
    // The change of the attachment count.
    void EFld68Change();
};

class TVat7_v17OthersFrame : public TVat7OtherDataFrame {
    VCL_CLASS(TVat7_v17OthersFrame)
public:
    explicit TVat7_v17OthersFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // A tick, the count or the date changed by the user: store, redisplay (the texts trimmed),
    // tell the window, open or close the count.
    virtual void Changed();
    // The change of every tick and of the date.
    void CBFld62Click();
    // The change of the attachment count.
    void EFld69Change();
};
