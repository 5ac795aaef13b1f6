#pragma once
// The screen object's cursor: one cursor for the whole program, which the hourglass scopes
// and the message boxes set and restore; and its list of the installed fonts.
#include "platform/vcl/vclexport.h"

#include <QStringList>
#include <QtGlobal>

namespace Vcl {

using TCursor = qint16;
enum : TCursor { crDefault = 0, crArrow = -2, crIBeam = -4, crHourGlass = -11 };

class VCL_EXPORT TScreen {
public:
    TCursor Cursor() const { return FCursor; }
    // Any cursor but crDefault is shown over every window of the program.
    void SetCursor(TCursor cursor);
    // The names of the installed fonts, in alphabetical order, as every font list offers them:
    // the system's faces, and the classic names the windows and printouts use for the faces
    // that stand in for them ("Arial" for Liberation Sans, see classicfonts.h).
    QStringList Fonts() const;

private:
    TCursor FCursor = crDefault;
};

VCL_EXPORT TScreen* Screen();

} // namespace Vcl
