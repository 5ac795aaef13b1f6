#include "foundation/windows/seqnomodeframe.h"

#include "foundation/guiglossa.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>

VCL_DEFINE_CLASS(TSeqNoModeFrame, Vcl::TFrame::StaticClass())

namespace {
constexpr int kModeCount = 3;
}

TSeqNoModeFrame::TSeqNoModeFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("SeqNoModeFrame"));
    CBSeqNoMode = new Vcl::TComboBox(this, this);
    CBSeqNoMode->SetName(QStringLiteral("CBSeqNoMode"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBSeqNoMode);

    // The item index is the mode, so the list always has its three items, even when the
    // interface texts lack some of them.
    QStringList items = QDX_LngStrW("SEQNOMODEFRAME", "CBSeqNoMode").split(u';');
    while (items.size() < kModeCount)
        items << QString();
    CBSeqNoMode->addItems(items.mid(0, kModeCount));
    CBSeqNoMode->setCurrentIndex(-1);

    // Entering the frame, by Tab, an arrow key or the program, puts the focus on the list.
    setFocusProxy(CBSeqNoMode);
    connect(CBSeqNoMode, &QComboBox::activated, this, [this](int) {
        if (OnModeSelect)
            OnModeSelect(this);
    });
}

TSeqNoModeFrame::~TSeqNoModeFrame() = default;

quint32 TSeqNoModeFrame::GetMode() const
{
    const int index = CBSeqNoMode->currentIndex();
    return index == 1 || index == 2 ? quint32(index) : 0;
}

void TSeqNoModeFrame::SetMode(quint32 mode)
{
    if (mode < kModeCount)
        CBSeqNoMode->setCurrentIndex(int(mode));
}
