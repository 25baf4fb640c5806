// CHECKLIB_INTERNAL_BULK places one of the library's large zero-filled
// buffers (a stream's, a writer's, a path's) in a section of its own.
//
// Every page of zero-filled storage that a process touches costs it a page
// fault the first time, a few microseconds on a virtual machine: more than
// the whole of a typical check. Left where the compiler puts them, the
// buffers fall between the library's small variables, which then lie on a
// page each; set apart, the small variables share one or two pages and each
// buffer costs only the pages of it that are used. Only where the program is
// ELF (the linker gathers .bss.* input sections into .bss); the storage
// stays zero-filled either way.
#pragma once

#if defined(__ELF__)
#define CHECKLIB_INTERNAL_BULK __attribute__((section(".bss.checklib_bulk")))
#else
#define CHECKLIB_INTERNAL_BULK
#endif
