# Checkers run as programs of their own on real files, on the build machine
# (POSIX): a checker that writes to standard output, and the example checkers
# (examples/checkers/), which CHECKER_EXAMPLES locates.
if(NOT CMAKE_CROSSCOMPILING AND NOT WIN32)
  checklib_add_checker(writes_standard_output programs/writes_standard_output.cpp)
  add_executable(standard_output_test standard_output_test.cpp support/program_run_posix.cpp)
  target_link_libraries(standard_output_test PRIVATE test_support gtest_main)
  add_test(NAME standard_output_test COMMAND standard_output_test)
  set_tests_properties(standard_output_test PROPERTIES
    ENVIRONMENT "CHECKER_STANDARD_OUTPUT_PROGRAM=$<TARGET_FILE:writes_standard_output>")

  add_executable(example_checkers_test example_checkers_test.cpp support/program_run_posix.cpp)
  target_link_libraries(example_checkers_test PRIVATE test_support gtest_main)
  if(CHECKER_EXAMPLES)
    add_test(NAME example_checkers_test COMMAND example_checkers_test)
    set_tests_properties(example_checkers_test PROPERTIES ENVIRONMENT "CHECKER_EXAMPLES=$<TARGET_FILE_DIR:ten-lines>")
  endif()
endif()
