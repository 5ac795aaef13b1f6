#pragma once
// The screen object's cursor: one cursor for the whole program, which the hourglass scopes
// set and restore, and which a message box and a modal window's loop put aside for the normal
// one while they ask the user; and its list of the installed fonts.
#include "platform/vcl/vclexport.h"

#include <QStringList>
#include <QtGlobal>

namespace Vcl {

using TCursor = qint16;
enum : TCursor { crDefault = 0, crArrow = -2, crIBeam = -4, crHourGlass = -11 };

class VCL_EXPORT TScreen {
public:
    TCursor Cursor() const { return FCursor; }
    // Any cursor but crDefault is shown over every window of the program. Every setting
    // counts, also one that leaves the cursor as it was.
    void SetCursor(TCursor cursor);
    // How many times the cursor has been set: a modal window's loop gives back the cursor it
    // found only when nothing set one while it ran.
    int CursorCount() const { return FCursorCount; }
    // The names of the installed fonts, in alphabetical order, as every font list offers them:
    // the system's faces, and the classic names the windows and printouts use for the faces
    // that stand in for them ("Arial" for Liberation Sans, see classicfonts.h).
    QStringList Fonts() const;

private:
    friend class TBoxCursor;
    // Shows the cursor without counting a setting.
    void ShowCursor(TCursor cursor);
    TCursor FCursor = crDefault;
    int FCursorCount = 0;
};

VCL_EXPORT TScreen* Screen();

// The normal cursor while a message box asks the user, as the system's box shows its own over
// an hourglass; the program's cursor comes back as it was when the box goes. The box is no
// setting of the program's: a modal window it stands over still gives back the cursor it found.
class VCL_EXPORT TBoxCursor {
public:
    TBoxCursor();
    ~TBoxCursor();
    TBoxCursor(const TBoxCursor&) = delete;
    TBoxCursor& operator=(const TBoxCursor&) = delete;

private:
    TCursor FSaved;
};

} // namespace Vcl
