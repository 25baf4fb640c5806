# The example input validators (examples/validators/) as each judge runs
# them: built with each protocol's library, and as problem packages from
# the one header alone by the judges' compile lines; the same tables
# (example_validators_test.cpp) run on both. Also: a validator with the CMS
# macro does not compile, and says why.
if(NOT CHECKER_EXAMPLES OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR CMAKE_CROSSCOMPILING)
  return()
endif()
set(validator_sources ${PROJECT_SOURCE_DIR}/examples/validators)

# The native validators are the examples' own targets (validator-<name>).
foreach(example IN LISTS CHECKER_EXAMPLE_VALIDATORS)
  foreach(protocol icpc ejudge)
    add_executable(validator-${example}-${protocol} ${validator_sources}/${example}/main.cpp)
    target_link_libraries(validator-${example}-${protocol} PRIVATE checklib_${protocol})
  endforeach()
endforeach()
add_executable(example_validators_test example_validators_test.cpp support/program_run_posix.cpp)
target_link_libraries(example_validators_test PRIVATE test_support gtest_main)
add_test(NAME example_validators_test COMMAND example_validators_test)
set_tests_properties(example_validators_test PROPERTIES
  ENVIRONMENT "CHECKER_VALIDATORS=$<TARGET_FILE_DIR:checker>;CHECKER_VALIDATOR_INPUTS=${validator_sources}")

if(NOT CHECKLIB_ONE_FILES OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  return()
endif()
set(packages ${CMAKE_CURRENT_BINARY_DIR}/validator-packages)
set(package_programs ${CMAKE_CURRENT_BINARY_DIR}/validator-package-programs)
file(MAKE_DIRECTORY ${package_programs})
set(static_flag)
if(CHECKER_LINKS_STATIC)
  set(static_flag -static)
endif()
# The judges' lines: problemtools builds an input validator as gnu++23 and
# statically; ejudge as gnu++20; the native judges statically as gnu++20.
set(compile_native -std=gnu++20 -O2 ${static_flag})
set(compile_icpc -O2 -std=gnu++23 ${static_flag})
set(compile_ejudge -std=gnu++20 -O2)
foreach(example IN LISTS CHECKER_EXAMPLE_VALIDATORS)
  file(READ ${validator_sources}/${example}/main.cpp source)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${validator_sources}/${example}/main.cpp)
  foreach(protocol native icpc ejudge)
    set(program validator-${example}-${protocol})
    if(protocol STREQUAL "native")
      set(program validator-${example})
    endif()
    # The package: input_validators/<name>/validator.cpp, the judge named
    # on its first line, and checklib.h beside it.
    string(TOUPPER ${protocol} macro)
    set(folder ${packages}/${program})
    file(WRITE ${folder}/validator.cpp "#define CHECKLIB_PROTOCOL_${macro}\n${source}")
    add_test(NAME one_header_validator_${program}
      COMMAND sh -c "cp \"$1\" checklib.h && shift && exec \"$@\"" copy ${CHECKLIB_ONE_HEADER} ${CMAKE_CXX_COMPILER}
              ${compile_${protocol}} validator.cpp -o ${package_programs}/${program}
      WORKING_DIRECTORY ${folder})
    set_tests_properties(one_header_validator_${program} PROPERTIES FIXTURES_SETUP validator_packages)
  endforeach()
  # DOMjudge's line, every warning an error.
  add_test(NAME one_header_validator_domjudge_${example}
    COMMAND ${CMAKE_CXX_COMPILER} -Wall -Wextra -Werror -O2 -std=gnu++20 -I${packages}/validator-${example}-icpc
            -fsyntax-only ${packages}/validator-${example}-icpc/validator.cpp)
  set_tests_properties(one_header_validator_domjudge_${example} PROPERTIES FIXTURES_REQUIRED validator_packages)
endforeach()
add_test(NAME example_validators_one_header_test COMMAND example_validators_test)
set_tests_properties(example_validators_one_header_test PROPERTIES
  FIXTURES_REQUIRED validator_packages
  ENVIRONMENT "CHECKER_VALIDATORS=${package_programs};CHECKER_VALIDATOR_INPUTS=${validator_sources}")

# CMS runs no input validators: with its macro a validator does not compile.
list(GET CHECKER_EXAMPLE_VALIDATORS 0 first_validator)
add_test(NAME one_header_validator_cms_refused
  COMMAND ${CMAKE_CXX_COMPILER} -std=gnu++20 -c -o /dev/null -DCHECKLIB_PROTOCOL_CMS -I${CMAKE_BINARY_DIR}/single
          ${validator_sources}/${first_validator}/main.cpp)
set_tests_properties(one_header_validator_cms_refused PROPERTIES
  PASS_REGULAR_EXPRESSION "CMS runs no input validators")
