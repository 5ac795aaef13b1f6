/*
 * Chooses the edition for the page and fills the two change slots of TVat7OtherDataFrame, one for
 * ticks and date and one for the count. In all four classes the path ends in ChangeMade, which
 * does the storing and redisplaying.
 */
#include "vat/declaration/vat7othersframe.h"

using Qmdataspace::TVat7Edition;

VCL_DEFINE_CLASS(TVat7OthersFrame, TVat7OtherDataFrame::StaticClass())
VCL_DEFINE_CLASS(TVat7_v15OthersFrame, TVat7OtherDataFrame::StaticClass())
VCL_DEFINE_CLASS(TVat7_v16OthersFrame, TVat7OtherDataFrame::StaticClass())
VCL_DEFINE_CLASS(TVat7_v17OthersFrame, TVat7OtherDataFrame::StaticClass())

TVat7OthersFrame::TVat7OthersFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7OtherDataFrame(TVat7Edition::First, owner, parent)
{
    // Both slots get the same handler, so it cannot tell a tick from a new count.
    BindChanges([this] { CBFld66Click(); }, [this] { CBFld66Click(); });
}

void TVat7OthersFrame::CBFld66Click()
{
    ChangeMade();
}

TVat7_v15OthersFrame::TVat7_v15OthersFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7OtherDataFrame(TVat7Edition::V15, owner, parent)
{
    BindChanges([this] { CBFld59Click(); }, [this] { CBFld59Click(); });
}

void TVat7_v15OthersFrame::CBFld59Click()
{
    ChangeMade();
}

TVat7_v16OthersFrame::TVat7_v16OthersFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7OtherDataFrame(TVat7Edition::V16, owner, parent)
{
    BindChanges([this] { CBFld60Click(); }, [this] { EFld68Change(); });
}

// Being virtual, this is the one place where a derived frame can change the reaction to ticks,
// date and count together.
void TVat7_v16OthersFrame::Changed()
{
    ChangeMade();
}

void TVat7_v16OthersFrame::CBFld60Click()
{
    Changed();
}

void TVat7_v16OthersFrame::EFld68Change()
{
    Changed();
}

TVat7_v17OthersFrame::TVat7_v17OthersFrame(Vcl::TComponent* owner, QWidget* parent)
    : TVat7OtherDataFrame(TVat7Edition::V17, owner, parent)
{
    // A new count runs EFld69Change, then Changed, then ChangeMade; a tick or the date enters by
    // CBFld62Click and joins at Changed.
    BindChanges([this] { CBFld62Click(); }, [this] { EFld69Change(); });
}

void TVat7_v17OthersFrame::Changed()
{
    ChangeMade();
}

void TVat7_v17OthersFrame::CBFld62Click()
{
    Changed();
}

void TVat7_v17OthersFrame::EFld69Change()
{
    Changed();
}
