# What the stages share; sourced after packages.sh, from the repository's
# top folder.

# Every compiler warning fails a stage's build.
StageBuildFlags=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
# The project's own builds leave no test out: a tool that one needs (Python
# 3, g++, clang++) and that is missing fails the configuration.
StageTestFlags=(-DCHECKER_REQUIRE_TOOLS=ON)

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
        if [ ! -x "$native/bin/$table" ] || [ ! -f "$native/single/checklib.h" ] ||
            [ ! -f "$native/tests/judge-lines.txt" ]; then
            echo "== native build of the tables and the one-file sources" >&2
            cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release "${StageBuildFlags[@]}" "${StageTestFlags[@]}" \
                >/dev/null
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

# protocol_of PROGRAM: the protocol that a program's name ends with.
protocol_of() {
    case $1 in
    *-icpc) echo icpc ;;
    *-cms) echo cms ;;
    *-ejudge) echo ejudge ;;
    *) echo native ;;
    esac
}

# judge_line NATIVE SET PROTOCOL DYNAMIC: the flags of the compile line that
# SET takes for PROTOCOL (NATIVE/tests/judge-lines.txt, which the native
# build writes from the tests' own table), -static added to a dynamic line
# when DYNAMIC is empty.
judge_line() {
    local lines=$1/tests/judge-lines.txt set protocol flags
    while read -r set protocol flags; do
        if [ "$set" = "$2" ] && [ "$protocol" = "$3" ]; then
            if [ -z "$4" ] && [[ " $flags " != *" -static "* ]]; then
                flags="$flags -static"
            fi
            echo "$flags"
            return 0
        fi
    done <"$lines"
    echo "no $2 line for $3 in $lines" >&2
    return 1
}

# links_dynamic COMPILER RUNNER: whether a C++ program that COMPILER links
# dynamically runs here through RUNNER (the target's libraries found).
links_dynamic() {
    local probe status=0
    probe=$(mktemp -d)
    printf '#include <string>\nint main(int argc, char**) { return std::to_string(argc) == "1" ? 0 : 1; }\n' \
        >"$probe/probe.cpp"
    # shellcheck disable=SC2086 # the runner's words
    "$1" -O2 "$probe/probe.cpp" -o "$probe/probe" && $2 "$probe/probe" 2>/dev/null || status=1
    rm -rf "$probe"
    return "$status"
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
# one-file sources and the example packages as a judge on that machine
# would, by each judge's compile line (linked statically where the target's
# dynamically linked programs do not run here).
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
    # the same files serve every target, each built by its judge's line.
    local native
    native=$(native_tables)
    local dynamic=1
    if ! links_dynamic "$compiler" "$runner"; then
        dynamic=
        echo "== $name: dynamically linked programs do not run here; the judges' dynamic lines link statically"
    fi
    echo "== $name programs from this machine's one-file sources"
    local programs=$dir/one-file-programs source pid pids=() flags
    mkdir -p "$programs"
    for source in "$native"/single/*.cpp "$native"/tests/single/*.cpp; do
        flags=$(judge_line "$native" judges "$(protocol_of "$(basename "$source" .cpp)")" "$dynamic")
        # shellcheck disable=SC2086 # the flags are words
        "$compiler" $flags -Wall -Wextra -Werror "$source" -o "$programs/$(basename "$source" .cpp)" &
        pids+=($!)
    done
    # compare for judges that pass no options: the options built in.
    local protocol
    for protocol in cms ejudge; do
        flags=$(judge_line "$native" judges "$protocol" "$dynamic")
        # shellcheck disable=SC2086
        "$compiler" $flags -Wall -Wextra -Werror '-DCOMPARE_OPTIONS="float_tolerance 1e-6"' \
            "$native/single/compare-$protocol.cpp" -o "$programs/compare-$protocol-tolerant" &
        pids+=($!)
    done
    # The example checkers as problem packages: main.cpp with the judge's
    # macro and this machine's checklib.h, each set (every judge's line, and
    # DOMjudge's for ICPC) in a folder of its own.
    local set suffix package
    for set in judges domjudge; do
        suffix=${set/#judges/}
        suffix=${suffix:+-$suffix}
        mkdir -p "$dir/package-programs$suffix"
        for package in "$native/tests/packages$suffix"/*/; do
            flags=$(judge_line "$native" "$set" "$(protocol_of "$(basename "$package")")" "$dynamic")
            cp "$native/single/checklib.h" "$package/checklib.h"
            # shellcheck disable=SC2086
            "$compiler" $flags -Wall -Wextra -Werror "$package/checker.cpp" \
                -o "$dir/package-programs$suffix/$(basename "$package")" &
            pids+=($!)
        done
    done
    for pid in "${pids[@]}"; do wait "$pid"; done
    run_tables "$name one-file" "$PWD/$programs/checker" "$PWD/$programs" "$runner" built-in
    run_generator_goldens "$name" "$PWD/$dir/bin" "$runner"
    run_generator_goldens "$name one-file" "$PWD/$programs" "$runner"

    echo "== $name example checkers built from this machine's one header"
    CHECKER_EXAMPLES="$PWD/$dir/package-programs" CHECKER_RUNNER="$runner" \
        run_limited 600 "the $name examples' tables" "$native/bin/example_checkers_test" --gtest_brief=1
    CHECKER_PACKAGE_PROGRAMS="$PWD/$dir/package-programs" CHECKER_LIBRARY_PROGRAMS="$PWD/$dir/bin" \
        CHECKER_EXAMPLE_SOURCES="$PWD/examples/checkers" CHECKER_RUNNER="$runner" \
        run_limited 600 "the $name packages against the library" "$native/bin/one_header_test" --gtest_brief=1
    echo "== $name ICPC checkers built by DOMjudge's line"
    CHECKER_PACKAGE_PROGRAMS="$PWD/$dir/package-programs-domjudge" CHECKER_LIBRARY_PROGRAMS="$PWD/$dir/bin" \
        CHECKER_EXAMPLE_SOURCES="$PWD/examples/checkers" CHECKER_RUNNER="$runner" CHECKER_PROTOCOLS=icpc \
        run_limited 600 "the $name DOMjudge packages against the library" "$native/bin/one_header_test" \
        --gtest_brief=1
}
