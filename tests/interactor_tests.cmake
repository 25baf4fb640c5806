# The example interactors against the contestant programs under every
# protocol, joined by run-interactive (POSIX, on the build machine): those
# linked with the libraries, and those built from the one header as a
# problem package holds them (interactor.cpp with the judge's macro on top
# and checklib.h beside it, by the judge's compile line).
if(CMAKE_CROSSCOMPILING OR WIN32 OR NOT CHECKER_EXAMPLES OR NOT TARGET run-interactive)
  return()
endif()
add_executable(reverse-lines-icpc programs/reverse_lines_interactor.cpp)
target_link_libraries(reverse-lines-icpc PRIVATE checklib::icpc)
add_executable(interactor_test interactor_test.cpp)
target_link_libraries(interactor_test PRIVATE test_support gtest_main)
set(interactor_environment
  "CONTESTANT_PROGRAMS=$<TARGET_FILE_DIR:run-interactive>"
  "INTERACTOR_EXAMPLES=${PROJECT_SOURCE_DIR}/examples/interactors")
add_test(NAME interactor_test COMMAND interactor_test)
set_tests_properties(interactor_test PROPERTIES
  ENVIRONMENT "${interactor_environment};INTERACTOR_PROGRAMS=$<TARGET_FILE_DIR:run-interactive>")

# Multi-pass problems (ICPC): the library's passes in a probe checker, and
# the multi-pass examples through run-interactive's passes.
add_executable(pass-probe-icpc programs/pass_probe.cpp)
target_link_libraries(pass-probe-icpc PRIVATE checklib::icpc)
add_executable(passes_test passes_test.cpp)
target_link_libraries(passes_test PRIVATE test_support gtest_main)
add_test(NAME passes_test COMMAND passes_test)
set_tests_properties(passes_test PROPERTIES ENVIRONMENT
  "${interactor_environment};INTERACTOR_PROGRAMS=$<TARGET_FILE_DIR:run-interactive>;PASS_PROBE=$<TARGET_FILE:pass-probe-icpc>")

if(NOT CHECKLIB_ONE_FILES OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()
include(problem_packages.cmake)
set(packages ${CMAKE_CURRENT_BINARY_DIR}/interactor-packages)
set(package_programs ${CMAKE_CURRENT_BINARY_DIR}/interactor-package-programs)
checklib_judges_of(interactor_judges interactor)
checker_package_programs(interactor_package SOURCES ${PROJECT_SOURCE_DIR}/examples/interactors
  EXAMPLES ${CHECKER_EXAMPLE_INTERACTORS} FILE interactor.cpp PROTOCOLS ${interactor_judges}
  FOLDER ${packages} OUTPUT ${package_programs} FIXTURE interactor_packages)
checker_package_programs(interactor_package SOURCES ${PROJECT_SOURCE_DIR}/examples/interactors
  EXAMPLES ${CHECKER_MULTI_PASS_INTERACTORS} FILE interactor.cpp PROTOCOLS icpc
  FOLDER ${packages} OUTPUT ${package_programs} FIXTURE interactor_packages)
# Only ICPC runs passes: with another judge's macro (and the native
# protocol's, none) a multi-pass interactor does not compile.
foreach(protocol NATIVE CMS EJUDGE)
  add_test(NAME one_header_multi_pass_${protocol}_refused
    COMMAND ${CMAKE_CXX_COMPILER} -std=gnu++20 -c -o /dev/null -DCHECKLIB_PROTOCOL_${protocol}
            -I${CMAKE_BINARY_DIR}/single ${PROJECT_SOURCE_DIR}/examples/interactors/relay/main.cpp)
  set_tests_properties(one_header_multi_pass_${protocol}_refused PROPERTIES
    PASS_REGULAR_EXPRESSION "only the ICPC judges run multi-pass problems")
endforeach()
# ejudge's checker of an interactive problem, from its package too.
foreach(set IN LISTS CHECKER_PACKAGE_SETS)
  if(NOT DEFINED CHECKER_PACKAGE_SET_${set}_ejudge)
    continue()
  endif()
  checker_package_set_suffix(${set} suffix)
  checker_package_program(interactor_package_interactor-verdict-ejudge${suffix}
    SOURCE ${PROJECT_SOURCE_DIR}/examples/interactors/interactor-verdict/checker.cpp FILE check.cpp PROTOCOL ejudge
    SET ${set} FOLDER ${packages}${suffix}/interactor-verdict-ejudge
    OUTPUT ${package_programs}${suffix}/interactor-verdict-ejudge FIXTURE interactor_packages${suffix})
endforeach()
foreach(set IN LISTS CHECKER_PACKAGE_SETS)
  checker_package_set_suffix(${set} suffix)
  checker_package_set_protocols(${set} protocols)
  add_test(NAME interactor_one_header_test${suffix} COMMAND interactor_test)
  set_tests_properties(interactor_one_header_test${suffix} PROPERTIES FIXTURES_REQUIRED interactor_packages${suffix}
    ENVIRONMENT "${interactor_environment};INTERACTOR_PROGRAMS=${package_programs}${suffix};${protocols}")
  add_test(NAME passes_one_header_test${suffix} COMMAND passes_test)
  set_tests_properties(passes_one_header_test${suffix} PROPERTIES FIXTURES_REQUIRED interactor_packages${suffix}
    ENVIRONMENT "${interactor_environment};INTERACTOR_PROGRAMS=${package_programs}${suffix};${protocols}")
endforeach()
