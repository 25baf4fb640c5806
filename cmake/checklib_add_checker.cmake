# checklib_add_checker(<name> [PROTOCOL <judge>] <source>...)
#
# Makes the executable <name> of a checker from its sources, linked with the
# checking library of the judge (native by default: checklib::checklib;
# otherwise checklib::<judge>). The same call works in the library's own
# build and after find_package(checklib).
#
# A judge starts a checker once per test, so its start-up counts: on Linux
# the checker is linked statically, which needs no dynamic loader and about
# halves the start-up time. Not with the sanitizers, whose runtimes are shared
# libraries (CHECKER_SANITIZE in the library's build, or -fsanitize in
# CMAKE_CXX_FLAGS), nor when CHECKLIB_LINK_STATIC is OFF.
#
# With Python 3 it also writes the checker's one-file sources, one per
# judge, for judges that build a checker from one file:
# <build>/single/<name>.cpp (native), <name>-icpc.cpp, <name>-cms.cpp and
# <name>-ejudge.cpp: the sources with the library's one header written out
# where they include it (<checklib/checklib.h> or "checklib.h").
#
# checklib_add_validator(<name> [PROTOCOL <judge>] <source>...)
#
# The same for an input validator (its main calls startValidating): the
# executable, static on Linux, and its one-file sources <name>.cpp,
# <name>-icpc.cpp and <name>-ejudge.cpp. CMS runs no input validators, so
# there is none for it, and PROTOCOL cms is an error.
#
# checklib_add_answer_validator(<name> [PROTOCOL <judge>] <source>...)
#
# The same for an answer validator (its main calls startValidatingAnswer):
# the executable and its one-file sources <name>.cpp and <name>-icpc.cpp,
# for the judges that run answer validators (native and ICPC).
#
# checklib_add_generator(<name> <source>...)
#
# The same for a test generator (its main calls startGenerating), which
# behaves alike with every protocol: the executable, static on Linux, linked
# with checklib::checklib, and one one-file source, <name>.cpp.
#
# checklib_add_programs(<name> KIND checker|validator|interactor|answer_validator SOURCES <source>...
#                       [LINK <library>...] [ONE_FILE_SOURCES <source>...]
#                       [DEFINES <definition>...] [SINGLE_DIR <dir>])
#
# The program for every judge that runs the kind (protocols/judges.txt):
# <name> for native, <name>-<judge> for each other, each linked with LINK
# and the judge's library, statically as above; and their one-file sources
# in SINGLE_DIR (<build>/single), made from ONE_FILE_SOURCES (the SOURCES by
# default) with DEFINES on top.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/checklib_judges.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/checklib_one_file.cmake)
include(CheckLinkerFlag)

option(CHECKLIB_LINK_STATIC "Link checkers made by checklib_add_checker statically on Linux" ON)

# The one probe for static linking, asked once: CHECKLIB_LINKER_TAKES_STATIC
# (also for what is built from the one-file sources); <variable> says
# whether programs are linked statically here.
function(checklib_programs_static variable)
  set(static OFF)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    check_linker_flag(CXX -static CHECKLIB_LINKER_TAKES_STATIC)
    if(CHECKLIB_LINKER_TAKES_STATIC AND CHECKLIB_LINK_STATIC AND NOT CHECKER_SANITIZE
       AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
      set(static ON)
    endif()
  endif()
  set(${variable} ${static} PARENT_SCOPE)
endfunction()

# One executable, linked with LINK and the judge's library.
function(checklib_add_program program judge)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;LINK")
  if(judge STREQUAL "native")
    set(library checklib::checklib)
  else()
    set(library checklib::${judge})
  endif()
  if(NOT TARGET ${library})
    message(FATAL_ERROR "${program}: no library ${library} for the judge ${judge}")
  endif()
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "${program}: no sources")
  endif()
  add_executable(${program} ${arg_SOURCES})
  target_link_libraries(${program} PRIVATE ${arg_LINK} ${library})
  checklib_programs_static(static)
  if(static)
    target_link_options(${program} PRIVATE -static)
  endif()
endfunction()

# The one-file sources of a program for every judge of the kind.
function(checklib_one_file_programs name kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "SINGLE_DIR" "SOURCES;DEFINES")
  if(NOT arg_SINGLE_DIR)
    set(arg_SINGLE_DIR ${CMAKE_BINARY_DIR}/single)
  endif()
  checklib_judges_of(judges ${kind})
  foreach(judge IN LISTS judges)
    checklib_program_name(program ${name} ${judge})
    checklib_one_file_program(${program} PROTOCOL ${judge} DIRECTORY ${arg_SINGLE_DIR}
      SOURCES ${arg_SOURCES} DEFINES ${arg_DEFINES})
  endforeach()
endfunction()

function(checklib_add_programs name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "KIND;SINGLE_DIR" "SOURCES;LINK;ONE_FILE_SOURCES;DEFINES")
  checklib_judges_of(judges ${arg_KIND})
  if(NOT judges)
    message(FATAL_ERROR "checklib_add_programs(${name}): no judge runs programs of the kind ${arg_KIND}")
  endif()
  foreach(judge IN LISTS judges)
    checklib_program_name(program ${name} ${judge})
    checklib_add_program(${program} ${judge} SOURCES ${arg_SOURCES} LINK ${arg_LINK})
  endforeach()
  if(NOT arg_ONE_FILE_SOURCES)
    set(arg_ONE_FILE_SOURCES ${arg_SOURCES})
  endif()
  checklib_one_file_programs(${name} ${arg_KIND} SOURCES ${arg_ONE_FILE_SOURCES} DEFINES ${arg_DEFINES}
    SINGLE_DIR ${arg_SINGLE_DIR})
endfunction()

# checklib_add_checker, checklib_add_validator and checklib_add_answer_validator: the
# program of one judge.
function(checklib_add_kind kind function name)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "PROTOCOL" "")
  if(NOT arg_PROTOCOL)
    set(arg_PROTOCOL native)
  endif()
  checklib_judges_of(judges ${kind})
  if(NOT arg_PROTOCOL IN_LIST judges)
    message(FATAL_ERROR "${function}(${name}): the judge ${arg_PROTOCOL} runs no program of the kind ${kind}")
  endif()
  checklib_add_program(${name} ${arg_PROTOCOL} SOURCES ${arg_UNPARSED_ARGUMENTS})
  checklib_one_file_programs(${name} ${kind} SOURCES ${arg_UNPARSED_ARGUMENTS})
endfunction()

function(checklib_add_checker name)
  checklib_add_kind(checker checklib_add_checker ${name} ${ARGN})
endfunction()

function(checklib_add_validator name)
  checklib_add_kind(validator checklib_add_validator ${name} ${ARGN})
endfunction()

function(checklib_add_answer_validator name)
  checklib_add_kind(answer_validator checklib_add_answer_validator ${name} ${ARGN})
endfunction()

function(checklib_add_generator name)
  checklib_add_program(${name} native SOURCES ${ARGN})
  checklib_one_file_program(${name} PROTOCOL native DIRECTORY ${CMAKE_BINARY_DIR}/single SOURCES ${ARGN})
endfunction()
