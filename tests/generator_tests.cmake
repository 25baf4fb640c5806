# Generators: the random stream's values (generator_random_test, run on
# every stage through ctest), and the example generators (examples/generators/)
# against their golden outputs, piped into the example validators, built
# with the library and from the one header with g++ and clang.
checker_unit_test(generator_random_test generator_random_test.cpp)

if(NOT CHECKER_EXAMPLES OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR CMAKE_CROSSCOMPILING)
  return()
endif()
set(golden ${CMAKE_CURRENT_SOURCE_DIR}/generator_golden)

# A generator's ways out with each protocol's library: generator-probe,
# -icpc, -cms and -ejudge, which must all behave alike.
set(probes ${CMAKE_CURRENT_BINARY_DIR}/generator-probes)
foreach(protocol IN LISTS CHECKLIB_JUDGES)
  checklib_program_name(probe generator-probe ${protocol})
  add_executable(${probe} programs/generator_probe.cpp)
  target_link_libraries(${probe} PRIVATE checklib::${protocol})
  set_target_properties(${probe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${probes})
endforeach()

add_executable(generator_examples_test generator_examples_test.cpp support/program_run_posix.cpp)
target_link_libraries(generator_examples_test PRIVATE test_support gtest_main)
set(generator_environment CHECKER_GENERATOR_GOLDEN=${golden} CHECKER_VALIDATORS=$<TARGET_FILE_DIR:checker>)
add_test(NAME generator_examples_test COMMAND generator_examples_test)
set_tests_properties(generator_examples_test PROPERTIES ENVIRONMENT
  "${generator_environment};CHECKER_GENERATORS=$<TARGET_FILE_DIR:checker>;CHECKER_GENERATOR_PROBES=${probes}")

# The golden bytes made again from the guide's definition of the stream.
if(CHECKLIB_PYTHON)
  add_test(NAME generator_reference_test COMMAND ${CHECKLIB_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/generator_reference.py
                                                 ${golden})
endif()

# The same generators and probes from the one header, as a problem package
# builds them (the probes under each protocol's macro), with g++ and with
# clang: the same bytes and the same ways out. (The other machines' stages
# build the generators' one-file sources, build/single/generator-*.cpp.)
if(NOT CHECKLIB_ONE_FILES OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  return()
endif()
set(static_flag)
if(CHECKLIB_LINKER_TAKES_STATIC)
  set(static_flag -static)
endif()
find_program(CHECKER_CLANGXX NAMES clang++ clang++-16 clang++-15 clang++-14)
set(compilers gcc ${CMAKE_CXX_COMPILER})
if(CHECKER_CLANGXX)
  list(APPEND compilers clang ${CHECKER_CLANGXX})
endif()
while(compilers)
  list(POP_FRONT compilers id compiler)
  set(programs ${CMAKE_CURRENT_BINARY_DIR}/generators-one-header-${id})
  file(MAKE_DIRECTORY ${programs})
  set(builds)
  foreach(example IN LISTS CHECKER_EXAMPLE_GENERATORS)
    add_test(NAME generator_one_header_${id}_${example}
      COMMAND ${compiler} -std=gnu++20 -O2 ${static_flag} -Wall -Wextra -Werror -I${CMAKE_BINARY_DIR}/single
              ${PROJECT_SOURCE_DIR}/examples/generators/${example}/main.cpp -o ${programs}/generator-${example})
    list(APPEND builds generator_one_header_${id}_${example})
  endforeach()
  foreach(protocol IN LISTS CHECKLIB_JUDGES)
    string(TOUPPER ${protocol} macro)
    checklib_program_name(probe generator-probe ${protocol})
    add_test(NAME generator_one_header_${id}_${probe}
      COMMAND ${compiler} -std=gnu++20 -O2 ${static_flag} -Wall -Wextra -Werror -DCHECKLIB_PROTOCOL_${macro}
              -I${CMAKE_BINARY_DIR}/single ${CMAKE_CURRENT_SOURCE_DIR}/programs/generator_probe.cpp
              -o ${programs}/${probe})
    list(APPEND builds generator_one_header_${id}_${probe})
  endforeach()
  set_tests_properties(${builds} PROPERTIES FIXTURES_SETUP generators_one_header_${id})
  add_test(NAME generator_examples_one_header_${id}_test COMMAND generator_examples_test)
  set_tests_properties(generator_examples_one_header_${id}_test PROPERTIES
    FIXTURES_REQUIRED generators_one_header_${id}
    ENVIRONMENT "${generator_environment};CHECKER_GENERATORS=${programs};CHECKER_GENERATOR_PROBES=${programs}")
endwhile()
