#pragma once
// The print layout of the VAT register, one set for the whole program. Its print-format
// dialog changes it; the shell copies it into qm.ini when it saves the settings and back
// when it loads them. The values at program start are also the dialog's "Domyślne", and
// differ from the settings' own defaults.
#include <QString>

namespace Vatregister {

QString GetVatRegisterFontName();
void SetVatRegisterFontName(const QString& value);
int GetVatRegisterFontSize();  // points
void SetVatRegisterFontSize(int value);
// Margins in millimetres.
int GetVatRegisterMarginLeft();
void SetVatRegisterMarginLeft(int value);
int GetVatRegisterMarginTop();
void SetVatRegisterMarginTop(int value);
int GetVatRegisterMarginRight();
void SetVatRegisterMarginRight(int value);
int GetVatRegisterMarginBottom();
void SetVatRegisterMarginBottom(int value);

QString GetDefaultVatRegisterFontName();
int GetDefaultVatRegisterFontSize();
int GetDefaultVatRegisterMarginLeft();
int GetDefaultVatRegisterMarginTop();
int GetDefaultVatRegisterMarginRight();
int GetDefaultVatRegisterMarginBottom();

} // namespace Vatregister
