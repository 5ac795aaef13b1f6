#pragma once
// The class library's Anchors: a control keeps its distance to the anchored edges of its
// parent when the parent is resized. Anchored left and right it stretches; anchored right
// only it moves along; the same for top and bottom. Without an anchor on either side of an
// axis it keeps its place on that axis.
#include "platform/vcl/vclexport.h"

class QWidget;

namespace Vcl {

enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

// Anchors the control to its parent's edges as both stand now. Call it after the control
// has its place and the parent its design size; calling it again re-records the distances.
VCL_EXPORT void SetAnchors(QWidget* control, unsigned anchors);
VCL_EXPORT unsigned Anchors(const QWidget* control);

} // namespace Vcl
