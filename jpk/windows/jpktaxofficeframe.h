#pragma once
// The drop-down list of the tax offices a JPK file is addressed to: every office of the
// e-Deklaracje code list as its code, " - " and its name, picked only from the list.
#include "gui/framework/xsdenumarationcomboframe.h"
#include "gui/framework/xsdenumerationsource.h"
#include "xml/edeklaracje/edus_v4_0e.h"

class TJpkTaxOfficeFrame : public TXsdEnumarationComboFrame {
    VCL_CLASS(TJpkTaxOfficeFrame)
public:
    // The owner fills the list (FillItems) once it has made the frame.
    explicit TJpkTaxOfficeFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

private:
    eDUs_v4_0E::TeDKodUS FOffices{nullptr};
    TXsdValueEnumeration<eDUs_v4_0E::TeDKodUS> FOfficesSource{&FOffices};
};
