/*
 * Defines the dialog's class entry under TBaseForm and its forwarding constructor.
 */
#include "gui/framework/smartlisteditdialog.h"

VCL_DEFINE_CLASS(TSmartListEditDialog, TBaseForm::StaticClass())

TSmartListEditDialog::TSmartListEditDialog(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent) {}
