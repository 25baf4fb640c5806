/* 64-bit file offsets on every POSIX system, 32-bit ones too, so that a
   file of 2 GiB or more opens and tells its length: the one place that sets
   them. It must come before a unit's first system header: the build puts it
   before every unit (CMakeLists.txt), the one header and each one-file
   program at their top. */
#pragma once

#if !defined(_WIN32) && !defined(_FILE_OFFSET_BITS)
#define _FILE_OFFSET_BITS 64
#endif
