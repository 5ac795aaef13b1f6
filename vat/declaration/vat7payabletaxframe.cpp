/*
 * Sets up the tax-payable page for four editions of the form, passing the edition and the Payable
 * member of TVat7FormTable to TVat7AmountsFrame. A box change goes through the handler bound in
 * the constructor to BoxChanged, and these classes do no arithmetic themselves.
 */
#include "vat/declaration/vat7payabletaxframe.h"

using Qmdataspace::TVat7Edition;

// The parent class named here repeats the C++ base of each frame, so a change of base has to be
// made in both places.
VCL_DEFINE_CLASS(TVat7PayableTaxFrame, TVat7AmountsFrame::StaticClass())
VCL_DEFINE_CLASS(TVat7_v15PayableTaxFrame, TVat7AmountsFrame::StaticClass())
VCL_DEFINE_CLASS(TVat7_v16PayableTaxFrame, TVat7AmountsFrame::StaticClass())
VCL_DEFINE_CLASS(TVat7_v17PayableTaxFrame, TVat7AmountsFrame::StaticClass())

TVat7PayableTaxFrame::TVat7PayableTaxFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7AmountsFrame(TVat7Edition::First, &TVat7FormTable::Payable, owner, parent)
{
    // Bound in the constructor body, when the TVat7AmountsFrame part is already complete.
    BindBoxChanges([this] { EFld56Change(); });
}

void TVat7PayableTaxFrame::EFld56Change()
{
    BoxChanged();
}

TVat7_v15PayableTaxFrame::TVat7_v15PayableTaxFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7AmountsFrame(TVat7Edition::V15, &TVat7FormTable::Payable, owner, parent)
{
    BindBoxChanges([this] { EFld49Change(); });
}

void TVat7_v15PayableTaxFrame::EFld49Change()
{
    BoxChanged();
}

TVat7_v16PayableTaxFrame::TVat7_v16PayableTaxFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7AmountsFrame(TVat7Edition::V16, &TVat7FormTable::Payable, owner, parent)
{
    BindBoxChanges([this] { EFld50Change(); });
}

void TVat7_v16PayableTaxFrame::EFld50Change()
{
    BoxChanged();
}

TVat7_v17PayableTaxFrame::TVat7_v17PayableTaxFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7AmountsFrame(TVat7Edition::V17, &TVat7FormTable::Payable, owner, parent)
{
    BindBoxChanges([this] { EFld52Change(); });
}

void TVat7_v17PayableTaxFrame::EFld52Change()
{
    BoxChanged();
}
