#include "foundation/baseform.h"

VCL_DEFINE_CLASS(TBaseForm, Vcl::TForm::StaticClass())

TBaseForm::TBaseForm(Vcl::TComponent* owner, QWidget* parent) : Vcl::TForm(owner, parent) {}

void TBaseForm::OnBeforeShellLoad() {}

void TBaseForm::OnShellLoaded() {}
