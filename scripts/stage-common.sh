# What the stages share; sourced after packages.sh, from the repository's
# top folder.

# Every compiler warning fails a stage's build.
StageBuildFlags=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

# run_limited SECONDS NAME COMMAND...: runs COMMAND; when it has not ended
# after SECONDS, it is killed and the stage fails, naming NAME, so that a
# hang outside ctest (whose tests have limits of their own) fails the stage
# instead of holding it up.
run_limited() {
    local seconds=$1 name=$2
    shift 2
    local status=0
    timeout --kill-after=10 "$seconds" "$@" || status=$?
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        echo "$name: no end after $seconds s, killed" >&2
    fi
    return "$status"
}

# native_tables: the native release build's folder (the native stage's, or
# CHECKER_NATIVE_BUILD), whose table programs the host runs against every
# target's programs, and whose one-file sources and one header every target
# builds; built when they are missing.
native_tables() {
    local native=${CHECKER_NATIVE_BUILD:-build/test-release} table
    for table in end_to_end_test front_end_test example_checkers_test one_header_test generator_examples_test; do
        if [ ! -x "$native/bin/$table" ] || [ ! -f "$native/single/checklib.h" ]; then
            echo "== native build of the tables and the one-file sources" >&2
            cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release "${StageBuildFlags[@]}" >/dev/null
            cmake --build "$native" -j "$(nproc)" >&2
            break
        fi
    done
    echo "$native"
}

# run_tables NAME CHECKER PROGRAMS RUNNER [BUILT_IN]: the native end-to-end
# suite against the checker CHECKER and the front-end tables against the
# programs in the folder PROGRAMS, each started through RUNNER (an
# emulator; none when this machine runs them itself); BUILT_IN set when
# PROGRAMS holds compare built with its options built in, for judges that
# pass none (compare-cms-tolerant, compare-ejudge-tolerant).
run_tables() {
    local name=$1 checker=$2 programs=$3 runner=$4 built_in=${5:-} native
    native=$(native_tables)
    echo "== end-to-end tests against the $name checker"
    CHECKER="$checker" CHECKER_RUNNER="$runner" \
        run_limited 600 "end-to-end tests against the $name checker" "$native/bin/end_to_end_test" --gtest_brief=1
    echo "== front-end tables against the $name programs"
    CHECKER_PROGRAMS="$programs" CHECKER_RUNNER="$runner" CHECKER_COMPARE_BUILT_IN=${built_in:+1} \
        run_limited 600 "front-end tables against the $name programs" "$native/bin/front_end_test" --gtest_brief=1
}

# run_generator_goldens NAME PROGRAMS RUNNER [SUFFIX [FILTER]]: the example
# generators in the folder PROGRAMS (generator-<name>SUFFIX), started
# through RUNNER, against the golden outputs of tests/generator_golden/: the
# same bytes on every machine. FILTER picks the table's tests (the golden
# bytes and the failures for bad arguments by default).
run_generator_goldens() {
    local name=$1 programs=$2 runner=$3 suffix=${4:-}
    local filter=${5:-ExampleGenerators.GoldenBytes*:ExampleGenerators.BadArguments*} native
    native=$(native_tables)
    echo "== golden tests of the $name generators"
    CHECKER_GENERATORS="$programs" CHECKER_PROGRAM_SUFFIX="$suffix" CHECKER_RUNNER="$runner" \
        CHECKER_GENERATOR_GOLDEN="$PWD/tests/generator_golden" \
        run_limited 600 "the $name generators' golden tests" "$native/bin/generator_examples_test" \
        --gtest_filter="$filter" --gtest_brief=1
}

# run_cross_stage NAME TOOLCHAIN ARITHMETIC COMPILER [RUNNER]: the stage of
# another Linux machine. Cross-builds with cmake/TOOLCHAIN.cmake into
# build/NAME, checks that CMake chose ARITHMETIC (x87 or soft), runs the
# unit suite under ctest (through the toolchain's emulator), then the native
# end-to-end suite and front-end tables against the target's programs,
# started through RUNNER (an emulator; none when this machine runs the
# target's programs itself), so that every target's programs meet the same
# expected bytes, files of 2 GiB and more among them; and the same against
# the programs that COMPILER, the target's compiler, builds from the
# one-file sources as a judge on that machine would.
run_cross_stage() {
    local name=$1 toolchain=$2 arithmetic=$3 compiler=$4 runner=${5:-}
    local dir=build/$name
    echo "== $name build"
    local configured
    configured=$(cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="cmake/$toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
        "${StageBuildFlags[@]}")
    if ! grep -q -- "-- Extended arithmetic: $arithmetic" <<<"$configured"; then
        echo "$configured"
        echo "the $name build did not choose the $arithmetic arithmetic" >&2
        return 1
    fi
    cmake --build "$dir" -j "$(nproc)"

    echo "== $name unit tests"
    ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"

    run_tables "$name" "$PWD/$dir/bin/checker" "$PWD/$dir/bin" "$runner"

    # The one-file sources and the one header are this machine's (x86-64):
    # the same files serve every target.
    local native
    native=$(native_tables)
    echo "== $name programs from this machine's one-file sources"
    local programs=$dir/one-file-programs source pid pids=()
    mkdir -p "$programs"
    for source in "$native"/single/*.cpp "$native"/tests/single/*.cpp; do
        "$compiler" -std=gnu++20 -O2 -static -Wall -Wextra -Werror "$source" \
            -o "$programs/$(basename "$source" .cpp)" &
        pids+=($!)
    done
    # compare for judges that pass no options: the options built in.
    local protocol
    for protocol in cms ejudge; do
        "$compiler" -std=gnu++20 -O2 -static -Wall -Wextra -Werror '-DCOMPARE_OPTIONS="float_tolerance 1e-6"' \
            "$native/single/compare-$protocol.cpp" -o "$programs/compare-$protocol-tolerant" &
        pids+=($!)
    done
    # The example checkers as problem packages: main.cpp with the judge's
    # macro and this machine's checklib.h.
    local packages=$dir/package-programs package
    mkdir -p "$packages"
    for package in "$native"/tests/packages/*/; do
        cp "$native/single/checklib.h" "$package/checklib.h"
        "$compiler" -std=gnu++20 -O2 -static -Wall -Wextra -Werror "$package/checker.cpp" \
            -o "$packages/$(basename "$package")" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid"; done
    run_tables "$name one-file" "$PWD/$programs/checker" "$PWD/$programs" "$runner" built-in
    run_generator_goldens "$name" "$PWD/$dir/bin" "$runner"
    run_generator_goldens "$name one-file" "$PWD/$programs" "$runner"

    echo "== $name example checkers built from this machine's one header"
    CHECKER_EXAMPLES="$PWD/$packages" CHECKER_RUNNER="$runner" \
        run_limited 600 "the $name examples' tables" "$native/bin/example_checkers_test" --gtest_brief=1
    CHECKER_PACKAGE_PROGRAMS="$PWD/$packages" CHECKER_LIBRARY_PROGRAMS="$PWD/$dir/bin" \
        CHECKER_EXAMPLE_SOURCES="$PWD/examples/checkers" CHECKER_RUNNER="$runner" \
        run_limited 600 "the $name packages against the library" "$native/bin/one_header_test" --gtest_brief=1
}
