#pragma once
// The year field of the print settings: an edit with an up-down control from 1900 to 2100,
// set to the current year when made. Typing a year moves the arrows' position with it; what
// is not a year within the range leaves the position where it was.
#include <QString>

class QLineEdit;

namespace Vcl {
class TComponent;
class TEdit;
class TUpDown;
} // namespace Vcl

class QWidget;

struct TYearField {
    Vcl::TEdit* Edit = nullptr;
    Vcl::TUpDown* UpDown = nullptr;
};

TYearField MakeYearField(Vcl::TComponent* owner, QWidget* parent, const QString& editName, const QString& upDownName);
