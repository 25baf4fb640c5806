# Generators: the random stream's values (generator_random_test, run on
# every stage through ctest), and the example generators (examples/generators/)
# against their golden outputs, piped into the example validators, built
# with the library and from the one header with g++ and clang.
checker_unit_test(generator_random_test generator_random_test.cpp)
