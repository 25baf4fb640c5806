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

if(NOT CHECKLIB_ONE_FILES OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()
include(problem_packages.cmake)
set(packages ${CMAKE_CURRENT_BINARY_DIR}/interactor-packages)
set(package_programs ${CMAKE_CURRENT_BINARY_DIR}/interactor-package-programs)
foreach(example IN LISTS CHECKER_EXAMPLE_INTERACTORS)
  foreach(protocol native icpc cms ejudge)
    set(program ${example}-${protocol})
    if(protocol STREQUAL "native")
      set(program ${example})
    endif()
    checker_package_program(interactor_package_${program}
      SOURCE ${PROJECT_SOURCE_DIR}/examples/interactors/${example}/main.cpp FILE interactor.cpp
      PROTOCOL ${protocol} FOLDER ${packages}/${program} OUTPUT ${package_programs}/${program}
      FIXTURE interactor_packages FLAGS -Wall -Wextra -Werror)
  endforeach()
endforeach()
add_test(NAME interactor_one_header_test COMMAND interactor_test)
set_tests_properties(interactor_one_header_test PROPERTIES FIXTURES_REQUIRED interactor_packages
  ENVIRONMENT "${interactor_environment};INTERACTOR_PROGRAMS=${package_programs}")
