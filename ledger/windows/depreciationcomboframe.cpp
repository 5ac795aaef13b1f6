#include "ledger/windows/depreciationcomboframe.h"

#include "ledger/windows/controltexts.h"
#include "platform/vcl/stdctrls.h"

#include <QEvent>
#include <QHBoxLayout>

VCL_DEFINE_CLASS(TDepreciationComboFrame, Vcl::TFrame::StaticClass())

namespace {

constexpr int kDepreciationComboItems = 3;

} // namespace

TDepreciationComboFrame::TDepreciationComboFrame(Vcl::TComponent* owner, QWidget* parent, const char* section,
                                                 const char* comboName)
    : Vcl::TFrame(owner, parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Combo = new Vcl::TComboBox(this, this);
    Combo->SetName(QString::fromLatin1(comboName));
    Combo->addItems(ControlTextItems(section, comboName, kDepreciationComboItems));
    Combo->setMaxVisibleItems(12);
    Combo->SetItemIndex(0);
    layout->addWidget(Combo);
    setFocusProxy(Combo);
    connect(Combo, &QComboBox::activated, this, [this](int) {
        if (OnChange)
            OnChange(this);
    });
}

unsigned TDepreciationComboFrame::GetValue() const
{
    const int index = Combo->ItemIndex();
    return index < 0 ? 0 : unsigned(index + 1);
}

void TDepreciationComboFrame::SetValue(unsigned code)
{
    if (code == 0)
        Combo->SetItemIndex(-1);
    else if (code <= kDepreciationComboItems)
        Combo->SetItemIndex(int(code) - 1);
}

void TDepreciationComboFrame::changeEvent(QEvent* event)
{
    // Enabling the frame enables its list with it; a parent's disabling leaves both their own
    // flags alone.
    if (event->type() == QEvent::EnabledChange)
        Combo->setEnabled(Enabled());
    Vcl::TFrame::changeEvent(event);
}
