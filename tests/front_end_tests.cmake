# The front ends' tests: the verdict probe, a test body built as the four
# programs of every body; the tables of front_end_test.cpp against the
# built programs; and, where the one-file sources are made, the programs
# built from them as a judge builds them, with every table (the native
# end-to-end suite included) run against those too.

add_library(verdict_probe STATIC verdict_probe.cpp)
target_include_directories(verdict_probe PUBLIC ${PROJECT_SOURCE_DIR})
checker_programs(NAME verdict-probe BODY verdict_probe SINGLE_DIR ${CMAKE_CURRENT_BINARY_DIR}/single)

# The table program runs on the build machine, like the end-to-end suite;
# cross builds are driven by the native one (scripts/stage-*).
if(CMAKE_CROSSCOMPILING OR WIN32)
  return()
endif()

add_executable(front_end_test front_end_test.cpp)
target_link_libraries(front_end_test PRIVATE test_support gtest_main)
add_test(NAME front_end_test COMMAND front_end_test)
set_tests_properties(front_end_test PROPERTIES ENVIRONMENT "CHECKER_PROGRAMS=$<TARGET_FILE_DIR:checker-icpc>")

# Each one-file source compiled alone as its judge compiles a checker
# (problem_packages.cmake: problemtools' line for ICPC); no warning may come.
if(CHECKLIB_ONE_FILES AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  include(problem_packages.cmake)
endif()
if(judges IN_LIST CHECKER_PACKAGE_SETS)
  set(one_file_programs ${CMAKE_CURRENT_BINARY_DIR}/one-file-programs)
  file(MAKE_DIRECTORY ${one_file_programs})
  checklib_judges_of(checker_judges checker)
  foreach(name checker compare verdict-probe)
    foreach(protocol IN LISTS checker_judges)
      checklib_program_name(program ${name} ${protocol})
      if(program MATCHES "^verdict-probe")
        set(source ${CMAKE_CURRENT_BINARY_DIR}/single/${program}.cpp)
      else()
        set(source ${CMAKE_BINARY_DIR}/single/${program}.cpp)
      endif()
      add_test(NAME one_file_build_${program}
        COMMAND ${CHECKER_JUDGE_LINE_${CHECKER_PACKAGE_SET_judges_${protocol}}} ${CHECKER_PACKAGE_WARNINGS}
                ${source} -o ${one_file_programs}/${program})
      set_tests_properties(one_file_build_${program} PROPERTIES FIXTURES_SETUP one_file_programs)
    endforeach()
  endforeach()

  # compare for judges that pass no options: the options built in by the
  # define that the one-file source names.
  foreach(protocol cms ejudge)
    add_test(NAME one_file_build_compare-${protocol}-tolerant
      COMMAND ${CHECKER_JUDGE_LINE_${CHECKER_PACKAGE_SET_judges_${protocol}}} ${CHECKER_PACKAGE_WARNINGS}
              "-DCOMPARE_OPTIONS=\"float_tolerance 1e-6\"" ${CMAKE_BINARY_DIR}/single/compare-${protocol}.cpp
              -o ${one_file_programs}/compare-${protocol}-tolerant)
    set_tests_properties(one_file_build_compare-${protocol}-tolerant PROPERTIES FIXTURES_SETUP one_file_programs)
  endforeach()

  add_test(NAME front_end_one_file_test COMMAND front_end_test)
  set_tests_properties(front_end_one_file_test PROPERTIES
    ENVIRONMENT "CHECKER_PROGRAMS=${one_file_programs};CHECKER_COMPARE_BUILT_IN=1"
    FIXTURES_REQUIRED one_file_programs)
  add_test(NAME end_to_end_one_file_test COMMAND end_to_end_test)
  set_tests_properties(end_to_end_one_file_test PROPERTIES
    ENVIRONMENT "CHECKER=${one_file_programs}/checker"
    FIXTURES_REQUIRED one_file_programs)
endif()
