#pragma once
// The layer is one shared library; its classes keep default visibility so every module of a
// process sees one copy of their type information.
#define VCL_EXPORT __attribute__((visibility("default")))
