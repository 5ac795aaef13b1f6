#pragma once
// How many painters of the shared edit menu the application owns: each calculator's start-up
// gives the menu one.
#include "platform/vcl/application.h"

inline int EditMenuPainters()
{
    int count = 0;
    for (int i = 0; i < Vcl::Application()->ComponentCount(); ++i)
        count += Vcl::Application()->Components(i)->InheritsFrom("TPaintMenu") ? 1 : 0;
    return count;
}
