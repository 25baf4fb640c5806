# The Windows layer's own test programs, one line each; the Windows build
# also builds those of unit_tests.cmake that need nothing of POSIX.
checker_unit_test(windows_text_test windows_text_test.cpp)
checker_unit_test(windows_platform_test windows_platform_test.cpp)
checker_unit_test(windows_console_test windows_console_test.cpp)
checker_unit_test(windows_end_to_end_test windows_end_to_end_test.cpp)
add_dependencies(windows_end_to_end_test checker)

# A checker whose own names are the library's and <windows.h>'s macros' words,
# built from the one header with the Windows layer in it: it compiles, and
# it checks.
if(CHECKLIB_ONE_HEADER)
  add_executable(own-names-one-header one_header_units/own_names.cpp)
  target_include_directories(own-names-one-header PRIVATE ${CMAKE_BINARY_DIR}/single)
  add_dependencies(own-names-one-header checklib_one_header)
  set(ok ${PROJECT_SOURCE_DIR}/examples/ok)
  set(wrong ${PROJECT_SOURCE_DIR}/examples/wrong-answer)
  add_test(NAME own_names_one_header_ok COMMAND own-names-one-header ${ok}/input.txt ${ok}/output.txt ${ok}/answer.txt)
  add_test(NAME own_names_one_header_wrong_answer
    COMMAND own-names-one-header ${wrong}/input.txt ${wrong}/output.txt ${wrong}/answer.txt)
  set_tests_properties(own_names_one_header_wrong_answer PROPERTIES WILL_FAIL TRUE)
endif()
