/*
 * Funnels each kind of message through MsgBox, which picks the caption and passes the box to the
 * dialog service; the helpers differ in their flags, and ConfirmMsg also turns the answer into a
 * bool.
 */
#include "foundation/windows/messageboxes.h"

#include "foundation/myapplication.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/screen.h"

namespace {
// Starts empty, which means no override; setting an empty caption later brings the application
// title back.
QString& MsgBoxCaptionOverride()
{
    static QString caption;
    return caption;
}
} // namespace

void SetMsgBoxCaption(const QString& caption)
{
    MsgBoxCaptionOverride() = caption;
}

int MsgBox(const QString& text, unsigned flags)
{
    // An hourglass left over a message box would hide that the program waits for the user.
    const Vcl::TBoxCursor normalCursor;
    const QString& caption = MsgBoxCaptionOverride();
    return Vcl::DialogService().MessageBox(text, caption.isEmpty() ? MyApp()->Title() : caption, flags);
}

void ErrorMsg(const QString& text)
{
    MsgBox(text, Vcl::MB_ICONERROR);
}

void WarnMsg(const QString& text)
{
    MsgBox(text, Vcl::MB_ICONWARNING);
}

void NotifyMsg(const QString& text)
{
    MsgBox(text, Vcl::MB_ICONINFORMATION);
}

bool ConfirmMsg(const QString& text)
{
    return MsgBox(text, Vcl::MB_ICONQUESTION | Vcl::MB_YESNO) == Vcl::IDYES;
}
