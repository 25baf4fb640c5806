# checklib_add_checker(<name> [PROTOCOL native|icpc|cms|ejudge] <source>...)
#
# Makes the executable <name> of a checker from its sources, linked with the
# checking library of the protocol (native by default: checklib::checklib;
# otherwise checklib::<protocol>). The same call works in the library's own
# build and after find_package(checklib).
#
# A judge starts a checker once per test, so its start-up counts: on Linux
# the checker is linked statically, which needs no dynamic loader and about
# halves the start-up time. Not with the sanitizers, whose runtimes are shared
# libraries (CHECKER_SANITIZE in the library's build, or -fsanitize in
# CMAKE_CXX_FLAGS), nor when CHECKLIB_LINK_STATIC is OFF.
#
# With Python 3 it also writes the checker's one-file sources, one per
# protocol, for judges that build a checker from one file:
# <build>/single/<name>.cpp (native), <name>-icpc.cpp, <name>-cms.cpp and
# <name>-ejudge.cpp: the sources with the library's one header written out
# where they include it (<checklib/checklib.h> or "checklib.h").
#
# checklib_add_validator(<name> [PROTOCOL native|icpc|ejudge] <source>...)
#
# The same for an input validator (its main calls startValidating): the
# executable, static on Linux, and its one-file sources <name>.cpp,
# <name>-icpc.cpp and <name>-ejudge.cpp. CMS runs no input validators, so
# there is none for it, and PROTOCOL cms is an error.
#
# checklib_add_generator(<name> <source>...)
#
# The same for a test generator (its main calls startGenerating), which
# behaves alike with every protocol: the executable, static on Linux, linked
# with checklib::checklib, and one one-file source, <name>.cpp.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/checklib_one_file.cmake)
include(CheckLinkerFlag)

option(CHECKLIB_LINK_STATIC "Link checkers made by checklib_add_checker statically on Linux" ON)

function(checklib_add_checker name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROTOCOL" "")
  if(NOT arg_PROTOCOL)
    set(arg_PROTOCOL native)
  endif()
  if(arg_PROTOCOL STREQUAL "native")
    set(library checklib::checklib)
  else()
    set(library checklib::${arg_PROTOCOL})
  endif()
  if(NOT TARGET ${library})
    message(FATAL_ERROR "checklib_add_checker(${name}): no library ${library} for PROTOCOL ${arg_PROTOCOL}")
  endif()
  if(NOT arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "checklib_add_checker(${name}): no sources")
  endif()

  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  # The judges a program of this kind serves (checklib_add_validator sets
  # fewer).
  if(NOT DEFINED checklib_program_protocols)
    set(checklib_program_protocols native icpc cms ejudge)
  endif()
  foreach(protocol IN LISTS checklib_program_protocols)
    set(program ${name}-${protocol})
    if(protocol STREQUAL "native")
      set(program ${name})
    endif()
    checklib_one_file_program(${program} PROTOCOL ${protocol} DIRECTORY ${CMAKE_BINARY_DIR}/single
      SOURCES ${arg_UNPARSED_ARGUMENTS})
  endforeach()
  target_link_libraries(${name} PRIVATE ${library})

  if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CHECKLIB_LINK_STATIC AND NOT CHECKER_SANITIZE
     AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    check_linker_flag(CXX -static CHECKLIB_LINKER_TAKES_STATIC)
    if(CHECKLIB_LINKER_TAKES_STATIC)
      target_link_options(${name} PRIVATE -static)
    endif()
  endif()
endfunction()

function(checklib_add_validator name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROTOCOL" "")
  if(arg_PROTOCOL STREQUAL "cms")
    message(FATAL_ERROR "checklib_add_validator(${name}): CMS runs no input validators")
  endif()
  set(checklib_program_protocols native icpc ejudge)
  checklib_add_checker(${name} ${ARGN})
endfunction()

function(checklib_add_generator name)
  set(checklib_program_protocols native)
  checklib_add_checker(${name} ${ARGN})
endfunction()
