# An example program built as a problem package builds it: the example's
# main.cpp with the judge's macro on its first line, written as the file
# the package holds (checker.cpp, validator.cpp, interactor.cpp) in a folder
# of its own, beside checklib.h, the one header, and compiled, linked and
# run there as each judge builds it, by that judge's own compile line.
include_guard(GLOBAL)

# The judges build with g++; clang++ is the compiler of many a setter's own
# machine. Each is this build's compiler when it is that one.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(CHECKER_JUDGE_GXX ${CMAKE_CXX_COMPILER})
else()
  find_program(CHECKER_JUDGE_GXX NAMES g++)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(CHECKER_JUDGE_CLANGXX ${CMAKE_CXX_COMPILER})
else()
  find_program(CHECKER_JUDGE_CLANGXX NAMES clang++ clang++-16 clang++-15 clang++-14)
endif()

set(package_static)
if(CHECKLIB_LINKER_TAKES_STATIC)
  set(package_static -static)
endif()
# The judges' compile lines: problemtools builds a validator, output or
# input, as gnu++23 and statically; BAPCtools (answer validators too) by
# its C++ language's line, gnu++23 with -g -Wall -Wfatal-errors, linked
# dynamically; DOMjudge as gnu++20 with -Wall, linked dynamically; CMS's
# task loaders and the native judges statically as gnu++20; ejudge by its
# g++ language's -Wall -O2 with the staff's gnu++20; clang as a setter
# builds. On top of each, no warning may come.
set(CHECKER_JUDGE_LINE_native ${CHECKER_JUDGE_GXX} -std=gnu++20 -O2 ${package_static})
set(CHECKER_JUDGE_LINE_problemtools ${CHECKER_JUDGE_GXX} -O2 -std=gnu++23 ${package_static})
set(CHECKER_JUDGE_LINE_bapctools ${CHECKER_JUDGE_GXX} -g -O2 -std=gnu++23 -Wall -Wfatal-errors)
set(CHECKER_JUDGE_LINE_domjudge ${CHECKER_JUDGE_GXX} -Wall -O2 -std=gnu++20)
set(CHECKER_JUDGE_LINE_cms ${CHECKER_JUDGE_GXX} -std=gnu++20 -O2 ${package_static})
set(CHECKER_JUDGE_LINE_ejudge ${CHECKER_JUDGE_GXX} -Wall -O2 -std=gnu++20)
set(CHECKER_JUDGE_LINE_clang ${CHECKER_JUDGE_CLANGXX} -O2 -std=gnu++20)
set(CHECKER_PACKAGE_WARNINGS -Wall -Wextra -Werror)

# The sets of package programs, each in a folder of its own that the same
# tables run on: "judges", every protocol by its judge's line (ICPC's by
# problemtools'); "domjudge", ICPC's by DOMjudge's; "clang", every protocol
# by clang's. CHECKER_PACKAGE_SET_<set>_<protocol> names the line.
set(CHECKER_PACKAGE_SET_judges_native native)
set(CHECKER_PACKAGE_SET_judges_icpc problemtools)
set(CHECKER_PACKAGE_SET_judges_cms cms)
set(CHECKER_PACKAGE_SET_judges_ejudge ejudge)
set(CHECKER_PACKAGE_SET_domjudge_icpc domjudge)
foreach(protocol IN LISTS CHECKLIB_JUDGES)
  set(CHECKER_PACKAGE_SET_clang_${protocol} clang)
endforeach()

# The sets whose compiler is here; a missing one fails the configuration
# where CHECKER_REQUIRE_TOOLS asks for every test.
set(CHECKER_PACKAGE_SETS)
foreach(set judges domjudge clang)
  set(compiler CHECKER_JUDGE_GXX)
  set(name g++)
  if(set STREQUAL "clang")
    set(compiler CHECKER_JUDGE_CLANGXX)
    set(name clang++)
  endif()
  if(${compiler})
    list(APPEND CHECKER_PACKAGE_SETS ${set})
  elseif(CHECKER_REQUIRE_TOOLS)
    message(FATAL_ERROR "${name} not found (${compiler}): the ${set} problem-package tests would be left out")
  else()
    message(STATUS "Problem packages: ${name} not found, the ${set} set's tests left out")
  endif()
endforeach()

# checker_package_set_protocols(<set> <out>): in <out>, the setting
# CHECKER_PROTOCOLS=<the protocols that the set builds> for a table program.
function(checker_package_set_protocols set out)
  set(protocols)
  foreach(protocol IN LISTS CHECKLIB_JUDGES)
    if(DEFINED CHECKER_PACKAGE_SET_${set}_${protocol})
      list(APPEND protocols ${protocol})
    endif()
  endforeach()
  list(JOIN protocols " " protocols)
  set(${out} "CHECKER_PROTOCOLS=${protocols}" PARENT_SCOPE)
