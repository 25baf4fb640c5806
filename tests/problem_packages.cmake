# An example program built as a problem package builds it: the example's
# main.cpp with the judge's macro on its first line, written as the file
# the package holds (checker.cpp, validator.cpp, interactor.cpp) in a folder
# of its own, beside checklib.h, the one header, and compiled there by that
# judge's own compile line.
include_guard(GLOBAL)

set(package_static)
if(CHECKER_LINKS_STATIC)
  set(package_static -static)
endif()
# The judges' compile lines (docs/judges.md): problemtools builds a validator,
# output or input, as gnu++23 and statically; CMS's task loaders and the
# native judges build statically as gnu++20; ejudge as gnu++20.
set(CHECKER_PACKAGE_COMPILE_native -std=gnu++20 -O2 ${package_static})
set(CHECKER_PACKAGE_COMPILE_icpc -O2 -std=gnu++23 ${package_static})
set(CHECKER_PACKAGE_COMPILE_cms -std=gnu++20 -O2 ${package_static})
set(CHECKER_PACKAGE_COMPILE_ejudge -std=gnu++20 -O2)

# checker_package_program(<test> SOURCE <main.cpp> FILE <name.cpp> PROTOCOL <protocol>
#                         FOLDER <package folder> OUTPUT <program> FIXTURE <fixture> [FLAGS <flag>...]):
# the test <test>, which writes the package and builds OUTPUT from it, and
# sets up FIXTURE for the tests that run it.
function(checker_package_program test)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE;FILE;PROTOCOL;FOLDER;OUTPUT;FIXTURE" "FLAGS")
  file(READ ${arg_SOURCE} source)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_SOURCE})
  string(TOUPPER ${arg_PROTOCOL} macro)
  file(WRITE ${arg_FOLDER}/${arg_FILE} "#define CHECKLIB_PROTOCOL_${macro}\n${source}")
  cmake_path(GET arg_OUTPUT PARENT_PATH programs)
  file(MAKE_DIRECTORY ${programs})
  add_test(NAME ${test}
    COMMAND sh -c "cp \"$1\" checklib.h && shift && exec \"$@\"" copy ${CHECKLIB_ONE_HEADER} ${CMAKE_CXX_COMPILER}
            ${CHECKER_PACKAGE_COMPILE_${arg_PROTOCOL}} ${arg_FLAGS} ${arg_FILE} -o ${arg_OUTPUT}
    WORKING_DIRECTORY ${arg_FOLDER})
  set_tests_properties(${test} PROPERTIES FIXTURES_SETUP ${arg_FIXTURE})
endfunction()
