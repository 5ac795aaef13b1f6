/*
 * Sets up the output-tax page for four editions of the form. The constructors pick the edition and
 * the Output member of TVat7FormTable, from which TVat7AmountsFrame is built, and then bind the
 * box changes. A change runs the bound lambda, the class's handler and then BoxChanged.
 */
#include "vat/declaration/vat7outputtaxframe.h"

using Qmdataspace::TVat7Edition;

VCL_DEFINE_CLASS(TVat7OutputTaxFrame, TVat7AmountsFrame::StaticClass())
VCL_DEFINE_CLASS(TVat7_v15OutputTaxFrame, TVat7AmountsFrame::StaticClass())
VCL_DEFINE_CLASS(TVat7_v16OutputTaxFrame, TVat7AmountsFrame::StaticClass())
VCL_DEFINE_CLASS(TVat7_v17OutputTaxFrame, TVat7AmountsFrame::StaticClass())

TVat7OutputTaxFrame::TVat7OutputTaxFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7AmountsFrame(TVat7Edition::First, &TVat7FormTable::Output, owner, parent)
{
    BindBoxChanges([this] { EFld20Change(); });
}

void TVat7OutputTaxFrame::EFld20Change()
{
    BoxChanged();
}

TVat7_v15OutputTaxFrame::TVat7_v15OutputTaxFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7AmountsFrame(TVat7Edition::V15, &TVat7FormTable::Output, owner, parent)
{
    // Three of the classes have a handler named EFld10Change, but they are separate methods that
    // are not virtual; changing one leaves the other editions as they are.
    BindBoxChanges([this] { EFld10Change(); });
}

void TVat7_v15OutputTaxFrame::EFld10Change()
{
    BoxChanged();
}

TVat7_v16OutputTaxFrame::TVat7_v16OutputTaxFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7AmountsFrame(TVat7Edition::V16, &TVat7FormTable::Output, owner, parent)
{
    BindBoxChanges([this] { EFld10Change(); });
}

void TVat7_v16OutputTaxFrame::EFld10Change()
{
    BoxChanged();
}

TVat7_v17OutputTaxFrame::TVat7_v17OutputTaxFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7AmountsFrame(TVat7Edition::V17, &TVat7FormTable::Output, owner, parent)
{
    BindBoxChanges([this] { EFld10Change(); });
}

void TVat7_v17OutputTaxFrame::EFld10Change()
{
    BoxChanged();
}
