#!/usr/bin/env python3
"""Runs one case of a Python test program under the checker, as run_case.py
does for a C program: the program runs in Debian's own interpreter, the one
that its python3-mpi4py serves, with the checker's library preloaded.

Usage: run_preloaded.py LIBRARY PROGRAM.py CASE SCRATCHDIR MPIRUN_SH
"""
import os
import shlex
import subprocess
import sys

INTERPRETER = "/usr/bin/python3"


def main():
    library, program, case, scratch, mpirun = sys.argv[1:6]
    # The command that mpirun starts on every rank; it lives beside the
    # scratch directory, which run_case.py makes afresh.
    command = scratch.rstrip("/") + ".sh"
    os.makedirs(os.path.dirname(command), exist_ok=True)
    with open(command, "w") as f:
        f.write("#!/bin/sh\nLD_PRELOAD=%s exec %s %s \"$@\"\n" % (
            shlex.quote(os.path.abspath(library)), INTERPRETER, shlex.quote(os.path.abspath(program))))
    os.chmod(command, 0o755)
    run_case = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run_case.py")
    return subprocess.call([sys.executable, run_case, program, case, command, scratch, mpirun])


if __name__ == "__main__":
    sys.exit(main())
