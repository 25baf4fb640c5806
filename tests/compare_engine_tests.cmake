# The float engine (compare/): one program per part, linked with the engine
# alone.
function(compare_engine_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE compare_engine gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME ${name} COMMAND ${name})
endfunction()

compare_engine_test(decimal_scanner_test decimal_scanner_test.cpp)
compare_engine_test(tolerance_test tolerance_test.cpp)
compare_engine_test(float_compare_test float_compare_test.cpp)
# A few seconds in the plain build; fewer rounds under the sanitizers and
# under an emulator (a cross build).
compare_engine_test(float_compare_differential_test float_compare_differential_test.cpp)
if(CHECKER_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug" OR CMAKE_CROSSCOMPILING)
  target_compile_definitions(float_compare_differential_test PRIVATE COMPARE_DIFFERENTIAL_ROUNDS=1500)
endif()
compare_engine_test(error_text_test error_text_test.cpp)
