/*
 * Implements plane geometry on integer rectangles, lines and four-cornered rotated rectangles
 * behind a C interface. The exported functions that take pointers check them, do nothing or return
 * 0 when one they need is null, and then leave the work to the private helpers or to each other.
 * Intermediate results are held in 64-bit integers or doubles, because sums and differences of
 * 32-bit coordinates can overflow, and nearly every computed coordinate comes back through Round.
 * No state is kept between calls, so the functions may be called in any order. Results replace the
 * input or go to an out parameter.
 */
#include "platform/polyform/polyform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;

std::int32_t Round(double v)
{
    // NaN is the one value that differs from itself. It has to leave here, because clamp would
    // pass it on and its conversion to an integer has no defined result.
    if (!(v == v))
        return 0;
    v = std::clamp(v, double(std::numeric_limits<std::int32_t>::min()), double(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(std::lround(v));
}

// Signed: a rectangle with its sides the wrong way round gives a negative width. The 64-bit type
// is needed because right - left can reach 4294967295.
std::int64_t Width(const PolyformRect& r)
{
    return std::int64_t(r.right) - r.left;
}

std::int64_t Height(const PolyformRect& r)
{
    return std::int64_t(r.bottom) - r.top;
}

// Works out the far sides in 64 bits before rounding. The sides saturate separately, so a
// rectangle pushed against the end of the coordinate range loses size there rather than wrapping
// round.
void SetSize(PolyformRect& r, std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
{
    r.left = Round(double(left));
    r.top = Round(double(top));
    r.right = Round(double(left + width));
    r.bottom = Round(double(top + height));
}

// Sizes above 2147483647 are cut to that value, since the area's far corner must be a signed
// coordinate.
PolyformRect AreaRect(std::uint32_t width, std::uint32_t height)
{
    return {0, 0, Round(double(width)), Round(double(height))};
}

// Halves the free space with integer division, which cuts towards zero: a width of 5 in an area of
// 10 starts at 2. A rectangle larger than the area gets a negative offset and sticks out on both
// sides.
void Center(const PolyformRect& area, PolyformRect& r)
{
    const std::int64_t w = Width(r), h = Height(r);
    SetSize(r, area.left + (Width(area) - w) / 2, area.top + (Height(area) - h) / 2, w, h);
}

// Scales by the smaller of the two ratios so that neither side exceeds the area. A 200 x 100
// rectangle in a 100 x 100 area has ratios 0.5 and 1, becomes 100 x 50 and, when centred, starts
// at y = 25.
void Fit(const PolyformRect& area, PolyformRect& r, bool center, bool shrinkOnly)
{
    // Absolute sizes, so a rectangle given the wrong way round comes out with its sides in order.
    const double w = double(std::llabs(Width(r))), h = double(std::llabs(Height(r)));
    const double aw = double(std::max<std::int64_t>(Width(area), 0));
    const double ah = double(std::max<std::int64_t>(Height(area), 0));
    // A side of length 0 can't give a ratio, so the other side alone decides; with both 0 the
    // scale stays 1 and only the position changes.
    double scale = 1.0;
    if (w > 0 && h > 0)
        scale = std::min(aw / w, ah / h);
    else if (w > 0)
        scale = aw / w;
    else if (h > 0)
        scale = ah / h;
    // Caps the scale at 1, so a rectangle smaller than the area keeps its size.
    if (shrinkOnly)
        scale = std::min(scale, 1.0);
    const std::int64_t nw = Round(w * scale), nh = Round(h * scale);
    if (center)
        SetSize(r, area.left + (Width(area) - nw) / 2, area.top + (Height(area) - nh) / 2, nw, nh);
    else
        SetSize(r, area.left, area.top, nw, nh);
}

// With y growing downwards the sine terms have the opposite signs to the textbook formula. Turning
// (10, 0) by 90 degrees about (0, 0) gives (0, -10), which is straight up on the screen.
PolyformPoint Rotated(PolyformPoint p, const PolyformPoint& c, double angle)
{
    // Counter-clockwise on the screen, where y grows downwards.
    const double a = angle * kPi / 180.0;
    // In doubles: the difference of two far-apart coordinates does not fit an int.
    const double dx = double(p.x) - c.x, dy = double(p.y) - c.y;
    const double cs = std::cos(a), sn = std::sin(a);
    return {Round(c.x + dx * cs + dy * sn), Round(c.y - dx * sn + dy * cs)};
}

// Lists the corners in the order that Corners relies on, each one joined by an edge to the next
// and the last to the first.
PolyformRotRect ToRotable(const PolyformRect& r)
{
    return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
}

// Lets loops reach the corners by index: 0 is TopLeft, 1 TopRight, 2 BottomRight and 3 BottomLeft.
// This depends on the four members standing together in that order in PolyformRotRect.
PolyformPoint* Corners(PolyformRotRect& r)
{
    return &r.TopLeft;
}

const PolyformPoint* Corners(const PolyformRotRect& r)
{
    return &r.TopLeft;
}

// Starts from the first corner rather than from zeros, which would wrongly pull the origin into
// the result. The sides come out in order whatever the angle.
PolyformRect Bounds(const PolyformRotRect& r)
{
    const PolyformPoint* c = Corners(r);
    PolyformRect b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (int i = 1; i < 4; ++i) {
        b.left = std::min(b.left, c[i].x);
        b.top = std::min(b.top, c[i].y);
        b.right = std::max(b.right, c[i].x);
        b.bottom = std::max(b.bottom, c[i].y);
    }
    return b;
}

// The middle is rounded to whole units: for sides 0 and 5 it is 3, not 2.5. Callers that rotate or
// move by the midpoint work from this rounded point.
PolyformPoint MidPoint(const PolyformRect& r)
{
    return {Round((double(r.left) + r.right) / 2), Round((double(r.top) + r.bottom) / 2)};
}

PolyformPoint MidPoint(const PolyformLine& l)
{
    return {Round((double(l._Begin.x) + l._End.x) / 2), Round((double(l._Begin.y) + l._End.y) / 2)};
}

// Takes the mean of the four corners, which is the centre of the rectangle at whatever angle it
// stands.
PolyformPoint MidPoint(const PolyformRotRect& r)
{
    const PolyformPoint* c = Corners(r);
    double x = 0, y = 0;
    for (int i = 0; i < 4; ++i) {
        x += c[i].x;
        y += c[i].y;
    }
    return {Round(x / 4), Round(y / 4)};
}

// The 64-bit offsets let callers pass the full difference of two coordinates; the sum saturates in
// Round.
void Move(PolyformPoint& p, std::int64_t dx, std::int64_t dy)
{
    p.x = Round(double(p.x + dx));
    p.y = Round(double(p.y + dy));
}

void Move(PolyformRotRect& r, std::int64_t dx, std::int64_t dy)
{
    for (int i = 0; i < 4; ++i)
        Move(Corners(r)[i], dx, dy);
}

} // namespace

POLYFORM_API void Polyform_CenterRectangle(std::uint32_t dwAreaWdt, std::uint32_t dwAreaHgt, PolyformRect* lpRect)
{
    if (lpRect)
        Center(AreaRect(dwAreaWdt, dwAreaHgt), *lpRect);
}

POLYFORM_API void Polyform_CenterRectangleIntoRectangle(const PolyformRect* lpArea, PolyformRect* lpRect)
{
    if (lpArea && lpRect)
        Center(*lpArea, *lpRect);
}

POLYFORM_API void Polyform_FitRectangleIntoArea(std::uint32_t dwAreaWdt, std::uint32_t dwAreaHgt,
                                                PolyformRect* lpRect, std::uint8_t bCenter)
{
    if (lpRect)
        Fit(AreaRect(dwAreaWdt, dwAreaHgt), *lpRect, bCenter != 0, false);
}

POLYFORM_API void Polyform_FitRectangleIntoRectangle(const PolyformRect* lpArea, PolyformRect* lpRect,
                                                     std::uint8_t bCenter)
{
    if (lpArea && lpRect)
        Fit(*lpArea, *lpRect, bCenter != 0, false);
}

POLYFORM_API void Polyform_StretchRectangleIntoArea(std::uint32_t dwAreaWdt, std::uint32_t dwAreaHgt,
                                                    PolyformRect* lpRect)
{
    if (lpRect)
        *lpRect = AreaRect(dwAreaWdt, dwAreaHgt);
}

POLYFORM_API void Polyform_StretchRectangleIntoRectangle(const PolyformRect* lpArea, PolyformRect* lpRect)
{
    if (lpArea && lpRect)
        *lpRect = *lpArea;
}

// Works per axis from the area's left and top, which stand when no flag is set. Right takes
// precedence over HCenter and Bottom over VCenter if both are given. A width of 30 centred in
// 0..100 starts at 35.
POLYFORM_API void Polyform_AlignRectangleIntoRectangle(const PolyformRect* lpArea, PolyformRect* lpRect,
                                                       std::uint32_t uAlignment)
{
    if (!lpArea || !lpRect)
        return;
    // The size is read before SetSize overwrites the rectangle, and keeps its sign.
    const std::int64_t w = Width(*lpRect), h = Height(*lpRect);
    std::int64_t left = lpArea->left, top = lpArea->top;
    if (uAlignment & Polyform_AlignRight)
        left = lpArea->right - w;
    else if (uAlignment & Polyform_AlignHCenter)
        left = lpArea->left + (Width(*lpArea) - w) / 2;
    if (uAlignment & Polyform_AlignBottom)
        top = lpArea->bottom - h;
    else if (uAlignment & Polyform_AlignVCenter)
        top = lpArea->top + (Height(*lpArea) - h) / 2;
    SetSize(*lpRect, left, top, w, h);
}

POLYFORM_API void Polyform_NormalizeRect(PolyformRect* lpRect)
{
    if (!lpRect)
        return;
    if (lpRect->left > lpRect->right)
        std::swap(lpRect->left, lpRect->right);
    if (lpRect->top > lpRect->bottom)
        std::swap(lpRect->top, lpRect->bottom);
}

// Negative for sides the wrong way round, and held at the 32-bit limits when the true width is
// larger.
POLYFORM_API std::int32_t Polyform_RectWidth(const PolyformRect* lpRect)
{
    return lpRect ? Round(double(Width(*lpRect))) : 0;
}

POLYFORM_API std::int32_t Polyform_RectHeight(const PolyformRect* lpRect)
{
    return lpRect ? Round(double(Height(*lpRect))) : 0;
}

POLYFORM_API std::int32_t Polyform_DiffRectWidth(const PolyformRect* lpRect1, const PolyformRect* lpRect2)
{
    return lpRect1 && lpRect2 ? Round(double(Width(*lpRect1) - Width(*lpRect2))) : 0;
}

POLYFORM_API std::int32_t Polyform_DiffRectHeight(const PolyformRect* lpRect1, const PolyformRect* lpRect2)
{
    return lpRect1 && lpRect2 ? Round(double(Height(*lpRect1) - Height(*lpRect2))) : 0;
}

POLYFORM_API double Polyform_LineLength(const PolyformLine* lpLine)
{
    if (!lpLine)
        return 0;
    return std::hypot(double(lpLine->_End.x) - lpLine->_Begin.x, double(lpLine->_End.y) - lpLine->_Begin.y);
}

// The difference in y is taken the other way round so that upwards counts as positive. A line from
// (0, 0) to (0, 10) runs down the screen: atan2 gives -90, and the result is 270.
POLYFORM_API double Polyform_LineAngle(const PolyformLine* lpLine)
{
    if (!lpLine)
        return 0;
    const double dx = double(lpLine->_End.x) - lpLine->_Begin.x;
    const double dy = double(lpLine->_Begin.y) - lpLine->_End.y;  // screen y grows downwards
    // A line without length has no direction; its angle is set to 0.
    if (dx == 0 && dy == 0)
        return 0;
    double a = std::atan2(dy, dx) * 180.0 / kPi;
    if (a < 0)
        a += 360.0;
    // Adding 360 to a tiny negative angle can round to exactly 360, which would break the
    // half-open range, so it becomes 0.
    return a >= 360.0 ? 0.0 : a;
}

// Combines at most one horizontal and one vertical bit. From (0, 0) to (5, -5) the result is
// DirRight | DirUp, which is 9.
POLYFORM_API std::uint8_t Polyform_LineDirection(const PolyformLine* lpLine)
{
    if (!lpLine)
        return 0;
    std::uint8_t d = 0;
    if (lpLine->_End.x > lpLine->_Begin.x)
        d |= Polyform_DirRight;
    else if (lpLine->_End.x < lpLine->_Begin.x)
        d |= Polyform_DirLeft;
    if (lpLine->_End.y > lpLine->_Begin.y)
        d |= Polyform_DirDown;
    else if (lpLine->_End.y < lpLine->_Begin.y)
        d |= Polyform_DirUp;
    return d;
}

POLYFORM_API void Polyform_LineMidPoint(const PolyformLine* lpLine, PolyformPoint* lpMidPoint)
{
    if (lpLine && lpMidPoint)
        *lpMidPoint = MidPoint(*lpLine);
}

POLYFORM_API void Polyform_RectMidPoint(const PolyformRect* lpRect, PolyformPoint* lpMidPoint)
{
    if (lpRect && lpMidPoint)
        *lpMidPoint = MidPoint(*lpRect);
}

POLYFORM_API void Polyform_RotRectMidPoint(const PolyformRotRect* lpRotRect, PolyformPoint* lpMidPoint)
{
    if (lpRotRect && lpMidPoint)
        *lpMidPoint = MidPoint(*lpRotRect);
}

POLYFORM_API std::uint8_t Polyform_PtInRotRect(const PolyformRotRect* lpRotRect, const PolyformPoint* lpPoint)
{
    if (!lpRotRect || !lpPoint)
        return 0;
    // Inside a convex quadrilateral: the point is on the same side of all four edges.
    const PolyformPoint* c = Corners(*lpRotRect);
    // A cross product of 0 means the point is on the line of that edge and sets neither flag, so
    // the border counts as inside. Testing for mixed signs instead of one fixed sign makes the
    // test work for corners in either winding. In the square 0..10, the point (15, 5) gives 50 for
    // the top edge and -50 for the right one, so it is outside.
    bool negative = false, positive = false;
    for (int i = 0; i < 4; ++i) {
        const PolyformPoint& a = c[i];
        const PolyformPoint& b = c[(i + 1) % 4];
        const double cross = (double(b.x) - a.x) * (double(lpPoint->y) - a.y) -
                             (double(b.y) - a.y) * (double(lpPoint->x) - a.x);
        negative |= cross < 0;
        positive |= cross > 0;
    }
    return !(negative && positive);
}

POLYFORM_API void Polyform_RotatePoint(PolyformPoint* lpPoint, const PolyformPoint* lpCenter, double fpAngle)
{
    if (lpPoint && lpCenter)
        *lpPoint = Rotated(*lpPoint, *lpCenter, fpAngle);
}

POLYFORM_API void Polyform_RotateLine(PolyformLine* lpLine, const PolyformPoint* lpCenter, double fpAngle)
{
    if (!lpLine || !lpCenter)
        return;
    // Copied because lpCenter may point at one of the line's own ends, and the first assignment
    // would then move the centre before the second end is turned.
    const PolyformPoint c = *lpCenter;
    lpLine->_Begin = Rotated(lpLine->_Begin, c, fpAngle);
    lpLine->_End = Rotated(lpLine->_End, c, fpAngle);
}

POLYFORM_API void Polyform_RotateRect(const PolyformRect* lpRect, const PolyformPoint* lpCenter, double fpAngle,
                                      PolyformRotRect* lpRotRect)
{
    if (!lpRect || !lpCenter || !lpRotRect)
        return;
    // The turned corners are gathered in a local and stored at the end, so lpCenter may point into
    // *lpRotRect without changing halfway.
    PolyformRotRect r = ToRotable(*lpRect);
    for (int i = 0; i < 4; ++i)
        Corners(r)[i] = Rotated(Corners(r)[i], *lpCenter, fpAngle);
    *lpRotRect = r;
}

POLYFORM_API void Polyform_RotateLineByMidPoint(PolyformLine* lpLine, double fpAngle)
{
    if (!lpLine)
        return;
    // Taken before the line changes. The centre is rounded, so a line whose true middle falls
    // between units turns about the nearest whole point.
    const PolyformPoint c = MidPoint(*lpLine);
    Polyform_RotateLine(lpLine, &c, fpAngle);
}

// The null check for lpRotRect is left to Polyform_RotateRect.
POLYFORM_API void Polyform_RotateRectByMidPoint(const PolyformRect* lpRect, double fpAngle,
                                                PolyformRotRect* lpRotRect)
{
    if (!lpRect)
        return;
    const PolyformPoint c = MidPoint(*lpRect);
    Polyform_RotateRect(lpRect, &c, fpAngle, lpRotRect);
}

POLYFORM_API void Polyform_RectToRotable(const PolyformRect* lpRect, PolyformRotRect* lpRotRect)
{
    if (lpRect && lpRotRect)
        *lpRotRect = ToRotable(*lpRect);
}

POLYFORM_API void Polyform_RotableToRect(const PolyformRotRect* lpRotRect, PolyformRect* lpRect)
{
    if (lpRotRect && lpRect)
        *lpRect = Bounds(*lpRotRect);
}

// Finds one offset from the enclosing rectangle and applies it to all four corners, so shape and
// angle stay.
POLYFORM_API void Polyform_FitRotRectIntoBounds(PolyformRotRect* lpRotRect, const PolyformRect* lpBounds)
{
    if (!lpRotRect || !lpBounds)
        return;
    const PolyformRect b = Bounds(*lpRotRect);
    std::int64_t dx = 0, dy = 0;
    if (b.right > lpBounds->right)
        dx = std::int64_t(lpBounds->right) - b.right;
    // The left side is tested last and replaces the offset, so it wins when both can't fit. With
    // bounds 0..100 and extent 50..170, the right side asks for -70, which would put the left at
    // -20; the offset becomes -50 and the left lands on 0.
    if (b.left + dx < lpBounds->left)
        dx = std::int64_t(lpBounds->left) - b.left;
    if (b.bottom > lpBounds->bottom)
        dy = std::int64_t(lpBounds->bottom) - b.bottom;
    if (b.top + dy < lpBounds->top)
        dy = std::int64_t(lpBounds->top) - b.top;
    Move(*lpRotRect, dx, dy);
}

POLYFORM_API void Polyform_DiagonalToRect(const PolyformLine* lpDiagonal, PolyformRect* lpRect)
{
    if (!lpDiagonal || !lpRect)
        return;
    *lpRect = {lpDiagonal->_Begin.x, lpDiagonal->_Begin.y, lpDiagonal->_End.x, lpDiagonal->_End.y};
    // Lets the diagonal run between either pair of opposite corners, in either direction.
    Polyform_NormalizeRect(lpRect);
}

POLYFORM_API double Polyform_RadToDeg(double fpRad)
{
    return fpRad * 180.0 / kPi;
}

POLYFORM_API double Polyform_DegToRad(double fpDeg)
{
    return fpDeg * kPi / 180.0;
}

POLYFORM_API void Polyform_RotateRect2(PolyformRect* lpRect, const PolyformPoint* lpCenter, double fpAngle)
{
    if (!lpRect || !lpCenter)
        return;
    // The turned corners go to a local first, so the source rectangle stays whole until its bounds
    // are known.
    PolyformRotRect r;
    Polyform_RotateRect(lpRect, lpCenter, fpAngle, &r);
    *lpRect = Bounds(r);
}

POLYFORM_API std::uint8_t Polyform_IsOnRectBorder(const PolyformRect* lpRect, const PolyformPoint* lpPoint,
                                                  std::uint32_t uMargin)
{
    if (!lpRect || !lpPoint)
        return 0;
    // A normalised copy: the range tests below need left <= right and top <= bottom, and the
    // caller's rectangle is const.
    PolyformRect r = *lpRect;
    Polyform_NormalizeRect(&r);
    const std::int64_t m = uMargin, x = lpPoint->x, y = lpPoint->y;
    // These limit each border to its own length plus the margin; without them a point far above
    // the rectangle, but level with its left side, would count as on the left border.
    const bool inX = x >= r.left - m && x <= r.right + m;
    const bool inY = y >= r.top - m && y <= r.bottom + m;
    // Near a corner two bits are set: in 0..100 with a margin of 2, the point (1, 1) gives
    // BorderLeft | BorderTop, which is 3.
    std::uint8_t on = 0;
    if (inY && std::llabs(x - r.left) <= m)
        on |= Polyform_BorderLeft;
    if (inX && std::llabs(y - r.top) <= m)
        on |= Polyform_BorderTop;
    if (inY && std::llabs(x - r.right) <= m)
        on |= Polyform_BorderRight;
    if (inX && std::llabs(y - r.bottom) <= m)
        on |= Polyform_BorderBottom;
    return on;
}

POLYFORM_API void Polyform_FitIn(const PolyformRect* lpArea, PolyformRect* lpRect)
{
    if (!lpArea || !lpRect)
        return;
    Polyform_NormalizeRect(lpRect);
    // One side being too large is enough to shrink, and the result is then centred: 200 x 50 in
    // 100 x 100 becomes 100 x 25. A rectangle that fits is moved just as far as needed instead.
    if (Width(*lpRect) > Width(*lpArea) || Height(*lpRect) > Height(*lpArea))
        Fit(*lpArea, *lpRect, true, true);
    else
        Polyform_RectEnsureNoOutsides(lpRect, lpArea);
}

// Scales about the origin, so the position changes along with the size: sides 10 and 20 at scale 2
// become 20 and 40.
POLYFORM_API void Polyform_ScaleRect(PolyformRect* lpRect, double fpScale)
{
    if (!lpRect)
        return;
    lpRect->left = Round(lpRect->left * fpScale);
    lpRect->top = Round(lpRect->top * fpScale);
    lpRect->right = Round(lpRect->right * fpScale);
    lpRect->bottom = Round(lpRect->bottom * fpScale);
}

POLYFORM_API void Polyform_ScaleAreaByPerCent(PolyformRect* lpRect, double fpNewAreaPerCent)
{
    // Written as a negated comparison so that NaN is turned away together with negative values,
    // before the square root.
    if (!lpRect || !(fpNewAreaPerCent >= 0))
        return;
    // Area grows with the square of the sides, hence the root: 400 per cent gives a factor of 2,
    // and 100 x 50 becomes 200 x 100.
    const double factor = std::sqrt(fpNewAreaPerCent / 100.0);
    const double cx = (double(lpRect->left) + lpRect->right) / 2, cy = (double(lpRect->top) + lpRect->bottom) / 2;
    const double hw = Width(*lpRect) * factor / 2, hh = Height(*lpRect) * factor / 2;
    *lpRect = {Round(cx - hw), Round(cy - hh), Round(cx + hw), Round(cy + hh)};
}

POLYFORM_API void Polyform_MoveRect(PolyformRect* lpRect, std::int32_t dX, std::int32_t dY)
{
    // Width and Height are evaluated before SetSize changes anything, so the size is that of the
    // old rectangle.
    if (lpRect)
        SetSize(*lpRect, std::int64_t(lpRect->left) + dX, std::int64_t(lpRect->top) + dY, Width(*lpRect),
                Height(*lpRect));
}

POLYFORM_API void Polyform_MovePoint(PolyformPoint* lpPoint, std::int32_t dX, std::int32_t dY)
{
    if (lpPoint)
        Move(*lpPoint, dX, dY);
}

POLYFORM_API void Polyform_MoveRotRect(PolyformRotRect* lpRotRect, std::int32_t dX, std::int32_t dY)
{
    if (lpRotRect)
        Move(*lpRotRect, dX, dY);
}

POLYFORM_API void Polyform_MoveRectTo(PolyformRect* lpRect, std::int32_t x, std::int32_t y)
{
    if (lpRect)
        SetSize(*lpRect, x, y, Width(*lpRect), Height(*lpRect));
}

POLYFORM_API void Polyform_MoveLine(PolyformLine* lpLine, std::int32_t dX, std::int32_t dY)
{
    if (!lpLine)
        return;
    Move(lpLine->_Begin, dX, dY);
    Move(lpLine->_End, dX, dY);
}

POLYFORM_API void Polyform_MoveRectByMidPoint(PolyformRect* lpRect, const PolyformPoint* lpMidPoint)
{
    if (!lpRect || !lpMidPoint)
        return;
    // Measured once before moving; the whole shape then shifts by the distance from this point to
    // the wanted one.
    const PolyformPoint m = MidPoint(*lpRect);
    Polyform_MoveRect(lpRect, Round(double(lpMidPoint->x) - m.x), Round(double(lpMidPoint->y) - m.y));
}

POLYFORM_API void Polyform_MoveRotRectByMidPoint(PolyformRotRect* lpRotRect, const PolyformPoint* lpMidPoint)
{
    if (!lpRotRect || !lpMidPoint)
        return;
    const PolyformPoint m = MidPoint(*lpRotRect);
    Move(*lpRotRect, std::int64_t(lpMidPoint->x) - m.x, std::int64_t(lpMidPoint->y) - m.y);
}

POLYFORM_API void Polyform_MoveLineByMidPoint(PolyformLine* lpLine, const PolyformPoint* lpMidPoint)
{
    if (!lpLine || !lpMidPoint)
        return;
    const PolyformPoint m = MidPoint(*lpLine);
    Move(lpLine->_Begin, std::int64_t(lpMidPoint->x) - m.x, std::int64_t(lpMidPoint->y) - m.y);
    Move(lpLine->_End, std::int64_t(lpMidPoint->x) - m.x, std::int64_t(lpMidPoint->y) - m.y);
}

POLYFORM_API std::uint32_t Polyform_RectArea(const PolyformRect* lpRect)
{
    if (!lpRect)
        return 0;
    // Absolute sizes make the order of the sides irrelevant. The product is capped because
    // converting a double beyond the 32-bit range to an integer is undefined.
    const double area = double(std::llabs(Width(*lpRect))) * double(std::llabs(Height(*lpRect)));
    return area >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(area);
}

// Uses the shoelace formula: the cross products of neighbouring corners add up to twice the area,
// with a sign that depends on the winding. For 10 x 5 at the origin they are 0, 50, 50 and 0, so
// the area is 50.
POLYFORM_API double Polyform_RotRectArea(const PolyformRotRect* lpRotRect)
{
    if (!lpRotRect)
        return 0;
    const PolyformPoint* c = Corners(*lpRotRect);
    double twice = 0;
    for (int i = 0; i < 4; ++i) {
        const PolyformPoint& a = c[i];
        const PolyformPoint& b = c[(i + 1) % 4];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::fabs(twice) / 2;
}

// Each side moves by the full amount, so the width changes by twice dX: 10..20 with dX 3 becomes
// 7..23.
POLYFORM_API void Polyform_InflateRect(PolyformRect* lpRect, std::int32_t dX, std::int32_t dY)
{
    if (!lpRect)
        return;
    lpRect->left = Round(double(lpRect->left) - dX);
    lpRect->right = Round(double(lpRect->right) + dX);
    lpRect->top = Round(double(lpRect->top) - dY);
    lpRect->bottom = Round(double(lpRect->bottom) + dY);
}

POLYFORM_API void Polyform_RectEnsureNoOutsides(PolyformRect* lpRect, const PolyformRect* lpBounds)
{
    if (!lpRect || !lpBounds)
        return;
    std::int64_t dx = 0, dy = 0;
    if (lpRect->right > lpBounds->right)
        dx = std::int64_t(lpBounds->right) - lpRect->right;
    // Left and top take precedence when the rectangle is larger than the bounds. With bounds
    // 0..100, a rectangle at 50..200 moves to 0..150.
    if (lpRect->left + dx < lpBounds->left)
        dx = std::int64_t(lpBounds->left) - lpRect->left;
    if (lpRect->bottom > lpBounds->bottom)
        dy = std::int64_t(lpBounds->bottom) - lpRect->bottom;
    if (lpRect->top + dy < lpBounds->top)
        dy = std::int64_t(lpBounds->top) - lpRect->top;
    Polyform_MoveRect(lpRect, Round(double(dx)), Round(double(dy)));
    // After the move only the far sides can still stick out, so only they are cut; 0..150 ends as
    // 0..100.
    lpRect->right = std::min(lpRect->right, lpBounds->right);
    lpRect->bottom = std::min(lpRect->bottom, lpBounds->bottom);
}

POLYFORM_API void Polyform_NormalizeDoublePrecisionSet(double* lpSet, std::uint32_t nCount, double fpTotal)
{
    if (!lpSet || nCount == 0)
        return;
    double sum = 0;
    for (std::uint32_t i = 0; i < nCount; ++i)
        sum += lpSet[i];
    // No factor can be formed from a sum of 0, infinity or NaN, so the old values are dropped for
    // equal shares. Otherwise 1, 1, 2 with a total of 100 has the factor 25 and becomes 25, 25,
    // 50.
    if (sum == 0 || !std::isfinite(sum)) {
        for (std::uint32_t i = 0; i < nCount; ++i)
            lpSet[i] = fpTotal / nCount;
    } else {
        const double factor = fpTotal / sum;
        for (std::uint32_t i = 0; i < nCount; ++i)
            lpSet[i] *= factor;
    }
    // The products round, so the sum may miss the total by an ulp or two: callers rely on it
    // being exact, and the largest value can take the rest unnoticed.
    std::uint32_t largest = 0;
    // Added up from first to last, as in the later passes; floating-point sums depend on the
    // order, so the match with the total holds for this order.
    double scaled = 0;
    for (std::uint32_t i = 0; i < nCount; ++i) {
        scaled += lpSet[i];
        if (std::fabs(lpSet[i]) > std::fabs(lpSet[largest]))
            largest = i;
    }
    // Adding the rest rounds again, so one pass may not be enough. The limit of four also ends the
    // loop when the total is NaN, which compares unequal to everything.
    for (int pass = 0; pass < 4 && scaled != fpTotal; ++pass) {
        lpSet[largest] += fpTotal - scaled;
        scaled = 0;
        for (std::uint32_t i = 0; i < nCount; ++i)
            scaled += lpSet[i];
    }
}
