# The example input validators (examples/validators/) as each judge runs
# them: built with each protocol's library, and as problem packages from
# the one header alone by the judges' compile lines; the same tables
# (example_validators_test.cpp) run on both. Also: a validator with the CMS
# macro does not compile, and says why.
if(NOT CHECKER_EXAMPLES OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR CMAKE_CROSSCOMPILING)
  return()
endif()
set(validator_sources ${PROJECT_SOURCE_DIR}/examples/validators)

# The validators of every judge are the examples' own programs
# (validator-<name>, validator-<name>-<judge>).
add_executable(example_validators_test example_validators_test.cpp)
target_link_libraries(example_validators_test PRIVATE test_support gtest_main)
add_test(NAME example_validators_test COMMAND example_validators_test)
set_tests_properties(example_validators_test PROPERTIES
  ENVIRONMENT "CHECKER_VALIDATORS=$<TARGET_FILE_DIR:checker>;CHECKER_VALIDATOR_INPUTS=${validator_sources};CHECKER_CONSTRAINTS_TOOL=$<TARGET_FILE:checklib-constraints>")

if(NOT CHECKLIB_ONE_FILES)
  return()
endif()
include(problem_packages.cmake)
set(packages ${CMAKE_CURRENT_BINARY_DIR}/validator-packages)
set(package_programs ${CMAKE_CURRENT_BINARY_DIR}/validator-package-programs)
# The package: input_validators/<name>/validator.cpp and checklib.h, for
# the judges that run input validators (not CMS).
checklib_judges_of(validator_judges validator)
checker_package_programs(one_header_validator SOURCES ${validator_sources} EXAMPLES ${CHECKER_EXAMPLE_VALIDATORS}
  FILE validator.cpp PROTOCOLS ${validator_judges} PREFIX validator- FOLDER ${packages} OUTPUT ${package_programs}
  FIXTURE validator_packages)
# The answer validators' packages beside them, as BAPCtools and the 2025-09
# format hold one (answer_validators/<name>/answer_validator.cpp and
# checklib.h), for the judges that run answer validators.
checklib_judges_of(answer_validator_judges answer_validator)
checker_package_programs(one_header_answer_validator SOURCES ${validator_sources}
  EXAMPLES ${CHECKER_EXAMPLE_ANSWER_VALIDATORS} MAIN "<example>-answer/answer_validator.cpp"
  FILE answer_validator.cpp PROTOCOLS ${answer_validator_judges} PREFIX answer-validator- FOLDER ${packages}
  OUTPUT ${package_programs} FIXTURE validator_packages)
# Each set's programs through the tables of the protocols it builds: all
# of them, or ICPC's alone for DOMjudge's.
foreach(set IN LISTS CHECKER_PACKAGE_SETS)
  checker_package_set_suffix(${set} suffix)
  set(tables)
  if(NOT DEFINED CHECKER_PACKAGE_SET_${set}_native)
    set(tables --gtest_filter=ExampleValidators.Icpc*)
  endif()
  add_test(NAME example_validators_one_header_test${suffix} COMMAND example_validators_test ${tables})
  set_tests_properties(example_validators_one_header_test${suffix} PROPERTIES
    FIXTURES_REQUIRED validator_packages${suffix}
    ENVIRONMENT "CHECKER_VALIDATORS=${package_programs}${suffix};CHECKER_VALIDATOR_INPUTS=${validator_sources};CHECKER_CONSTRAINTS_TOOL=$<TARGET_FILE:checklib-constraints>")
endforeach()

# CMS runs no input validators: with its macro a validator does not compile.
list(GET CHECKER_EXAMPLE_VALIDATORS 0 first_validator)
add_test(NAME one_header_validator_cms_refused
  COMMAND ${CMAKE_CXX_COMPILER} -std=gnu++20 -c -o /dev/null -DCHECKLIB_PROTOCOL_CMS -I${CMAKE_BINARY_DIR}/single
          ${validator_sources}/${first_validator}/main.cpp)
set_tests_properties(one_header_validator_cms_refused PROPERTIES
  PASS_REGULAR_EXPRESSION "CMS runs no input validators")

# Only the ICPC judges' tools and the native protocol run answer
# validators: with the CMS or the ejudge macro one does not compile.
list(GET CHECKER_EXAMPLE_ANSWER_VALIDATORS 0 first_answer_validator)
foreach(judge cms ejudge)
  string(TOUPPER ${judge} macro)
  add_test(NAME one_header_answer_validator_${judge}_refused
    COMMAND ${CMAKE_CXX_COMPILER} -std=gnu++20 -c -o /dev/null -DCHECKLIB_PROTOCOL_${macro}
            -I${CMAKE_BINARY_DIR}/single ${validator_sources}/${first_answer_validator}-answer/answer_validator.cpp)
  set_tests_properties(one_header_answer_validator_${judge}_refused PROPERTIES
    PASS_REGULAR_EXPRESSION "only the ICPC judges' tools run answer validators")
endforeach()
