#pragma once
// The companies of the Ordwell installation in a drop-down: first the default entry, which
// stands for the program's own folder (single-company mode), then one entry per company found
// under the Ordwell data root, with the company Ordwell has selected preselected in its
// multi-company mode.
#include "platform/vcl/form.h"

#include <QString>

#include <memory>

class TMultiStorage;

namespace Vcl {
class TComboBox;
}

class TFvCompaniesFrame : public Vcl::TFrame {
    VCL_CLASS(TFvCompaniesFrame)
public:
    explicit TFvCompaniesFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TFvCompaniesFrame() override;

    // The data folder of the chosen entry: the Ordwell folder for the default entry, the
    // company's folder under the data root for a company; empty with nothing chosen.
    virtual QString GetSelectedFolder();
    // The list anew from the Ordwell folder setting and the Ordwell data root.
    virtual void LoadCompanies();

    Vcl::TComboBox* CBCompany;

private:
    std::unique_ptr<TMultiStorage> FStorage;
};

// Where Ordwell keeps its companies' data folders: "Ordwell" in qm's data root (the folder
// common to all users on the platform Ordwell comes from).
QString FvDataRoot();
