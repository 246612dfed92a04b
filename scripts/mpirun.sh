#!/usr/bin/env bash
# mpirun as the tests and the sample need it: as many processes as asked on
# any machine (--oversubscribe), allowed as root only when running as root,
# and ended after TEPLAX_RUN_SECONDS (default 60) so that a hung job never
# blocks.  Usage: mpirun.sh NPROCS PROGRAM [ARGS...]
set -u
np=$1
shift
flags=(--oversubscribe -np "$np")
[ "$(id -u)" -eq 0 ] && flags+=(--allow-run-as-root)
exec timeout --kill-after=5 "${TEPLAX_RUN_SECONDS:-60}" mpirun "${flags[@]}" "$@"
