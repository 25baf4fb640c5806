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
add_executable(interactor_test interactor_test.cpp support/program_run_posix.cpp)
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
set(packages ${CMAKE_CURRENT_BINARY_DIR}/interactor-packages)
set(package_programs ${CMAKE_CURRENT_BINARY_DIR}/interactor-package-programs)
file(MAKE_DIRECTORY ${package_programs})
set(static_flag)
if(CHECKER_LINKS_STATIC)
  set(static_flag -static)
endif()
# The judges' compile lines, as for the checkers (one_header_tests.cmake).
set(compile_native -std=gnu++20 -O2 ${static_flag})
set(compile_icpc -O2 -std=gnu++23 ${static_flag})
set(compile_cms -std=gnu++20 -O2 ${static_flag})
set(compile_ejudge -std=gnu++20 -O2)
foreach(example IN LISTS CHECKER_EXAMPLE_INTERACTORS)
  set(main ${PROJECT_SOURCE_DIR}/examples/interactors/${example}/main.cpp)
  file(READ ${main} source)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${main})
  foreach(protocol native icpc cms ejudge)
    set(program ${example}-${protocol})
    if(protocol STREQUAL "native")
      set(program ${example})
    endif()
    string(TOUPPER ${protocol} macro)
    set(folder ${packages}/${program})
    file(WRITE ${folder}/interactor.cpp "#define CHECKLIB_PROTOCOL_${macro}\n${source}")
    add_test(NAME interactor_package_${program}
      COMMAND sh -c "cp \"$1\" checklib.h && shift && exec \"$@\"" copy ${CHECKLIB_ONE_HEADER} ${CMAKE_CXX_COMPILER}
              ${compile_${protocol}} -Wall -Wextra -Werror interactor.cpp -o ${package_programs}/${program}
      WORKING_DIRECTORY ${folder})
    set_tests_properties(interactor_package_${program} PROPERTIES FIXTURES_SETUP interactor_packages)
  endforeach()
endforeach()
add_test(NAME interactor_one_header_test COMMAND interactor_test)
set_tests_properties(interactor_one_header_test PROPERTIES FIXTURES_REQUIRED interactor_packages
  ENVIRONMENT "${interactor_environment};INTERACTOR_PROGRAMS=${package_programs}")
