#!/usr/bin/env python3
"""Runs one case of a small MPI test program under the checker and judges
the log it leaves.

A test program carries its cases in its leading comment (a Python program:
its docstring), one directive per line, each starting with "@".  Directives
before the first "@case" hold for every case; a case adds its own.  A
Python program (PROGRAM.py) runs under the interpreter given as EXECUTABLE.

  @case NAME           starts a case
  @np N                processes (one more than the application needs)
  @env KEY=VALUE       environment of the run
  @args A B ...        arguments of the program
  @preload             the processes load the checker through LD_PRELOAD
                       (the library that TEPLAX_LIBRARY names), as a
                       program built without it, or a Python program, does
  @direct              the program is started alone, without mpirun (one
                       process), as a test driver or a shell starts it
  @exit CODE|timeout   expected exit status; "timeout": the job must still
                       be running when its time is up (a deadlocked run),
                       whether it then ends at once or has to be killed
  @seconds S           time limit of the run (default 30)
  @expect TEXT         TEXT occurs in the log
  @expect-count N TEXT TEXT occurs exactly N times in the log
  @reject TEXT         TEXT does not occur in the log
  @regex PATTERN       the log matches PATTERN (multi-line)
  @stderr TEXT         TEXT occurs in the job's standard error
  @stderr-count N TEXT TEXT occurs exactly N times in standard error
  @stdout TEXT         TEXT occurs in the job's standard output
  @stdout-count N TEXT TEXT occurs exactly N times in standard output
  @log NAME            the log file to judge (default TeplaxLog.txt)
  @file NAME           a file NAME exists after the run
  @file-expect NAME TEXT   file NAME contains TEXT
  @file-count NAME N TEXT  file NAME exists and contains TEXT exactly N times
  @no-file NAME        no file NAME exists after the run
  @ends TEXT           the log ends with TEXT (a line end may follow)
  @consecutive         the per-call notes carry the time stamps 1, 2, 3, ...
  @no-findings         the log holds no Error and no Warning (notes, such as
                       the shutdown summary, may stand)
  @file-reject NAME TEXT   file NAME exists and does not contain TEXT
  @file-regex NAME PATTERN file NAME exists and matches PATTERN (multi-line)
  @xmllint NAME        file NAME is well-formed XML (xmllint --noout)
  @html-strict NAME    file NAME is UTF-8 and the HTML parser (xmllint
                       --html) reports nothing about it
  @plain-names DIR     every name in directory DIR holds only letters,
                       digits and . _ - +
  @empty-dir DIR       directory DIR exists and holds nothing
  @cube-sev METRIC | REGION | RANK | VALUE
                       in the CUBE document of @log, the severity of the
                       metric named METRIC at the call node whose region is
                       named REGION, for thread 0 of the process of rank
                       RANK, is VALUE; names are compared without leading
                       and trailing blanks, and "\n" in them is a line end

Usage: run_case.py --list PROGRAM.c
       run_case.py PROGRAM.c CASE EXECUTABLE SCRATCHDIR MPIRUN_SH
"""
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET


def parse(source_path):
    text = open(source_path, encoding="utf-8").read()
    # A Python program carries the comment in its docstring.
    m = re.match(r"\s*/\*(.*?)\*/", text, re.S) or re.match(r'\s*"""(.*?)"""', text, re.S)
    if not m:
        return {}
    common, cases, current = [], {}, None
    for raw in m.group(1).splitlines():
        line = raw.strip().lstrip("*").strip()
        if not line.startswith("@"):
            continue
        word, _, rest = line[1:].partition(" ")
        rest = rest.strip()
        if word == "case":
            current = rest
            cases[current] = []
            continue
        (cases[current] if current else common).append((word, rest))
    if not cases:
        cases["default"] = []
    return {name: common + own for name, own in cases.items()}


