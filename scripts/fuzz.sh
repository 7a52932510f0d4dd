#!/usr/bin/env bash
# Fuzzes every reader and the calculation with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer:  scripts/fuzz.sh [seconds per target] [target ...]
# Builds with clang++-14 into build-fuzz/, starts each target from its seed corpus
# (tests/fuzz/corpus/<target>, copied to build-fuzz/corpus so the repository's stays as it
# is) and runs it for the given time (default 60 s). SORVO_FUZZ_JOBS targets run at once
# (default 1); SORVO_FUZZ_TIMEOUT is the seconds one input may take before it counts as a hang
# (default 30; raise it on a loaded machine, where a niced run can stall that long). Findings
# (crashes, leaks, sanitizer reports) go to build-fuzz/findings/; the
# script ends with a line per target (executions, coverage) and fails when any target found
# something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(project legacy lists numtext calculate composite outdoor)
jobs=${SORVO_FUZZ_JOBS:-1}
build=build-fuzz

command -v clang++-14 >/dev/null || { echo "fuzz: clang++-14 is needed (scripts/install-deps.sh)" >&2; exit 1; }
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSORVO_BUILD_FUZZ=ON -DSORVO_BUILD_GUI=OFF -DSORVO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "${SORVO_BUILD_JOBS:-3}" \
    --target $(printf 'sorvo_fuzz_%s ' "${targets[@]}") >/dev/null

mkdir -p "$build/findings" "$build/logs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

run() {
    local t=$1
    local corpus="$build/corpus/$t"
    mkdir -p "$corpus"
    cp -n tests/fuzz/corpus/"$t"/* "$corpus"/ 2>/dev/null || true
    "$build/tests/fuzz/sorvo_fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/findings/$t-" -max_len=262144 -timeout="${SORVO_FUZZ_TIMEOUT:-30}" \
        -rss_limit_mb=4096 \
        "$corpus" >"$build/logs/$t.log" 2>&1
}

pids=()
status=0
for t in "${targets[@]}"; do
    run "$t" & pids+=($!)
    if [ ${#pids[@]} -ge "$jobs" ]; then
        wait "${pids[0]}" || status=1
        pids=("${pids[@]:1}")
    fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done

for t in "${targets[@]}"; do
    log="$build/logs/$t.log"
    runs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || echo 0)
    cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
    found=$(grep -cE 'ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|runtime error:' "$log" || true)
    echo "fuzz: $t: $runs inputs, ${cov:-no coverage line}, $found findings"
    [ "$found" = 0 ] || status=1
done
exit $status