endfunction()

# The suffix of a set's folders, fixtures and tests: none for the judges'.
function(checker_package_set_suffix set out)
  if(set STREQUAL "judges")
    set(${out} "" PARENT_SCOPE)
  else()
    set(${out} -${set} PARENT_SCOPE)
  endif()
endfunction()

# checker_package_program(<test> SOURCE <main.cpp> FILE <name.cpp> PROTOCOL <protocol>
#                         FOLDER <package folder> OUTPUT <program> FIXTURE <fixture>
#                         [SET <set>] [FLAGS <flag>...]):
# the test <test>, which writes the package and builds OUTPUT from it by
# the line that SET (the judges' by default) takes for PROTOCOL, and sets up
# FIXTURE for the tests that run it.
function(checker_package_program test)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE;FILE;PROTOCOL;FOLDER;OUTPUT;FIXTURE;SET" "FLAGS")
  if(NOT arg_SET)
    set(arg_SET judges)
  endif()
  set(line ${CHECKER_PACKAGE_SET_${arg_SET}_${arg_PROTOCOL}})
  file(READ ${arg_SOURCE} source)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_SOURCE})
  string(TOUPPER ${arg_PROTOCOL} macro)
  file(WRITE ${arg_FOLDER}/${arg_FILE} "#define CHECKLIB_PROTOCOL_${macro}\n${source}")
  cmake_path(GET arg_OUTPUT PARENT_PATH programs)
  file(MAKE_DIRECTORY ${programs})
  add_test(NAME ${test}
    COMMAND sh -c "cp \"$1\" checklib.h && shift && exec \"$@\"" copy ${CHECKLIB_ONE_HEADER}
            ${CHECKER_JUDGE_LINE_${line}} ${CHECKER_PACKAGE_WARNINGS} ${arg_FLAGS} ${arg_FILE} -o ${arg_OUTPUT}
    WORKING_DIRECTORY ${arg_FOLDER})
  set_tests_properties(${test} PROPERTIES FIXTURES_SETUP ${arg_FIXTURE})
endfunction()

# checker_package_programs(<test prefix> SOURCES <examples folder> EXAMPLES <example>...
#                          FILE <name.cpp> PROTOCOLS <protocol>... FOLDER <packages folder>
#                          OUTPUT <programs folder> FIXTURE <fixture> [PREFIX <program prefix>]
#                          [MAIN <source>]):
# every example's package for each protocol in every set that builds it,
# from MAIN under the examples folder (<example>/main.cpp by default, where
# "<example>" stands for the example's name),
# the program <prefix><example>-<protocol> (<prefix><example> for native)
# in <programs folder><suffix>, built by the test
# <test prefix>_<program><suffix> from <packages folder><suffix>, which
# sets up <fixture><suffix>.
function(checker_package_programs test_prefix)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCES;FILE;FOLDER;OUTPUT;FIXTURE;PREFIX;MAIN" "EXAMPLES;PROTOCOLS")
  if(NOT arg_MAIN)
    set(arg_MAIN "<example>/main.cpp")
  endif()
  foreach(set IN LISTS CHECKER_PACKAGE_SETS)
    checker_package_set_suffix(${set} suffix)
    foreach(example IN LISTS arg_EXAMPLES)
      foreach(protocol IN LISTS arg_PROTOCOLS)
        if(NOT DEFINED CHECKER_PACKAGE_SET_${set}_${protocol})
          continue()
        endif()
        checklib_program_name(program ${arg_PREFIX}${example} ${protocol})
        string(REPLACE "<example>" "${example}" main "${arg_MAIN}")
        checker_package_program(${test_prefix}_${program}${suffix} SOURCE ${arg_SOURCES}/${main}
          FILE ${arg_FILE} PROTOCOL ${protocol} SET ${set} FOLDER ${arg_FOLDER}${suffix}/${program}
          OUTPUT ${arg_OUTPUT}${suffix}/${program} FIXTURE ${arg_FIXTURE}${suffix})
      endforeach()
    endforeach()
  endforeach()
endfunction()

# g++'s lines, for the stages that build this machine's packages and
# one-file sources with a target's g++ (scripts/stage-common.sh): a line
# "<set> <protocol> <flags>..." each.
set(judge_lines)
foreach(set judges domjudge)
  foreach(protocol IN LISTS CHECKLIB_JUDGES)
    if(DEFINED CHECKER_PACKAGE_SET_${set}_${protocol})
      set(line ${CHECKER_JUDGE_LINE_${CHECKER_PACKAGE_SET_${set}_${protocol}}})
      list(POP_FRONT line)
      list(JOIN line " " flags)
      string(APPEND judge_lines "${set} ${protocol} ${flags}\n")
    endif()
  endforeach()
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/judge-lines.txt CONTENT "${judge_lines}")
