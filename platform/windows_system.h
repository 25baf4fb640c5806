// <windows.h> for the platform layer: lean, and without the macros of its
// that take ordinary words from a checker built from the one header (far,
// near, ERROR, IN, OUT, interface, DELETE, ABSOLUTE, min, max). The
// platform layer uses none of them.
//
// Internal to the library: not part of checklib.h.
#pragma once

// A program that included <windows.h> before the library keeps its macros.
#if defined(_WINDOWS_)
#define CHECKLIB_INTERNAL_WINDOWS_BEFORE
#endif
#if !defined(WIN32_LEAN_AND_MEAN)
#define WIN32_LEAN_AND_MEAN
#define CHECKLIB_INTERNAL_LEAN_SET
#endif
#if !defined(NOMINMAX)
#define NOMINMAX
#define CHECKLIB_INTERNAL_NOMINMAX_SET
#endif

#include <windows.h>

#if defined(CHECKLIB_INTERNAL_LEAN_SET)
#undef WIN32_LEAN_AND_MEAN
#undef CHECKLIB_INTERNAL_LEAN_SET
#endif
#if defined(CHECKLIB_INTERNAL_NOMINMAX_SET)
#undef NOMINMAX
#undef CHECKLIB_INTERNAL_NOMINMAX_SET
#endif
#if defined(CHECKLIB_INTERNAL_WINDOWS_BEFORE)
#undef CHECKLIB_INTERNAL_WINDOWS_BEFORE
#else
#undef far
#undef near
#undef ERROR
#undef IN
#undef OUT
#undef interface
#undef DELETE
#undef ABSOLUTE
#endif
