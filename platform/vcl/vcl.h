#pragma once

// The VCL-shaped layer on Qt 6 Widgets: components with Owner, Name and Tag, controls that
// are Qt widgets, modal windows and an injectable service for message boxes and choosers.
// Its classes arrive with the windows that need them.
namespace Vcl {

// Makes sure the layer's Qt application object exists (windows need one).
void EnsureApplication();

} // namespace Vcl