def cube_severity(path, metric, region, rank):
    """The severity that @cube-sev names, or a text saying why there is none."""
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as e:
        return "cannot read %s: %s" % (path, e)
    name = lambda element: (element.findtext("name") or "").strip()
    metric_ids = [m.get("id") for m in root.iter("metric") if name(m) == metric]
    regions = {r.get("id"): name(r) for r in root.iter("region")}
    callees = {c.get("id"): c.findtext("callee") for c in root.iter("csite")}
    cnode_ids = [c.get("id") for c in root.iter("cnode") if regions.get(callees.get(c.get("csiteId"))) == region]
    columns = [(p.findtext("rank"), t.findtext("rank")) for p in root.iter("process") for t in p.iter("thread")]
    if len(metric_ids) != 1 or len(cnode_ids) != 1 or (str(rank), "0") not in columns:
        return "%d metrics %r, %d call nodes %r, thread 0 of rank %s %s" % (
            len(metric_ids), metric, len(cnode_ids), region, rank,
            "present" if (str(rank), "0") in columns else "missing")
    column = columns.index((str(rank), "0"))
    for matrix in root.iter("matrix"):
        if matrix.get("metricId") != metric_ids[0]:
            continue
        for row in matrix.iter("row"):
            if row.get("cnodeId") == cnode_ids[0]:
                return float((row.text or "").split()[column])
    return "no severity row"


