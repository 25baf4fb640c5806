# The Windows layer's own test programs, one line each; the Windows build
# also builds those of unit_tests.cmake that need nothing of POSIX.
checker_unit_test(windows_text_test windows_text_test.cpp)
checker_unit_test(windows_platform_test windows_platform_test.cpp)
checker_unit_test(windows_console_test windows_console_test.cpp)
checker_unit_test(windows_end_to_end_test windows_end_to_end_test.cpp)
add_dependencies(windows_end_to_end_test checker)
