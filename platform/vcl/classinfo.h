#pragma once
#include "platform/vcl/vclexport.h"

namespace Vcl {

// A class of the layer as the class library describes it: its name and its parent class.
// Window translation tests classes by these names, so a class built in another module is
// recognised by name like the layer's own.
struct VCL_EXPORT TClass {
    const char* Name;
    const TClass* Parent;
};

// A class record for a name that has no C++ class of its own here (an intermediate class of
// the class library such as "TCustomLabel"); records live as long as the process.
VCL_EXPORT const TClass* NamedClass(const char* name, const TClass* parent);

// True when the class or one of its ancestors bears exactly that name (case-sensitive).
VCL_EXPORT bool ClassInheritsFrom(const TClass* cls, const char* name);

} // namespace Vcl

// In a class body: the class's record and its override of ClassType.
#define VCL_CLASS(Cls)                                                                                                \
public:                                                                                                               \
    static const Vcl::TClass* StaticClass();                                                                          \
    const Vcl::TClass* ClassType() const override;                                                                    \
                                                                                                                      \
private:

// In a source file: defines the record of Cls with the given parent record.
#define VCL_DEFINE_CLASS(Cls, ParentRecord)                                                                           \
    const Vcl::TClass* Cls::StaticClass()                                                                             \
    {                                                                                                                 \
        static const Vcl::TClass record{#Cls, ParentRecord};                                                          \
        return &record;                                                                                               \
    }                                                                                                                 \
    const Vcl::TClass* Cls::ClassType() const { return StaticClass(); }
