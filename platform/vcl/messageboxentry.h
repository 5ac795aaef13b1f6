#pragma once
// The message box of the dialog service in force, as one plain C function of the widget layer.
// A library that must also load in a process without the layer (billvault) looks it up by
// name in the running process when a box is due, and shares no C++ type with the layer: the
// texts are zero-terminated UTF-16, the flags and the answer those of
// Vcl::TDialogService::MessageBox.
#define VCL_MESSAGEBOX_ENTRY "Vcl_MessageBoxW"

extern "C" {
using Vcl_MessageBoxWFn = int (*)(const char16_t* text, const char16_t* caption, unsigned flags);
__attribute__((visibility("default"))) int Vcl_MessageBoxW(const char16_t* text, const char16_t* caption,
                                                           unsigned flags);
}
