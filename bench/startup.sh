#!/usr/bin/env bash
# Start-up to a filled palette, against an empty Qt Widgets program, as whole
# processes on the offscreen platform: time (hyperfine) and peak memory (time -v).
#   bench/startup.sh [BUILD_DIR]     (BUILD_DIR configured with -DTINTERRA_BENCHMARKS=ON)
set -euo pipefail
build=${1:-build-bench}
empty="$build/bench/empty_window"
label="$build/bench/label_window"
tinterra="$build/src/cli/tinterra"
for program in "$empty" "$label" "$tinterra"; do
    [ -x "$program" ] || { echo "missing $program: cmake -B $build -DTINTERRA_BENCHMARKS=ON && cmake --build $build" >&2; exit 1; }
done
command -v hyperfine >/dev/null || { echo "hyperfine is needed: apt-get install hyperfine" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
runs=$(mktemp -d)
trap 'rm -rf "$runs"' EXIT
# Run tinterra from a copy in a scratch folder, so its working folders go there.
cp "$tinterra" "$runs/tinterra"

hyperfine --warmup 3 --runs 20 --export-json "$runs/times.json" \
    -n empty "$empty" -n label "$label" -n tinterra "$runs/tinterra --quit-when-ready"

peak() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}'; }
best_peak() { local best=; for _ in 1 2 3 4 5; do p=$(peak "$@"); [ -z "$best" ] || [ "$p" -lt "$best" ] && best=$p; done; echo "$best"; }
empty_kb=$(best_peak "$empty")
label_kb=$(best_peak "$label")
tinterra_kb=$(best_peak "$runs/tinterra" --quit-when-ready)

# Instructions, which a busy machine does not disturb: each process once under
# callgrind, palette worker included.
instructions() { (cd "$runs" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    awk '/Collected :/ {print $NF}'); }
label_ir=0
tinterra_ir=0
if command -v valgrind >/dev/null; then
    label_ir=$(instructions "$(realpath "$label")")
    tinterra_ir=$(instructions ./tinterra --quit-when-ready)
fi

python3 - "$runs/times.json" "$empty_kb" "$label_kb" "$tinterra_kb" "$label_ir" "$tinterra_ir" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
empty, label, tinterra = (results[n]["mean"] for n in ("empty", "label", "tinterra"))
empty_kb, label_kb, tinterra_kb = (int(v) for v in sys.argv[2:5])
print(f"start-up: empty {empty*1000:.1f} ms, tinterra {tinterra*1000:.1f} ms, ratio {tinterra/empty:.2f} (goal <= 1.5)")
print(f"peak memory: empty {empty_kb/1024:.1f} MB, tinterra {tinterra_kb/1024:.1f} MB, ratio {tinterra_kb/empty_kb:.2f} (goal <= 1.5)")
print(f"against a window that paints one Chinese label ({label*1000:.1f} ms, {label_kb/1024:.1f} MB): "
      f"time {tinterra/label:.2f}, memory {tinterra_kb/label_kb:.2f}")
label_ir, tinterra_ir = (int(v) for v in sys.argv[5:7])
if label_ir:
    print(f"instructions: label {label_ir/1e6:.1f} M, tinterra {tinterra_ir/1e6:.1f} M, "
          f"ratio {tinterra_ir/label_ir:.2f} (goal <= 1.3)")
else:
    print("instructions: valgrind is not installed")
PY
