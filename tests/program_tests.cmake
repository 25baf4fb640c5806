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

  # The same program with the library in its one translation unit, its
  # one-file source (checklib_add_checker writes it) built by the native
  # judges' line: standard output is flushed there too, however the C++
  # streams are linked.
  if(CHECKLIB_ONE_FILES AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    include(problem_packages.cmake)
  endif()
  if(judges IN_LIST CHECKER_PACKAGE_SETS)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/one-file-programs)
    set(one_file_program ${CMAKE_CURRENT_BINARY_DIR}/one-file-programs/writes_standard_output)
    add_test(NAME one_file_build_writes_standard_output
      COMMAND ${CHECKER_JUDGE_LINE_native} ${CHECKER_PACKAGE_WARNINGS} ${CMAKE_BINARY_DIR}/single/writes_standard_output.cpp
              -o ${one_file_program})
    set_tests_properties(one_file_build_writes_standard_output PROPERTIES FIXTURES_SETUP one_file_standard_output)
    add_test(NAME standard_output_one_file_test COMMAND standard_output_test)
    set_tests_properties(standard_output_one_file_test PROPERTIES
      ENVIRONMENT "CHECKER_STANDARD_OUTPUT_PROGRAM=${one_file_program}"
      FIXTURES_REQUIRED one_file_standard_output)
  endif()

  # The judges' flags on ICPC: a reader that takes case_sensitive itself
  # keeps it, the start-up takes space_change_sensitive that the reader
  # leaves, and the checker hears of both (its verdict's line, in
  # judgemessage.txt, is checked by the script).
  checklib_add_checker(judge-flags-probe-icpc PROTOCOL icpc programs/judge_flags_probe.cpp)
  set(flags_dir ${CMAKE_CURRENT_BINARY_DIR}/judge-flags)
  set(index 0)
  foreach(run "case_sensitive;-x;space_change_sensitive|case 1, space 1, the reader took case_sensitive -x"
              "space_change_sensitive|case 0, space 1, the reader took"
              "-x;case_sensitive|case 1, space 0, the reader took -x case_sensitive")
    string(REPLACE "|" ";" run "${run}")
    list(POP_BACK run message)
    math(EXPR index "${index} + 1")
    add_test(NAME judge_flags_probe_${index}
      COMMAND sh -c "dir=$1 && shift && rm -rf \"$dir\" && mkdir -p \"$dir\" && { \"$@\" < /dev/null; test $? -eq 43; } && cat \"$dir/judgemessage.txt\""
              probe ${flags_dir}/${index} $<TARGET_FILE:judge-flags-probe-icpc> ${PROJECT_SOURCE_DIR}/examples/ok/input.txt
              ${PROJECT_SOURCE_DIR}/examples/ok/answer.txt ${flags_dir}/${index}/ ${run})
    set_tests_properties(judge_flags_probe_${index} PROPERTIES
      PASS_REGULAR_EXPRESSION "^wrong answer: ${message} ?\n$")
  endforeach()

  add_executable(example_checkers_test example_checkers_test.cpp)
  target_link_libraries(example_checkers_test PRIVATE test_support gtest_main)
  if(CHECKER_EXAMPLES)
    add_test(NAME example_checkers_test COMMAND example_checkers_test)
    set_tests_properties(example_checkers_test PROPERTIES ENVIRONMENT "CHECKER_EXAMPLES=$<TARGET_FILE_DIR:ten-lines>")
  endif()
endif()
