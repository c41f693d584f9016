#!/usr/bin/env python3
"""What each test of the suite costs: its peak resident memory and its time, measured by
running every CTest case of a build folder once under /usr/bin/time, a few at a time.

  bench/test_costs.py [BUILD_DIR] [-j N] [--top K] [-R REGEX]

BUILD_DIR is a configured and built folder (default build/test). Fixture set-ups run first,
clean-ups last, as CTest runs them. Prints the costliest cases, the largest memory and time
per test executable, and the sums. Memory is the largest process of a case (a CTest script's
own child counts), which is what a case adds to the machine while it runs.
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile
import time


def cases(build, regex):
    out = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], check=True,
                         capture_output=True, text=True).stdout
    for t in json.loads(out)["tests"]:
        if regex and not re.search(regex, t["name"]):
            continue
        props = {p["name"]: p["value"] for p in t.get("properties", [])}
        yield t["name"], t["command"], props


def run(name, command, props):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    for kv in props.get("ENVIRONMENT", []):
        k, _, v = kv.partition("=")
        env[k] = v
    with tempfile.NamedTemporaryFile("r") as stats:
        start = time.monotonic()
        rc = subprocess.run(["/usr/bin/time", "-q", "-o", stats.name, "-f", "%M %U %S"] + command,
                            cwd=props.get("WORKING_DIRECTORY"), env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
        wall = time.monotonic() - start
        fields = stats.read().split()[-3:]
    kb, user, sys_ = (int(fields[0]), float(fields[1]), float(fields[2])) if len(fields) == 3 else (0, 0, 0)
    return name, command[0], kb / 1024, wall, user + sys_, rc


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build", nargs="?", default="build/test")
    ap.add_argument("-j", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    ap.add_argument("--top", type=int, default=15)
    ap.add_argument("-R", dest="regex")
    a = ap.parse_args()
    todo = list(cases(a.build, a.regex))
    setup = [c for c in todo if "FIXTURES_SETUP" in c[2]]
    cleanup = [c for c in todo if "FIXTURES_CLEANUP" in c[2]]
    rest = [c for c in todo if c not in setup and c not in cleanup]
    results = [run(*c) for c in setup]
    with concurrent.futures.ThreadPoolExecutor(a.j) as pool:
        results += list(pool.map(lambda c: run(*c), rest))
    results += [run(*c) for c in cleanup]

    failed = [r for r in results if r[5] != 0]
    print(f"{len(results)} cases, {a.j} at a time; {len(failed)} did not pass" +
          "".join(f"\n  not passed: {r[0]} (exit {r[5]})" for r in failed))
    for title, key in (("memory", 2), ("time", 3)):
        print(f"\nthe {a.top} costliest by {title}:   MB     wall s   CPU s")
        for r in sorted(results, key=lambda r: -r[key])[: a.top]:
            print(f"  {r[0][:52]:52} {r[2]:7.0f} {r[3]:9.1f} {r[4]:7.1f}")
    print("\nper executable:                    cases  peak MB  wall s   CPU s")
    by = {}
    for r in results:
        exe = os.path.basename(r[1])
        n, mb, wall, cpu = by.get(exe, (0, 0, 0, 0))
        by[exe] = (n + 1, max(mb, r[2]), wall + r[3], cpu + r[4])
    for exe, (n, mb, wall, cpu) in sorted(by.items(), key=lambda kv: -kv[1][1]):
        print(f"  {exe:32} {n:6} {mb:8.0f} {wall:7.1f} {cpu:7.1f}")
    print(f"\nin all: {sum(r[3] for r in results):.0f} s of case time, {sum(r[4] for r in results):.0f} s of CPU")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
