# How a run ends and where its bytes go: the ending probe
# (programs/ending_probe.cpp), a checker, validator, interactor and answer
# validator in one, linked with each protocol's library and built from the
# one header as a problem package holds it, run by the tables of
# endings_test.cpp as each judge runs it (interactors through
# run-interactive). POSIX, on the build
# machine.
if(CMAKE_CROSSCOMPILING OR WIN32 OR NOT TARGET run-interactive)
  return()
endif()
set(probe_source ${CMAKE_CURRENT_SOURCE_DIR}/programs/ending_probe.cpp)
foreach(protocol IN LISTS CHECKLIB_JUDGES)
  checklib_program_name(program ending-probe ${protocol})
  add_executable(${program} ${probe_source})
  target_link_libraries(${program} PRIVATE checklib::${protocol})
  if(protocol STREQUAL "cms" OR protocol STREQUAL "ejudge")
    # CMS runs no validators, neither runs answer validators: the probe
    # leaves their starts out.
    string(TOUPPER ${protocol} macro)
    target_compile_definitions(${program} PRIVATE CHECKLIB_PROTOCOL_${macro})
  endif()
endforeach()
add_executable(endings_test endings_test.cpp)
target_link_libraries(endings_test PRIVATE test_support gtest_main)
set(endings_environment "CONTESTANT_PROGRAMS=$<TARGET_FILE_DIR:run-interactive>")
add_test(NAME endings_test COMMAND endings_test)
set_tests_properties(endings_test PROPERTIES
  ENVIRONMENT "${endings_environment};PROBE_PROGRAMS=$<TARGET_FILE_DIR:ending-probe>")

if(NOT CHECKLIB_ONE_FILES OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()
include(problem_packages.cmake)
set(packages ${CMAKE_CURRENT_BINARY_DIR}/ending-probe-packages)
set(package_programs ${CMAKE_CURRENT_BINARY_DIR}/ending-probe-package-programs)
foreach(protocol IN LISTS CHECKLIB_JUDGES)
  checklib_program_name(program ending-probe ${protocol})
  checker_package_program(ending_probe_package_${protocol} SOURCE ${probe_source} FILE probe.cpp
    PROTOCOL ${protocol} FOLDER ${packages}/${program} OUTPUT ${package_programs}/${program}
    FIXTURE ending_probe_packages FLAGS -Wall -Wextra -Werror)
endforeach()
add_test(NAME endings_one_header_test COMMAND endings_test)
set_tests_properties(endings_one_header_test PROPERTIES FIXTURES_REQUIRED ending_probe_packages
  ENVIRONMENT "${endings_environment};PROBE_PROGRAMS=${package_programs}")
