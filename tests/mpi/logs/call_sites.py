#!/usr/bin/env python3
"""Runs call_sites (a finding at each of many call sites) under the CUBE log
and judges what a plain case cannot:

  open_files  1200 call sites while every process may hold only 256 open
              files: every page is written whole and the document holds
              every call site.
  speed       2000 call sites with an Error each: the CUBE log takes no more
              than a few times as long as the text log (best of three runs
              each, as a ratio, so that a loaded machine slows both alike).
  kill        the server is killed with SIGKILL while it rewrites a large
              document: the document that is left is well-formed and holds
              the findings it was written with.

Usage: call_sites.py MODE PROGRAM SCRATCHDIR MPIRUN_SH
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from run_case import cube_severity  # noqa: E402

TRAILER = "</table></body></html>\n"


def fresh(scratch):
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)


def run(program, scratch, mpirun, args, log_type, seconds=120, extra_env=None):
    fresh(scratch)
    env = dict(os.environ, TEPLAX_LOGFILE_TYPE=str(log_type), TEPLAX_RUN_SECONDS=str(seconds))
    env.update(extra_env or {})
    start = time.monotonic()
    job = subprocess.run(["bash", mpirun, "3", program] + args, cwd=scratch, env=env,
                         capture_output=True, text=True, errors="replace")
    return job, time.monotonic() - start


def page_of(line):
    return "TEPLAX_HTML/MPI_Call_Nr%d_sites.c.html" % (96 | line << 9)


def call_site_regions(doc):
    names = [(r.findtext("name") or "") for r in ET.parse(doc).getroot().iter("region")]
    return [n for n in names if re.fullmatch(r"MPI_Send\n@line: \d+", n)]


def open_files(program, scratch, mpirun):
    sites = 1200
    job, _ = run(program, scratch, mpirun, [str(sites), "error", "256"], 2)
    failures = []
    if job.returncode != 0:
        failures.append("exit status %d" % job.returncode)
    if "Teplax: " in job.stderr:
        failures.append("notices on stderr")
    for line in range(1, sites + 1):
        path = os.path.join(scratch, page_of(line))
        if not os.path.exists(path):
            failures.append("no page %s" % page_of(line))
            continue
        page = open(path, encoding="utf-8", errors="replace").read()
        if (page.count("Send count = -1 less than 0 !") != 1 or page.count("Text: performing") != 1
                or page.count(TRAILER) != 1 or not page.endswith(TRAILER)):
            failures.append("page %s is not whole: %r" % (page_of(line), page[-300:]))
    doc = os.path.join(scratch, "TeplaxLog.cube")
    try:
        regions = call_site_regions(doc)
        if len(regions) != sites:
            failures.append("the document holds %d call sites, not %d" % (len(regions), sites))
    except (ET.ParseError, OSError) as e:
        failures.append("the document cannot be read: %s" % e)
    for line in (1, sites // 2, sites):
        got = cube_severity(doc, "Errors", "MPI_Send\n@line: %d" % line, 0)
        if got != 1.0:
            failures.append("Errors at line %d: %s" % (line, got))
    return failures, job


def speed(program, scratch, mpirun):
    times = {0: [], 2: []}
    job = None
    for _ in range(3):
        for log_type in (0, 2):
            job, took = run(program, scratch, mpirun, ["2000", "error", "0"], log_type)
            if job.returncode != 0:
                return ["log type %d: exit status %d" % (log_type, job.returncode)], job
            times[log_type].append(took)
    text, cube = min(times[0]), min(times[2])
    ratio = cube / text
    print("text log %.2f s, CUBE log %.2f s, ratio %.2f" % (text, cube, ratio))
    return (["the CUBE log takes %.1f times as long as the text log" % ratio] if ratio > 4 else []), job


def kill(program, scratch, mpirun):
    failures = []
    job = None
    for trial, flush in enumerate(("0", "1", "0", "1")):
        fresh(scratch)
        env = dict(os.environ, TEPLAX_LOGFILE_TYPE="2", TEPLAX_LOG_FLUSH_TYPE=flush, TEPLAX_RUN_SECONDS="60")
        job = subprocess.Popen(["bash", mpirun, "3", program, "40000", "error", "0"], cwd=scratch, env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors="replace",
                               start_new_session=True)
        doc = os.path.join(scratch, "TeplaxLog.cube")
        pid_file = os.path.join(scratch, "server.pid")
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and job.poll() is None:
            if os.path.exists(pid_file) and os.path.exists(doc) and os.path.getsize(doc) > 300000:
                break
            time.sleep(0.01)
        if job.poll() is not None or time.monotonic() >= deadline:
            os.killpg(job.pid, signal.SIGKILL)
            out, err = job.communicate()
            failures.append("trial %d: the document never grew large: %s" % (trial, err[-2000:]))
            continue
        time.sleep(0.1 + 0.13 * trial)
        os.kill(int(open(pid_file).read()), signal.SIGKILL)
        try:
            job.communicate(timeout=30)
        except subprocess.TimeoutExpired:
            os.killpg(job.pid, signal.SIGKILL)
            job.communicate()
        try:
            root = ET.parse(doc).getroot()
            regions = call_site_regions(doc)
            first = cube_severity(doc, "Errors", "MPI_Send\n@line: 1", 0)
            print("trial %d (flush type %s): a whole document of %d bytes with %d call sites"
                  % (trial, flush, os.path.getsize(doc), len(regions)))
            if root.tag != "cube" or len(regions) < 300 or first != 1.0:
                failures.append("trial %d: the document lacks its findings (%d call sites, %s)"
                                % (trial, len(regions), first))
        except (ET.ParseError, OSError) as e:
            failures.append("trial %d: the document left is not well-formed: %s" % (trial, e))
    return failures, job


def main():
    mode, program, scratch, mpirun = sys.argv[1:5]
    failures, job = {"open_files": open_files, "speed": speed, "kill": kill}[mode](program, scratch, mpirun)
    if failures:
        print("call_sites %s failed:" % mode)
        for f in failures[:40]:
            print("  - " + f)
        if job is not None and isinstance(job, subprocess.CompletedProcess):
            print("--- stderr ---\n" + job.stderr[-3000:])
        return 1
    print("call_sites %s passed" % mode)
    return 0


if __name__ == "__main__":
    sys.exit(main())
