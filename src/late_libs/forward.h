#pragma once
// late_libs/forward.h: the definitions that pass a call on to the library's own function
// (library.h), for the files of this folder only.

#include "late_libs/library.h"

// The library's function `name`, of the type its header declares it with; null when it is missing.
#define TAVRO_LATE_LOOKUP(library, name) \
  reinterpret_cast<decltype(&::name)>((library).function(#name))

// Defines `name` (declared by the library's header) with `params`, calling the library's
// function with `args`, or returning `failed` when it is missing. The function is looked up once.
#define TAVRO_LATE(library, result, name, failed, params, args) \
  extern "C" result name params {                               \
    static const auto real = TAVRO_LATE_LOOKUP(library, name);  \
    if (real == nullptr) return failed;                         \
    return real args;                                           \
  }

// The same for a function that returns nothing.
#define TAVRO_LATE_VOID(library, name, params, args)           \
  extern "C" void name params {                                \
    static const auto real = TAVRO_LATE_LOOKUP(library, name); \
    if (real != nullptr) real args;                            \
  }
