#!/usr/bin/env python3
"""Logs that cannot be kept: the failure is said on stderr with the file and
the reason, and the job ends with a status other than 0.

  unwritable  the log's name is taken by a directory, and so is the CUBE
              log's page directory by a plain file (needs no privileges)
  full        the working directory is a file system of 64 KiB, and one that
              is read-only (where the CUBE log cannot make its page
              directory): a tmpfs in a user and mount namespace of its own
              (unshare -rm); skipped where the system allows none

Usage: full_disk.py MODE PROGRAM SCRATCHDIR MPIRUN_SH
"""
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

SKIP = 77
LOGS = {0: "TeplaxLog.txt", 1: "TeplaxLog.html", 2: "TeplaxLog.cube"}
ARGS = ["1500", "error", "0"]


def env_for(log_type):
    return dict(os.environ, TEPLAX_LOGFILE_TYPE=str(log_type), TEPLAX_RUN_SECONDS="60")


def judge(name, job, wanted, failures):
    if job.returncode in (0, 124):
        failures.append("%s: exit status %d" % (name, job.returncode))
    if wanted not in job.stderr:
        failures.append("%s: stderr lacks %r:\n%s" % (name, wanted, job.stderr[-1500:]))


def unwritable(program, scratch, mpirun):
    failures = []
    cases = [
        (0, "TeplaxLog.txt", "Teplax: cannot create the log file TeplaxLog.txt: Is a directory; nothing is written to it."),
        (1, "TeplaxLog.html", "Teplax: cannot create the log file TeplaxLog.html: Is a directory; nothing is written to it."),
        (2, "TeplaxLog.cube", "Teplax: cannot write the log file TeplaxLog.cube: Is a directory; it keeps the last "
                              "document written whole."),
        (2, "TEPLAX_HTML", "Teplax: cannot use the page directory TEPLAX_HTML: Not a directory; the pages of the "
                           "CUBE log are not written."),
    ]
    for log_type, taken, wanted in cases:
        shutil.rmtree(scratch, ignore_errors=True)
        os.makedirs(os.path.join(scratch, taken) if taken != "TEPLAX_HTML" else scratch)
        if taken == "TEPLAX_HTML":
            open(os.path.join(scratch, taken), "w").close()
        job = subprocess.run(["bash", mpirun, "3", program] + ARGS, cwd=scratch, env=env_for(log_type),
                             capture_output=True, text=True, errors="replace")
        judge("%s taken" % taken, job, wanted, failures)
        judge("%s taken" % taken, job, "the job ends with status 1.", failures)
    return failures


def in_namespace(script, scratch):
    return subprocess.run(["unshare", "-rm", "bash", "-c", script, os.path.join(scratch, "mnt")],
                          capture_output=True, text=True, errors="replace")


def full(program, scratch, mpirun):
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(os.path.join(scratch, "mnt"))
    if shutil.which("unshare") is None:
        print("skipped: no unshare here")
        return None
    probe = in_namespace('mount -t tmpfs -o size=64k teplax "$0"', scratch)
    if probe.returncode != 0:
        print("skipped: no file system of our own can be mounted here (%s)" % probe.stderr.strip())
        return None
    failures = []
    for options, reason in (("size=64k", "No space left on device"), ("ro,size=64k", "Read-only file system")):
        for log_type, log in LOGS.items():
            shutil.rmtree(scratch, ignore_errors=True)
            os.makedirs(os.path.join(scratch, "mnt"))
            script = ('mount -t tmpfs -o %s teplax "$0" && cd "$0" && TEPLAX_LOGFILE_TYPE=%d bash %s 3 %s %s; '
                      'status=$?; [ -f %s ] && cp %s ../kept; exit $status'
                      % (options, log_type, mpirun, program, " ".join(ARGS), log, log))
            job = in_namespace(script, scratch)
            name = "%s on a file system mounted %s" % (log, options)
            judge(name, job, reason, failures)
            judge(name, job, "the job ends with status 1.", failures)
            if log_type == 2 and options.startswith("ro"):
                # The reason is that of the call that failed: the directory
                # could not be made, not that it is missing.
                judge(name, job, "Teplax: cannot create the page directory TEPLAX_HTML: Read-only file system; the "
                                 "pages of the CUBE log are not written.", failures)
            kept = os.path.join(scratch, "kept")
            if log_type == 2 and os.path.exists(kept):
                try:
                    ET.parse(kept)
                except ET.ParseError as e:
                    failures.append("%s: the document left is not well-formed: %s" % (name, e))
    return failures


def main():
    mode, program, scratch, mpirun = sys.argv[1:5]
    failures = {"unwritable": unwritable, "full": full}[mode](program, scratch, mpirun)
    if failures is None:
        return SKIP
    if failures:
        print("full_disk %s failed:" % mode)
        for f in failures:
            print("  - " + f)
        return 1
    print("full_disk %s passed" % mode)
    return 0


if __name__ == "__main__":
    sys.exit(main())
