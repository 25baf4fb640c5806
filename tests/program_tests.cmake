# Checkers run as programs of their own on real files, on the build machine
# (POSIX): a checker that writes to standard output, and the example checkers
# (examples/checkers/), which CHECKER_EXAMPLES locates.
if(NOT CMAKE_CROSSCOMPILING AND NOT WIN32)
  checklib_add_checker(writes_standard_output programs/writes_standard_output.cpp)
  add_executable(standard_output_test standard_output_test.cpp)
  target_link_libraries(standard_output_test PRIVATE test_support gtest_main)
  add_test(NAME standard_output_test COMMAND standard_output_test)
  set_tests_properties(standard_output_test PROPERTIES
    ENVIRONMENT "CHECKER_STANDARD_OUTPUT_PROGRAM=$<TARGET_FILE:writes_standard_output>")

  # The same program with the library in its one translation unit, as the
  # one-file sources are built: standard output is flushed there too,
  # however the C++ streams are linked.
  if(CHECKER_ONE_FILE_SOURCES AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(sources)
    set(definitions)
    foreach(part checklib_platform checklib_arithmetic checklib_core)
      checker_sources_of(${part} sources definitions)
    endforeach()
    get_target_property(protocol_sources checklib CHECKLIB_PROTOCOL_SOURCES)
    list(APPEND sources ${protocol_sources} ${CMAKE_CURRENT_SOURCE_DIR}/programs/writes_standard_output.cpp)
    list(REMOVE_DUPLICATES definitions)
    list(TRANSFORM definitions PREPEND --define=)
    set(one_file ${CMAKE_CURRENT_BINARY_DIR}/single/writes_standard_output.cpp)
    add_custom_command(OUTPUT ${one_file}
      COMMAND ${CHECKER_PYTHON} ${PROJECT_SOURCE_DIR}/tools/one_file_source.py
        --root=${PROJECT_SOURCE_DIR} --output=${one_file} --program=writes_standard_output ${definitions} ${sources}
      DEPENDS ${PROJECT_SOURCE_DIR}/tools/one_file_source.py ${sources}
      COMMENT "One-file source writes_standard_output.cpp"
      VERBATIM)
    add_custom_target(writes_standard_output-one-file ALL DEPENDS ${one_file})
    set(static_flag)
    if(CHECKER_LINKS_STATIC)
      set(static_flag -static)
    endif()
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/one-file-programs)
    set(one_file_program ${CMAKE_CURRENT_BINARY_DIR}/one-file-programs/writes_standard_output)
    add_test(NAME one_file_build_writes_standard_output
      COMMAND ${CMAKE_CXX_COMPILER} -std=gnu++20 -O2 ${static_flag} -Wall -Wextra -Werror ${one_file}
              -o ${one_file_program})
    set_tests_properties(one_file_build_writes_standard_output PROPERTIES FIXTURES_SETUP one_file_standard_output)
    add_test(NAME standard_output_one_file_test COMMAND standard_output_test)
    set_tests_properties(standard_output_one_file_test PROPERTIES
      ENVIRONMENT "CHECKER_STANDARD_OUTPUT_PROGRAM=${one_file_program}"
      FIXTURES_REQUIRED one_file_standard_output)
  endif()

  add_executable(example_checkers_test example_checkers_test.cpp)
  target_link_libraries(example_checkers_test PRIVATE test_support gtest_main)
  if(CHECKER_EXAMPLES)
    add_test(NAME example_checkers_test COMMAND example_checkers_test)
    set_tests_properties(example_checkers_test PROPERTIES ENVIRONMENT "CHECKER_EXAMPLES=$<TARGET_FILE_DIR:ten-lines>")
  endif()
endif()