def main():
    if sys.argv[1] == "--list":
        print(";".join(parse(sys.argv[2]).keys()))
        return 0
    source, case, exe, scratch, mpirun = sys.argv[1:6]
    directives = parse(source)[case]
    np_, args, env, seconds, expected_exit, log = "3", [], dict(os.environ), "30", "0", "TeplaxLog.txt"
    preload, direct = [], False
    launch = [exe, source] if source.endswith(".py") else [exe]
    for word, rest in directives:
        if word == "np":
            np_ = rest
        elif word == "preload":
            if not os.environ.get("TEPLAX_LIBRARY"):
                print("case %s of %s: @preload needs TEPLAX_LIBRARY" % (case, os.path.basename(source)))
                return 1
            preload = ["-x", "LD_PRELOAD=" + os.environ["TEPLAX_LIBRARY"]]
        elif word == "direct":
            direct = True
        elif word == "args":
            args = rest.split()
        elif word == "env":
            k, _, v = rest.partition("=")
            env[k] = v
        elif word == "seconds":
            seconds = rest
        elif word == "exit":
            expected_exit = rest
        elif word == "log":
            log = rest
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    env["TEPLAX_RUN_SECONDS"] = seconds
    if direct:
        # As mpirun.sh limits a job; the preload goes into the environment.
        if preload:
            env["LD_PRELOAD"] = preload[1].partition("=")[2]
        command = ["timeout", "--kill-after=5", seconds] + launch + args
    else:
        command = ["bash", mpirun, np_] + preload + launch + args
    run = subprocess.run(command, cwd=scratch, env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors="replace")
    failures = []
    if expected_exit == "timeout":
        # 124: ended by the time limit; 137: it had to be killed after it.
        if run.returncode not in (124, 137):
            failures.append("expected the job to be still running at its time limit, got exit %d" % run.returncode)
    elif run.returncode != int(expected_exit):
        failures.append("exit status %d, expected %s" % (run.returncode, expected_exit))
    log_path = os.path.join(scratch, log)
    content = open(log_path, encoding="utf-8", errors="replace").read() if os.path.exists(log_path) else None

    def need_log():
        if content is None:
            failures.append("no %s written" % log)
            return False
        return True

    for word, rest in directives:
        if word == "expect" and need_log() and rest not in content:
            failures.append("log lacks: %r" % rest)
        elif word == "expect-count" and need_log():
            n, _, t = rest.partition(" ")
            if content.count(t) != int(n):
                failures.append("log holds %r %d times, expected %s" % (t, content.count(t), n))
        elif word == "reject" and content is not None and rest in content:
            failures.append("log holds unwanted: %r" % rest)
        elif word == "regex" and need_log() and not re.search(rest, content, re.M | re.S):
            failures.append("log does not match: %r" % rest)
        elif word == "stderr" and rest not in run.stderr:
            failures.append("stderr lacks: %r" % rest)
        elif word == "stderr-count":
            n, _, t = rest.partition(" ")
            if run.stderr.count(t) != int(n):
                failures.append("stderr holds %r %d times, expected %s" % (t, run.stderr.count(t), n))
        elif word == "stdout" and rest not in run.stdout:
            failures.append("stdout lacks: %r" % rest)
        elif word == "stdout-count":
            n, _, t = rest.partition(" ")
            if run.stdout.count(t) != int(n):
                failures.append("stdout holds %r %d times, expected %s" % (t, run.stdout.count(t), n))
        elif word == "file" and not os.path.exists(os.path.join(scratch, rest)):
            failures.append("no file %s" % rest)
        elif word == "no-file" and os.path.exists(os.path.join(scratch, rest)):
            failures.append("unwanted file %s" % rest)
        elif word == "file-expect":
            name, _, t = rest.partition(" ")
            p = os.path.join(scratch, name)
            if not os.path.exists(p) or t not in open(p, errors="replace").read():
                failures.append("file %s lacks %r" % (name, t))
        elif word == "file-count":
            name, _, rest2 = rest.partition(" ")
            n, _, t = rest2.partition(" ")
            p = os.path.join(scratch, name)
            got = open(p, errors="replace").read().count(t) if os.path.exists(p) else None
            if got is None:
                failures.append("no file %s" % name)
            elif got != int(n):
                failures.append("file %s holds %r %d times, expected %s" % (name, t, got, n))
        elif word == "file-reject":
            name, _, t = rest.partition(" ")
            p = os.path.join(scratch, name)
            if not os.path.exists(p) or t in open(p, errors="replace").read():
                failures.append("file %s missing or holds %r" % (name, t))
        elif word == "file-regex":
            name, _, pattern = rest.partition(" ")
            p = os.path.join(scratch, name)
            if not os.path.exists(p) or not re.search(pattern, open(p, errors="replace").read(), re.M):
                failures.append("file %s missing or does not match %r" % (name, pattern))
        elif word == "xmllint":
            lint = subprocess.run(["xmllint", "--noout", os.path.join(scratch, rest)],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            if lint.returncode != 0:
                failures.append("%s is not well-formed XML: %s" % (rest, lint.stderr[-1000:]))
        elif word == "html-strict":
            p = os.path.join(scratch, rest)
            try:
                open(p, "rb").read().decode("utf-8")
            except (OSError, UnicodeDecodeError) as e:
                failures.append("%s is not UTF-8: %s" % (rest, e))
            lint = subprocess.run(["xmllint", "--html", "--noout", p],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors="replace")
            if lint.returncode != 0 or lint.stdout or lint.stderr:
                failures.append("the HTML parser rejects %s: %s" % (rest, (lint.stdout + lint.stderr)[-1000:]))
        elif word == "plain-names":
            p = os.path.join(scratch, rest)
            names = os.listdir(p) if os.path.isdir(p) else None
            if names is None:
                failures.append("no directory %s" % rest)
            for n in names or []:
                if not re.fullmatch(r"[A-Za-z0-9._+-]+", n):
                    failures.append("%s holds the name %r" % (rest, n))
        elif word == "empty-dir":
            p = os.path.join(scratch, rest)
            if not os.path.isdir(p) or os.listdir(p):
                failures.append("directory %s missing or not empty: %s" % (
                    rest, os.listdir(p) if os.path.isdir(p) else "missing"))
        elif word == "cube-sev":
            fields = [f.strip().replace("\\n", "\n") for f in rest.split("|")]
            metric, region, rank, value = fields[0], fields[1].strip(), fields[2], float(fields[3])
            got = cube_severity(log_path, metric, region, rank)
            if got != value:
                failures.append("severity of %r at %r for rank %s is %s, expected %s" % (
                    metric, region, rank, got, fields[3]))
        elif word == "ends" and need_log() and not content.rstrip("\n").endswith(rest):
            failures.append("log does not end with %r" % rest)
        elif word == "consecutive" and need_log():
            stamps = [int(s) for s in re.findall(r"^(\d+): Note from rank \d+\(Thread: \d+\) with  Text: performing$",
                                                content, re.M)]
            if not stamps or stamps != list(range(1, len(stamps) + 1)):
                failures.append("per-call notes are not stamped 1, 2, 3, ...: %s" % stamps[:20])
        elif word == "no-findings" and need_log():
            for m in re.finditer(r"^\d+: (Error|Warning) (from rank \d+\(Thread: \d+\)|global message) with .*$",
                                 content, re.M):
                failures.append("unexpected finding: %s" % m.group(0))
    if failures:
        print("case %s of %s failed:" % (case, os.path.basename(source)))
        for f in failures:
            print("  - " + f)
        print("--- stdout ---\n" + run.stdout[-3000:])
        print("--- stderr ---\n" + run.stderr[-3000:])
        if content is not None:
            print("--- %s (end) ---\n%s" % (log, content[-6000:]))
        return 1
    print("case %s passed" % case)
    return 0


if __name__ == "__main__":
    sys.exit(main())
