/*
 * Keeps the register's font and margins in one object for the whole program and gives access to it
 * through plain functions. Setters store values as given, without range checks, and the next
 * getter call returns them.
 */
#include "vat/vatregisterlayout.h"

namespace Vatregister {
namespace {

struct TVatRegisterLayout {
    QString FontName = GetDefaultVatRegisterFontName();
    int FontSize = GetDefaultVatRegisterFontSize();
    int MarginLeft = GetDefaultVatRegisterMarginLeft();
    int MarginTop = GetDefaultVatRegisterMarginTop();
    int MarginRight = GetDefaultVatRegisterMarginRight();
    int MarginBottom = GetDefaultVatRegisterMarginBottom();
};

// The object is made on the first call, with the defaults as its starting values, so it is ready
// even for code that runs during static initialisation. The reference lets the setters change that
// same object.
TVatRegisterLayout& VatRegisterLayout()
{
    static TVatRegisterLayout format;
    return format;
}

} // namespace

QString GetVatRegisterFontName() { return VatRegisterLayout().FontName; }
void SetVatRegisterFontName(const QString& value) { VatRegisterLayout().FontName = value; }
int GetVatRegisterFontSize() { return VatRegisterLayout().FontSize; }
void SetVatRegisterFontSize(int value) { VatRegisterLayout().FontSize = value; }
int GetVatRegisterMarginLeft() { return VatRegisterLayout().MarginLeft; }
void SetVatRegisterMarginLeft(int value) { VatRegisterLayout().MarginLeft = value; }
int GetVatRegisterMarginTop() { return VatRegisterLayout().MarginTop; }
void SetVatRegisterMarginTop(int value) { VatRegisterLayout().MarginTop = value; }
int GetVatRegisterMarginRight() { return VatRegisterLayout().MarginRight; }
void SetVatRegisterMarginRight(int value) { VatRegisterLayout().MarginRight = value; }
int GetVatRegisterMarginBottom() { return VatRegisterLayout().MarginBottom; }
void SetVatRegisterMarginBottom(int value) { VatRegisterLayout().MarginBottom = value; }

// The defaults are separate functions so that they remain available after a change: with the size
// set to 10, this group still reports 8.
QString GetDefaultVatRegisterFontName() { return QStringLiteral("Arial"); }
int GetDefaultVatRegisterFontSize() { return 8; }
int GetDefaultVatRegisterMarginLeft() { return 10; }
int GetDefaultVatRegisterMarginTop() { return 10; }
int GetDefaultVatRegisterMarginRight() { return 10; }
int GetDefaultVatRegisterMarginBottom() { return 10; }

} // namespace Vatregister
