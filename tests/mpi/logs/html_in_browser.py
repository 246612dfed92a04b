#!/usr/bin/env python3
"""Opens the HTML log of a real run in headless Chromium and checks that the
browser sees one table row per log entry, plus the header row.

Usage: html_in_browser.py PROGRAM SCRATCHDIR MPIRUN_SH
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def main():
    program, scratch, mpirun = sys.argv[1:4]
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if not browser:
        print("no chromium on PATH")
        return 1
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    env = dict(os.environ, TEPLAX_LOGFILE_TYPE="1", TEPLAX_RUN_SECONDS="60")
    run = subprocess.run(["bash", mpirun, "3", program], cwd=scratch, env=env, capture_output=True, text=True)
    if run.returncode != 0:
        print("run failed", run.returncode, run.stdout, run.stderr)
        return 1
    page = os.path.join(scratch, "TeplaxLog.html")
    raw = open(page, encoding="utf-8", errors="replace").read()
    entries = raw.count("<tr><td bgcolor=#FFBBBB>")
    profile = tempfile.mkdtemp()
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    dom = subprocess.run([browser] + flags + ["--dump-dom", "file://" + os.path.abspath(page)],
                         capture_output=True, text=True, timeout=120)
    shutil.rmtree(profile, ignore_errors=True)
    rows = len(re.findall(r"<tr>", dom.stdout))
    print("entries in the file: %d, rows in the browser: %d" % (entries, rows))
    if entries < 15 or rows != entries + 1:
        print(dom.stderr[-2000:])
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
