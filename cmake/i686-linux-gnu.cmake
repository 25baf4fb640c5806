# Cross build for 32-bit x86 Linux (i686) with Debian's cross compiler
# (g++-i686-linux-gnu): the x87 unit on 32 bits, no SSE, and no unsigned
# __int128 for the software arithmetic that the differential test holds
# against it. An x86-64 Linux runs the programs itself: the target's own
# dynamic loader starts each test program on the target's libraries, so
# the machine needs no 32-bit libraries of its own (the checker is linked
# statically anyway).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/i686-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR
  /usr/i686-linux-gnu/lib/ld-linux.so.2;--library-path;/usr/i686-linux-gnu/lib)
