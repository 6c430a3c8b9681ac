#!/usr/bin/env bash
# Start-up to a filled palette against two yardsticks, as whole processes on the
# offscreen platform: an empty Qt Widgets window, and a window painting one line
# of Chinese (which starts the font system as any CJK interface must).
# Wall time (median of interleaved runs), peak memory (time -v) and, with
# valgrind, instructions (callgrind).
#   bench/startup.sh [BUILD_DIR] [ROUNDS]   (BUILD_DIR configured with -DTINTERRA_BENCHMARKS=ON)
set -euo pipefail
build=${1:-build-bench}
rounds=${2:-21}
empty="$build/bench/empty_window"
label="$build/bench/label_window"
tinterra="$build/src/cli/tinterra"
for program in "$empty" "$label" "$tinterra"; do
    [ -x "$program" ] || { echo "missing $program: cmake -B $build -DTINTERRA_BENCHMARKS=ON && cmake --build $build" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "/usr/bin/time is needed: apt-get install time" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
runs=$(mktemp -d)
trap 'rm -rf "$runs"' EXIT
# Run tinterra from a copy in a scratch folder, so its working folders go there,
# with a home of its own, so that no remembered window state changes the run.
cp "$tinterra" "$runs/tinterra"
mkdir -p "$runs/home" "$runs/runtime"
chmod 700 "$runs/runtime"
export HOME="$runs/home" XDG_CONFIG_HOME="$runs/home/.config" XDG_RUNTIME_DIR="$runs/runtime"
empty=$(realpath "$empty")
label=$(realpath "$label")
cd "$runs"

peak() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}'; }
best_peak() { local best=; for _ in 1 2 3 4 5; do p=$(peak "$@"); [ -z "$best" ] || [ "$p" -lt "$best" ] && best=$p; done; echo "$best"; }
empty_kb=$(best_peak "$empty")
label_kb=$(best_peak "$label")
tinterra_kb=$(best_peak ./tinterra --quit-when-ready)

# Instructions, which a busy machine does not disturb: each process once under
# callgrind, palette worker included.
instructions() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    awk '/Collected :/ {print $NF}'; }
label_ir=0
tinterra_ir=0
if command -v valgrind >/dev/null; then
    label_ir=$(instructions "$label")
    tinterra_ir=$(instructions ./tinterra --quit-when-ready)
fi

python3 - "$rounds" "$empty" "$label" "$empty_kb" "$label_kb" "$tinterra_kb" "$label_ir" "$tinterra_ir" <<'PY'
import statistics, subprocess, sys, time
rounds = int(sys.argv[1])
programs = {"empty": [sys.argv[2]], "label": [sys.argv[3]], "tinterra": ["./tinterra", "--quit-when-ready"]}
times = {name: [] for name in programs}
# Interleaved, so that a slow minute of a busy machine falls on all three alike;
# the first round warms the caches and is not counted.
for round in range(rounds + 1):
    for name, command in programs.items():
        start = time.perf_counter()
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if round:
            times[name].append(time.perf_counter() - start)
empty, label, tinterra = (statistics.median(times[n]) for n in ("empty", "label", "tinterra"))
empty_kb, label_kb, tinterra_kb = (int(v) for v in sys.argv[4:7])
label_ir, tinterra_ir = (int(v) for v in sys.argv[7:9])
print(f"against the empty window ({empty*1000:.1f} ms, {empty_kb/1024:.1f} MB): "
      f"time {tinterra/empty:.2f}, memory {tinterra_kb/empty_kb:.2f}")
print(f"start-up time (median of {rounds} interleaved runs): label {label*1000:.1f} ms, "
      f"tinterra {tinterra*1000:.1f} ms, ratio {tinterra/label:.2f} (goal <= 1.3)")
print(f"peak memory (lowest of five): label {label_kb/1024:.1f} MB, tinterra {tinterra_kb/1024:.1f} MB, "
      f"ratio {tinterra_kb/label_kb:.2f} (goal <= 1.2)")
if label_ir:
    print(f"instructions (callgrind): label {label_ir/1e6:.1f} M, tinterra {tinterra_ir/1e6:.1f} M, "
          f"ratio {tinterra_ir/label_ir:.2f} (goal <= 1.3)")
else:
    print("instructions: valgrind is not installed")
PY
