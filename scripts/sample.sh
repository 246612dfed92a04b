#!/usr/bin/env bash
# Builds Teplax and runs the sample application deadlock3 under the checker
# (two clients and the debug server).  The sample deadlocks on purpose: the
# run is ended after 10 seconds and the checker's log is shown.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null && cmake --build build -j "$(nproc)" >/dev/null || exit 1
mkdir -p build/sample
cd build/sample
rm -f TeplaxLog.txt
TEPLAX_RUN_SECONDS=10 bash ../../scripts/mpirun.sh 3 ../deadlock3
echo "----- TeplaxLog.txt -----"
cat TeplaxLog.txt 2>/dev/null || echo "(no log written)"
