#include "platform/vcl/screen.h"

#include "platform/vcl/classicfonts.h"

#include <QCursor>
#include <QGuiApplication>

namespace Vcl {
namespace {

Qt::CursorShape ShapeOf(TCursor cursor)
{
    switch (cursor) {
    case crHourGlass:
        return Qt::WaitCursor;
    case crIBeam:
        return Qt::IBeamCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

void TScreen::SetCursor(TCursor cursor)
{
    ++FCursorCount;
    ShowCursor(cursor);
}

void TScreen::ShowCursor(TCursor cursor)
{
    if (cursor == FCursor)
        return;
    // The screen holds at most one override of its own on Qt's stack, so overrides that
    // others push (drag and drop) stay balanced.
    if (FCursor != crDefault && cursor != crDefault)
        QGuiApplication::changeOverrideCursor(QCursor(ShapeOf(cursor)));
    else if (cursor != crDefault)
        QGuiApplication::setOverrideCursor(QCursor(ShapeOf(cursor)));
    else
        QGuiApplication::restoreOverrideCursor();
    FCursor = cursor;
}

QStringList TScreen::Fonts() const
{
    return InstalledFontNames();
}

TScreen* Screen()
{
    static TScreen screen;
    return &screen;
}

TBoxCursor::TBoxCursor() : FSaved(Screen()->Cursor())
{
    Screen()->ShowCursor(crDefault);
}

TBoxCursor::~TBoxCursor()
{
    Screen()->ShowCursor(FSaved);
}

} // namespace Vcl
