#!/usr/bin/env bash
# Compares plain and checked MPI calls.
#
#   bench/run_bench.sh [CLIENTS] [ITERATIONS] [REPEATS]
#
# Runs bench_calls with CLIENTS application processes (default 2) REPEATS
# times (default 3) in turn: against the MPI library, under Teplax (CLIENTS
# + 1 processes: the debug server too), and under Teplax started with
# MPI_SOURCEINFO_Init ("located": full resource histories instead of usage
# counts).  Under Teplax every loop runs first with checking switched off
# (on a duplicate of the application world, so that the server takes no
# part) and then checked, on the same processes: a second placement of the
# processes can differ from the first by a factor of two.  For each loop it
# prints the medians over the repeats of the time per call: plain (without
# Teplax), unchecked, checked, located; the checked call's extra time over
# the unchecked one, and that extra in plain half round trips (the
# unchecked ping-pong: one message from one process to another).  Then the
# server's throughput in the MPI_Comm_rank loop and its resident memory
# early in the first checked run and at its end, and each client's resident
# memory right before and right after the checked non-blocking exchanges
# (in the first checked and the first located run).  Last, what the checker's
# own processes take from an application that computes on a full node:
# every run restricted to CLIENTS cores (the checked run adds the server),
# the time of rank 0 computing while the other ranks have finished
# ("alone") and of every rank computing while the server is idle ("all"),
# plain and checked, and their ratio.  The checked runs write
# their logs into a scratch directory; TEPLAX_* settings pass through, e.g.
#   TEPLAX_TRACE_CALLS=0 bash bench/run_bench.sh 8
set -euo pipefail
cd "$(dirname "$0")/.."
clients=${1:-2}
iterations=${2:-100000}
repeats=${3:-3}
build=${BUILD_DIR:-build}
cmake --build "$build" --target bench_calls_plain bench_calls_checked >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$(pwd)
run() { TEPLAX_RUN_SECONDS=600 bash "$root/scripts/mpirun.sh" "$@"; }

# The server is the last world rank; its memory is sampled while the run
# goes on.
checked_run() {
  local out=$1 memory=$2
  shift 2
  (cd "$scratch/work" && run $((clients + 1)) "$root/$build/bench_calls_checked" "$iterations" "$@") > "$out" &
  local job=$! server_pid="" rss=""
  : > "$memory"
  while kill -0 "$job" 2>/dev/null; do
    if [ -z "$server_pid" ]; then
      for p in $(pgrep -f bench_calls_checked || true); do
        if tr '\0' '\n' < "/proc/$p/environ" 2>/dev/null | grep -qx "OMPI_COMM_WORLD_RANK=$clients"; then server_pid=$p; fi
      done
    fi
    if [ -n "$server_pid" ]; then
      rss=$(awk '/VmRSS/{print $2}' "/proc/$server_pid/status" 2>/dev/null || true)
      [ -n "$rss" ] && echo "$rss" >> "$memory"
    fi
    sleep 0.1
  done
  wait "$job"
}

mkdir -p "$scratch/work"
for r in $(seq 1 "$repeats"); do
  (cd "$scratch/work" && run "$clients" "$root/$build/bench_calls_plain" "$iterations") > "$scratch/plain.$r"
  checked_run "$scratch/checked.$r" "$scratch/memory.$r"
  checked_run "$scratch/located.$r" "$scratch/memory_located.$r" locations
done

# The first CLIENTS processors that this shell may use.
cores=$(awk '/^Cpus_allowed_list/{print $2}' /proc/self/status | tr ',' '\n' |
        awk -F- '{for (c = $1; c <= ($2 == "" ? $1 : $2); c++) print c}' | head -n "$clients" | paste -sd, -)
compute_units=300
on_cores() {
  local np=$1
  shift
  (cd "$scratch/work" && TEPLAX_RUN_SECONDS=600 taskset -c "$cores" bash "$root/scripts/mpirun.sh" "$np" --bind-to none "$@")
}
for r in $(seq 1 "$repeats"); do
  for mode in alone all; do
    on_cores "$clients" "$root/$build/bench_calls_plain" "$compute_units" "$mode" > "$scratch/compute_plain_$mode.$r"
    on_cores $((clients + 1)) "$root/$build/bench_calls_checked" "$compute_units" "$mode" > "$scratch/compute_checked_$mode.$r"
  done
done

# One line per loop: the median over the repeats of the given column.
medians() {
  local column=$1
  shift
  grep -hv '^client_memory' "$@" | awk -v c="$column" '{print $1, $c}' | sort -k1,1 -k2,2g |
    awk '{v[$1] = v[$1] " " $2; n[$1]++}
         END {for (k in v) {split(substr(v[k], 2), a, " "); m = n[k];
                            x = (m % 2) ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2; print k, x}}' | sort
}
medians 2 "$scratch"/plain.* > "$scratch/plain.med"
medians 2 "$scratch"/checked.* > "$scratch/checked.med"
medians 3 "$scratch"/checked.* > "$scratch/unchecked.med"
medians 2 "$scratch"/located.* > "$scratch/located.med"
hrt=$(awk '$1=="pingpong"{print $2}' "$scratch/unchecked.med")
[ -n "$hrt" ] || hrt=0

echo "clients: $clients, iterations: $iterations, repeats: $repeats (medians), TEPLAX_TRACE_CALLS=${TEPLAX_TRACE_CALLS:-1 (default)}"
echo "plain half round trip (unchecked ping-pong, one message): $hrt us"
printf '%-11s %9s %10s %10s %9s %11s %10s\n' loop "plain us" "unchkd us" "checked us" "extra us" "extra HRTs" "located us"
join "$scratch/plain.med" "$scratch/unchecked.med" | join - "$scratch/checked.med" | join - "$scratch/located.med" |
  awk -v h="$hrt" '{printf "%-11s %9.3f %10.3f %10.3f %9.3f %11.1f %10.3f\n", $1, $2, $3, $4, $4 - $3, (h > 0 ? ($4 - $3) / h : 0), $5}'
awk -v c="$clients" '$1=="comm_rank"{printf "server throughput in comm_rank: %.0f calls/s\n", c * 1e6 / $2}' "$scratch/checked.med"
for mode in alone all; do
  plain=$(medians 2 "$scratch"/compute_plain_$mode.* | awk '{print $2}')
  checked=$(medians 2 "$scratch"/compute_checked_$mode.* | awk '{print $2}')
  awk -v m="$mode" -v p="$plain" -v c="$checked" -v n="$clients" \
    'BEGIN {printf "computing %-5s on %d cores: plain %.3f s, checked %.3f s, ratio %.2f\n", m, n, p, c, (p > 0 ? c / p : 0)}'
done
echo "server memory: $(head -n 1 "$scratch/memory.1" 2>/dev/null || echo '?') kB early, $(tail -n 1 "$scratch/memory.1" 2>/dev/null || echo '?') kB at the end"
for run in checked located; do
  awk -v r="$run" '$1=="client_memory"{printf "client %d memory (%s): %d kB before the non-blocking loops, %d kB after them\n", $2, r, $3, $4}' \
    "$scratch/$run.1"
done
