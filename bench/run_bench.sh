#!/usr/bin/env bash
# Compares plain and checked MPI calls.
#
#   bench/run_bench.sh [CLIENTS] [ITERATIONS]
#
# Runs bench_calls with CLIENTS application processes, once against the MPI
# library and once under Teplax (CLIENTS + 1 processes: the debug server
# too), prints the time per call of each loop, the difference and the ratio,
# the server's throughput in the MPI_Comm_rank loop, and the server's
# resident memory early in the run and at its peak.  A third run under
# Teplax starts with MPI_SOURCEINFO_Init ("located": full resource
# histories instead of usage counts); its time per call stands in the last
# column.  The checked runs write their logs into a scratch directory;
# TEPLAX_* settings pass through.
set -euo pipefail
cd "$(dirname "$0")/.."
clients=${1:-2}
iterations=${2:-100000}
build=${BUILD_DIR:-build}
cmake --build "$build" --target bench_calls_plain bench_calls_checked >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$(pwd)
run() { TEPLAX_RUN_SECONDS=600 bash "$root/scripts/mpirun.sh" "$@"; }

(cd "$scratch" && run "$clients" "$root/$build/bench_calls_plain" "$iterations") > "$scratch/plain.txt"

# The server is the last world rank; sample its memory while the run goes on.
(cd "$scratch" && run $((clients + 1)) "$root/$build/bench_calls_checked" "$iterations") > "$scratch/checked.txt" &
job=$!
server_pid=""
first_rss=""
peak_rss=0
while kill -0 "$job" 2>/dev/null; do
  if [ -z "$server_pid" ]; then
    for p in $(pgrep -f bench_calls_checked || true); do
      if tr '\0' '\n' < "/proc/$p/environ" 2>/dev/null | grep -qx "OMPI_COMM_WORLD_RANK=$clients"; then server_pid=$p; fi
    done
  fi
  if [ -n "$server_pid" ]; then
    rss=$(awk '/VmRSS/{print $2}' "/proc/$server_pid/status" 2>/dev/null || true)
    if [ -n "$rss" ]; then
      [ -z "$first_rss" ] && first_rss=$rss
      [ "$rss" -gt "$peak_rss" ] && peak_rss=$rss
    fi
  fi
  sleep 0.2
done
wait "$job"
(cd "$scratch" && mkdir located && cd located &&
  run $((clients + 1)) "$root/$build/bench_calls_checked" "$iterations" locations) > "$scratch/located.txt"

echo "clients: $clients, iterations: $iterations, TEPLAX_TRACE_CALLS=${TEPLAX_TRACE_CALLS:-1 (default)}"
printf '%-12s %12s %12s %12s %8s %12s\n' loop "plain us" "checked us" "extra us" ratio "located us"
join <(awk '{print $1, $2}' "$scratch/plain.txt" | sort) <(awk '{print $1, $2}' "$scratch/checked.txt" | sort) |
  join - <(awk '{print $1, $2}' "$scratch/located.txt" | sort) |
  awk '{printf "%-12s %12.3f %12.3f %12.3f %8.1f %12.3f\n", $1, $2, $3, $3 - $2, ($2 > 0 ? $3 / $2 : 0), $4}'
awk -v c="$clients" '$1=="comm_rank"{printf "server throughput in comm_rank: %.0f calls/s\n", c * 1e6 / $2}' "$scratch/checked.txt"
echo "server memory: ${first_rss:-?} kB early, ${peak_rss} kB at peak"
