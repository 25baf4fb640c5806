# The one header as a problem package uses it: each example checker's
# main.cpp, with the protocol's macro on top, and checklib.h, alone in a
# folder, built by each judge's own compile line and by clang's
# (problem_packages.cmake); then run against the same checker linked with
# the library (one_header_test.cpp) and through the native examples' tables. Also: two units of one program that both include
# it, and two protocols refused.
if(NOT CHECKER_EXAMPLES OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()
set(examples ${CHECKER_EXAMPLE_CHECKERS})
set(example_sources ${PROJECT_SOURCE_DIR}/examples/checkers)

# The example checkers linked with each judge's library, to hold the
# packages' against (also in cross builds, whose stages build the packages
# from this machine's header with the target's compiler), are the
# examples' own programs (examples/checkers).

if(CMAKE_CROSSCOMPILING OR NOT CHECKLIB_ONE_FILES)
  return()
endif()
include(problem_packages.cmake)
checklib_judges_of(checker_judges checker)
set(packages ${CMAKE_CURRENT_BINARY_DIR}/packages)
set(package_programs ${CMAKE_CURRENT_BINARY_DIR}/package-programs)
checker_package_programs(one_header_package SOURCES ${example_sources} EXAMPLES ${examples} FILE checker.cpp
  PROTOCOLS ${checker_judges} FOLDER ${packages} OUTPUT ${package_programs} FIXTURE one_header_packages)

# Every set's programs against the same checkers linked with the library,
# and the native ones through the examples' own tables.
add_executable(one_header_test one_header_test.cpp)
target_link_libraries(one_header_test PRIVATE test_support gtest_main)
foreach(set IN LISTS CHECKER_PACKAGE_SETS)
  checker_package_set_suffix(${set} suffix)
  checker_package_set_protocols(${set} protocols)
  add_test(NAME one_header_test${suffix} COMMAND one_header_test)
  set_tests_properties(one_header_test${suffix} PROPERTIES
    FIXTURES_REQUIRED one_header_packages${suffix}
    ENVIRONMENT "CHECKER_PACKAGE_PROGRAMS=${package_programs}${suffix};CHECKER_LIBRARY_PROGRAMS=$<TARGET_FILE_DIR:ten-lines>;CHECKER_EXAMPLE_SOURCES=${example_sources};${protocols}")
  if(DEFINED CHECKER_PACKAGE_SET_${set}_native)
    add_test(NAME example_checkers_one_header_test${suffix} COMMAND example_checkers_test)
    set_tests_properties(example_checkers_one_header_test${suffix} PROPERTIES
      FIXTURES_REQUIRED one_header_packages${suffix} ENVIRONMENT "CHECKER_EXAMPLES=${package_programs}${suffix}")
  endif()
endforeach()

# Two units of one program: all the definitions in one, declarations only
# in the other; it links and checks. A unit with the definitions compiles
# only those it calls unless it asks for all: then the link fails on a name
# that says so.
set(units ${CMAKE_CURRENT_SOURCE_DIR}/one_header_units)
add_test(NAME one_header_two_units_build
  COMMAND ${CMAKE_CXX_COMPILER} -std=gnu++20 -O2 -Wall -Wextra -Werror -I${CMAKE_BINARY_DIR}/single
          ${units}/checker.cpp ${units}/reading.cpp -o ${package_programs}/two-units)
set_tests_properties(one_header_two_units_build PROPERTIES FIXTURES_SETUP one_header_two_units)
set(ok ${PROJECT_SOURCE_DIR}/examples/ok)
set(wrong ${PROJECT_SOURCE_DIR}/examples/wrong-answer)
add_test(NAME one_header_two_units_ok
  COMMAND ${package_programs}/two-units ${ok}/input.txt ${ok}/output.txt ${ok}/answer.txt)
add_test(NAME one_header_two_units_wrong_answer
  COMMAND ${package_programs}/two-units ${wrong}/input.txt ${wrong}/output.txt ${wrong}/answer.txt)
set_tests_properties(one_header_two_units_ok one_header_two_units_wrong_answer PROPERTIES
  FIXTURES_REQUIRED one_header_two_units)
set_tests_properties(one_header_two_units_wrong_answer PROPERTIES WILL_FAIL TRUE)
add_test(NAME one_header_two_units_without_all_definitions
  COMMAND ${CMAKE_CXX_COMPILER} -std=gnu++20 -O2 -I${CMAKE_BINARY_DIR}/single
          ${PROJECT_SOURCE_DIR}/examples/checkers/ten-lines/main.cpp ${units}/reading.cpp -o /dev/null)
set_tests_properties(one_header_two_units_without_all_definitions PROPERTIES
  PASS_REGULAR_EXPRESSION "checklib_units_of_declarations_only_need_CHECKLIB_ALL_DEFINITIONS_where_the_definitions_are")

# A checker whose own names are the library's, with CHECKLIB_NO_GLOBAL_NAMES:
# built from the one header and linked with the library, it checks.
add_test(NAME one_header_own_names_build
  COMMAND ${CMAKE_CXX_COMPILER} -std=gnu++20 -O2 -Wall -Wextra -Werror -I${CMAKE_BINARY_DIR}/single
          ${units}/own_names.cpp -o ${package_programs}/own-names)
set_tests_properties(one_header_own_names_build PROPERTIES FIXTURES_SETUP one_header_own_names)
add_executable(own-names-library ${units}/own_names.cpp)
target_link_libraries(own-names-library PRIVATE checklib)
foreach(program ${package_programs}/own-names $<TARGET_FILE:own-names-library>)
  if(program MATCHES "TARGET_FILE")
    set(id library)
  else()
    set(id one_header)
  endif()
  add_test(NAME own_names_${id}_ok COMMAND ${program} ${ok}/input.txt ${ok}/output.txt ${ok}/answer.txt)
  add_test(NAME own_names_${id}_wrong_answer
    COMMAND ${program} ${wrong}/input.txt ${wrong}/output.txt ${wrong}/answer.txt)
  set_tests_properties(own_names_${id}_wrong_answer PROPERTIES WILL_FAIL TRUE)
  if(id STREQUAL "one_header")
    set_tests_properties(own_names_${id}_ok own_names_${id}_wrong_answer PROPERTIES
      FIXTURES_REQUIRED one_header_own_names)
  endif()
endforeach()

# Two protocols in one program do not compile, and say why, at the line of
# the source that the header's #line markers name.
add_test(NAME one_header_two_protocols_refused
  COMMAND ${CMAKE_CXX_COMPILER} -std=gnu++20 -fsyntax-only -DCHECKLIB_PROTOCOL_ICPC -DCHECKLIB_PROTOCOL_CMS
          -I${packages}/ten-lines ${packages}/ten-lines/checker.cpp)
set_tests_properties(one_header_two_protocols_refused PROPERTIES
  FIXTURES_REQUIRED one_header_packages
  PASS_REGULAR_EXPRESSION "checklib/one_header_choices.h:[0-9]+:[0-9]+: error: [^\n]*a program speaks to one judge")

# The recipe compiles as it stands, the whole library as one unit for each
# protocol; the tool writes the same header from it alone, without the
# build; and the version is the project's, in the one header and for the
# programs that link the library.
# Every source of the library's targets stands in the recipe.
file(READ ${PROJECT_SOURCE_DIR}/checklib/one_header.cpp recipe)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/checklib/one_header.cpp)
get_property(protocol_names GLOBAL PROPERTY CHECKLIB_PROTOCOLS)
list(TRANSFORM protocol_names PREPEND checklib_)
list(TRANSFORM protocol_names REPLACE "^checklib_native$" checklib)
foreach(target checklib_core checklib_platform checklib_arithmetic ${protocol_names})
  get_target_property(sources ${target} SOURCES)
  get_target_property(directory ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$" OR source MATCHES "^\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${directory} NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    string(FIND "${recipe}" "#include \"${path}\"" at)
    if(at EQUAL -1)
      message(SEND_ERROR "checklib/one_header.cpp does not include ${path}, a source of ${target}")
    endif()
  endforeach()
endforeach()

foreach(protocol NATIVE ICPC CMS EJUDGE)
  add_test(NAME one_header_recipe_compiles_${protocol}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -O2 -Wall -Wextra -Werror -DCHECKLIB_PROTOCOL_${protocol}
            -I${PROJECT_SOURCE_DIR} -c ${PROJECT_SOURCE_DIR}/checklib/one_header.cpp -o /dev/null)
endforeach()
# A checker's unit holds only the library's functions it calls: ten-lines
# starts no interactor and reads no line.
if(CMAKE_NM)
  add_test(NAME one_header_only_what_is_called
    COMMAND sh -c "\"$1\" -std=gnu++20 -O2 -I\"$2\" -c \"$3\" -o only-called.o && \"$4\" -C only-called.o > only-called.txt && grep -q 'checklib::finishCheck' only-called.txt && ! grep -E 'checklib::(startInteracting|InStream::readLine)' only-called.txt"
            only-called ${CMAKE_CXX_COMPILER} ${CMAKE_BINARY_DIR}/single ${PROJECT_SOURCE_DIR}/examples/checkers/ten-lines/main.cpp
            ${CMAKE_NM})
endif()
add_test(NAME one_header_tool_alone
  COMMAND sh -c "\"$1\" \"$2\" library \"$3\" --output=alone/checklib.h && cmp alone/checklib.h \"$4\""
          tool-alone ${CHECKLIB_PYTHON} ${CHECKLIB_ONE_FILE_TOOL} ${PROJECT_SOURCE_DIR}/checklib/one_header.cpp
          ${CHECKLIB_ONE_HEADER})
set(expected_version -DEXPECTED_MAJOR=${PROJECT_VERSION_MAJOR} -DEXPECTED_MINOR=${PROJECT_VERSION_MINOR}
                     -DEXPECTED_PATCH=${PROJECT_VERSION_PATCH})
add_test(NAME one_header_version
  COMMAND ${CMAKE_CXX_COMPILER} -std=gnu++20 -fsyntax-only ${expected_version} -I${CMAKE_BINARY_DIR}/single
          ${units}/version.cpp)
add_library(library_version OBJECT ${units}/version.cpp)
target_compile_definitions(library_version PRIVATE ${expected_version})
target_link_libraries(library_version PRIVATE checklib)

# Compile lines the header cannot take: one error that names the cause and
# the fix, nothing from inside the header or the system's (the one header
# and the library's own header alike, with g++ and with clang); and two
# units that both hold the definitions fail to link first on a name that
# says so.
set(header_one_header ${CMAKE_BINARY_DIR}/single)
set(header_library_header ${PROJECT_SOURCE_DIR}/checklib)
set(compile_cases
  "defines_int|-std=gnu++20|defines_int.cpp|int is a macro here"
  "defines_bool|-std=gnu++20,-Dbool=int|includes_only.cpp|a keyword .* is a macro here"
  "cxx17|-std=c++17|includes_only.cpp|needs C\\+\\+20 or later: compile with -std=c\\+\\+20"
  "gnu14|-std=gnu++14|includes_only.cpp|needs C\\+\\+20 or later: compile with -std=c\\+\\+20")
set(compilers gxx ${CMAKE_CXX_COMPILER})
if(CHECKER_CLANGXX)
  list(APPEND compilers clang ${CHECKER_CLANGXX})
endif()
while(compilers)
  list(POP_FRONT compilers id compiler)
  foreach(case IN LISTS compile_cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 standard)
    string(REPLACE "," ";" standard "${standard}")
    list(GET fields 2 source)
    list(GET fields 3 expect)
    foreach(header one_header library_header)
      add_test(NAME compile_message_${header}_${name}_${id}
        COMMAND ${CMAKE_COMMAND} "-DEXPECT=${expect}" -DONE_ERROR=ON -P ${CMAKE_CURRENT_SOURCE_DIR}/compile_message.cmake
                -- ${compiler} ${standard} -fsyntax-only -I${header_${header}} ${units}/${source})
    endforeach()
  endforeach()
endwhile()
add_test(NAME compile_message_two_definitions
  COMMAND ${CMAKE_COMMAND} "-DEXPECT=multiple definition of .checklib_definitions_in_two_units_define_CHECKLIB_DECLARATIONS_ONLY_in_all_but_one"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/compile_message.cmake
          -- ${CMAKE_CXX_COMPILER} -std=gnu++20 -O2 -I${header_one_header} ${units}/checker.cpp ${units}/second_definitions.cpp
             -o ${package_programs}/two-definitions)
