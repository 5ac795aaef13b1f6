#include "ledger/windows/valuelistframe.h"

#include "ledger/windows/controltexts.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>

VCL_DEFINE_CLASS(TValueListFrame, Vcl::TFrame::StaticClass())

TValueListFrame::TValueListFrame(Vcl::TComponent* owner, QWidget* parent, const char* section,
                                 const char* comboName, std::span<const int> values, int visibleRows,
                                 bool zeroClears)
    : Vcl::TFrame(owner, parent), FValues(values), FZeroClears(zeroClears)
{
    Combo = new Vcl::TComboBox(this, this);
    Combo->SetName(QString::fromLatin1(comboName));
    Combo->setMaxVisibleItems(visibleRows);
    Combo->addItems(ControlTextItems(section, comboName, int(values.size())));
    Combo->SetItemIndex(0);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Combo);
    // Entering the frame puts the focus on the list.
    setFocusProxy(Combo);
    QObject::connect(Combo, &QComboBox::activated, this, [this](int) {
        if (OnChange)
            OnChange(this);
    });
}

int TValueListFrame::GetValue() const
{
    const int index = Combo->ItemIndex();
    return index >= 0 && index < int(FValues.size()) ? FValues[index] : 0;
}

void TValueListFrame::SetValue(int value)
{
    if (value == 0 && FZeroClears) {
        Combo->SetItemIndex(-1);
        return;
    }
    for (std::size_t i = 0; i < FValues.size(); ++i)
        if (FValues[i] == value) {
            Combo->SetItemIndex(int(i));
            return;
        }
}

void TValueListFrame::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    Combo->setEnabled(enabled);
}
