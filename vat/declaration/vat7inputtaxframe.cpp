/*
 * Sets up the input-tax page for four editions of the form. Each constructor gives
 * TVat7AmountsFrame its edition and the Input member of TVat7FormTable, then binds box changes to
 * a handler of its own class. The handlers all go straight on to BoxChanged, so the classes differ
 * in the edition they pass and in the name of the handler.
 */
#include "vat/declaration/vat7inputtaxframe.h"

using Qmdataspace::TVat7Edition;

VCL_DEFINE_CLASS(TVat7InputTaxFrame, TVat7AmountsFrame::StaticClass())
VCL_DEFINE_CLASS(TVat7_v15InputTaxFrame, TVat7AmountsFrame::StaticClass())
VCL_DEFINE_CLASS(TVat7_v16InputTaxFrame, TVat7AmountsFrame::StaticClass())
VCL_DEFINE_CLASS(TVat7_v17InputTaxFrame, TVat7AmountsFrame::StaticClass())

TVat7InputTaxFrame::TVat7InputTaxFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7AmountsFrame(TVat7Edition::First, &TVat7FormTable::Input, owner, parent)
{
    // The bound handler takes no argument, so it does not learn which box changed, and BoxChanged
    // is not told either.
    BindBoxChanges([this] { EFld47Change(); });
}

void TVat7InputTaxFrame::EFld47Change()
{
    BoxChanged();
}

TVat7_v15InputTaxFrame::TVat7_v15InputTaxFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7AmountsFrame(TVat7Edition::V15, &TVat7FormTable::Input, owner, parent)
{
    BindBoxChanges([this] { EFld40Change(); });
}

void TVat7_v15InputTaxFrame::EFld40Change()
{
    BoxChanged();
}

TVat7_v16InputTaxFrame::TVat7_v16InputTaxFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7AmountsFrame(TVat7Edition::V16, &TVat7FormTable::Input, owner, parent)
{
    BindBoxChanges([this] { EFld41Change(); });
}

void TVat7_v16InputTaxFrame::EFld41Change()
{
    BoxChanged();
}

TVat7_v17InputTaxFrame::TVat7_v17InputTaxFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7AmountsFrame(TVat7Edition::V17, &TVat7FormTable::Input, owner, parent)
{
    BindBoxChanges([this] { EFld42Change(); });
}

void TVat7_v17InputTaxFrame::EFld42Change()
{
    BoxChanged();
}
