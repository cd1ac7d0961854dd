#!/usr/bin/python3
"""A solve from Python against the same batch solve, and four solves in four threads
against one. Run by hand, on a build's program and module:

    bench/python-vs-batch.py [BUILD] [REPEATS]

Re 1000 on 130 x 130 nodes (the lid-driven example's grid and Reynolds number changed),
solved with --multigrid, and the same single-grid for 300 iterations, where the
monitor's once-an-iteration look for Ctrl-C (the GIL taken and given back) adds most.
Python solves with a folder write the report and data files the batch writes; without
one they write nothing.
Each time is the least of REPEATS tries (default 7): load on the machine only ever adds
to a time. The times are the solves' own (the summary's wall_time_s, measured round the
solves alike in both), and for Python also round the call."""
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import threading
import time

ROOT = pathlib.Path(__file__).resolve().parents[1]
build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build").resolve()
repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 7
sys.path.insert(0, str(build / "python"))
import kavitron  # noqa: E402


def edited(text, **values):
    lines = text.splitlines()
    for name, value in values.items():
        at = next(n for n, line in enumerate(lines) if re.search(rf"\b{name}\b", line))
        lines[at + 1] = str(value)
    return "\n".join(lines) + "\n"


def problem(folder, **values):
    text = edited((ROOT / "examples" / "lid-driven.inp").read_text(), NPTX=130, NPTY=130, IMON=65, JMON=65,
                  RENUM="1000.0", **values)
    (folder / "PROB.INP").write_text(text)
    return folder / "PROB.INP"


def batch_time(folder, args):
    best = float("inf")
    for _ in range(repeats):
        subprocess.run([str(build / "kavitron"), "--batch", "--quiet", "--max-nodes", "130", *args,
                        "--summary", "s.json"], cwd=folder, check=False, capture_output=True)
        best = min(best, float(re.search(r'"wall_time_s": ([0-9.e-]+)', (folder / "s.json").read_text()).group(1)))
    return best


def python_times(case, **options):
    solve, call = float("inf"), float("inf")
    for _ in range(repeats):
        started = time.perf_counter()
        r = case.solve(max_nodes=130, **options)
        call = min(call, time.perf_counter() - started)
        solve = min(solve, r.outcome.wall_time)
    return solve, call, r


def compare(label, folder, args, options):
    b = batch_time(folder, args)
    case = kavitron.Case.from_file(folder / "PROB.INP")
    # The same work as the batch's: the report and the data files written, in a folder.
    (folder / "py").mkdir()
    s, c, r = python_times(case, folder=folder / "py", **options)
    bare, _, _ = python_times(case, **options)
    print(f"{label}: {r.outcome.line}")
    print(f"  batch solve                {b * 1e3:8.1f} ms")
    print(f"  Python solve, its files    {s * 1e3:8.1f} ms ({(s / b - 1) * 100:+.1f} %), the call {c * 1e3:.1f} ms")
    print(f"  Python solve, no files     {bare * 1e3:8.1f} ms ({(bare / b - 1) * 100:+.1f} %)")


def threads(folder):
    # One thread each, so that what is measured is the GIL let go, not the cores shared.
    case = kavitron.Case.from_file(folder / "PROB.INP")
    one = python_times(case, multigrid=True, threads=1)[1]
    best = float("inf")
    for _ in range(repeats):
        workers = [threading.Thread(target=case.solve, kwargs=dict(max_nodes=130, multigrid=True, threads=1))
                   for _ in range(4)]
        started = time.perf_counter()
        for w in workers:
            w.start()
        for w in workers:
            w.join()
        best = min(best, time.perf_counter() - started)
    print(f"four solves in four threads: {best * 1e3:.1f} ms, {best / one:.2f} x one solve ({one * 1e3:.1f} ms)")


with tempfile.TemporaryDirectory() as work:
    mg = pathlib.Path(work) / "mg"
    single = pathlib.Path(work) / "single"
    mg.mkdir()
    single.mkdir()
    problem(mg)
    # SORMAX out of reach: every try runs the 300 iterations.
    problem(single, MAXIT=300, SORMAX="1.0E-30")
    print(f"{os.cpu_count()} cores, the least of {repeats} tries each")
    compare("Re 1000, 130 x 130, multigrid", mg, ["--multigrid"], dict(multigrid=True))
    compare("Re 1000, 130 x 130, single grid, 300 iterations", single, [], {})
    threads(mg)
    # 6 x 6 nodes, 100000 iterations: what the solve's watch costs an iteration (batch:
    # a look for a pending SIGINT; Python: the GIL taken back for PyErr_CheckSignals).
    tiny = pathlib.Path(work) / "tiny"
    tiny.mkdir()
    text = edited((ROOT / "examples" / "lid-driven.inp").read_text(), NPTX=6, NPTY=6, IMON=3, JMON=3, MAXIT=100000,
                  SORMAX="1.0E-30")
    (tiny / "PROB.INP").write_text(text)
    b = batch_time(tiny, [])
    (tiny / "py").mkdir()
    s, _, _ = python_times(kavitron.Case.from_file(tiny / "PROB.INP"), folder=tiny / "py", history=False)
    print(f"6 x 6 nodes, 100000 iterations: batch {b * 10:.2f} us an iteration, Python {s * 10:.2f} us")
