// The client resolves each entry of the library into a pointer of its own declaration, and a
// call through a pointer of another function type is undefined (an argument of another class,
// a result the library never gives): the two declarations must name the same types.
#include "foundation/guiglossa.h"
#include "glossa/dll/glossaexports.h"

#include <type_traits>

#define QM_SAME_ENTRY_TYPE(name)                                                                  \
    static_assert(std::is_same_v<decltype(Guiglossa::Entries::name), decltype(&::name)>,          \
                  #name " is declared by the client with another type than the library's");
QM_GLOSSA_ENTRIES(QM_SAME_ENTRY_TYPE)
#undef QM_SAME_ENTRY_TYPE
