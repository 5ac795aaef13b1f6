#pragma once
// The drop-down list of the companies of multi-company mode, sorted by their descriptions.
#include "platform/vcl/form.h"

#include <functional>

class TMultiStorageItem;

namespace Vcl {
class TComboBox;
}

class TCompaniesFrame : public Vcl::TFrame {
    VCL_CLASS(TCompaniesFrame)
public:
    explicit TCompaniesFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The company of the chosen line; none when no line is chosen.
    virtual TMultiStorageItem* GetSelectedCompany();
    // One line per company of the list, the company selected in the list chosen.
    virtual void FillCompanies();
    // Every line's text again from its company, the chosen line kept.
    virtual void RefreshDescriptions();

    Vcl::TComboBox* CBCompanies;
    // Another line chosen by the user or by the program.
    std::function<void()> OnChange;
};
