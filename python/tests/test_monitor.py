"""What watches a solve from Python: the callback every N iterations with the
iteration's numbers, False from it stopping the solve, an exception of it or Ctrl-C
raised once the solve has stopped, with the result it reached, and the case still
usable."""
import subprocess
import sys
import textwrap

import numpy as np
import pytest

import kavitron
from conftest import SMALL, case_of, example_text


def test_the_callback_sees_every_nth_iteration_as_the_history_has_it(tmp_path, small_text):
    seen = []
    r = case_of(tmp_path, small_text).solve(callback=seen.append, callback_every=7)
    h = r.history
    assert [p.iteration for p in seen] == list(range(7, r.outcome.iterations + 1, 7))
    for p in seen:
        k = p.iteration - 1
        assert (p.time_step, p.res_u, p.res_v, p.res_mass, p.res_energy, p.u_mon, p.v_mon, p.p_mon, p.t_mon) == tuple(
            h[name][k] for name in ("time_step", "res_u", "res_v", "res_mass", "res_energy", "u_mon", "v_mon",
                                    "p_mon", "t_mon"))


def test_a_callback_that_returns_false_stops_the_solve_and_a_watched_solve_is_the_same_solve(tmp_path, small_text):
    case = case_of(tmp_path, small_text)
    r = case.solve(callback=lambda p: p.iteration < 25)
    assert r.outcome.status == "interrupted" and r.outcome.iterations == 25 and r.outcome.exit_status == 130
    assert r.outcome.line == "Stopped by the callback at iteration 25"
    # A callback that returns nothing (or anything but False) changes nothing.
    watched, alone = case.solve(callback=lambda p: None), case.solve()
    assert watched.outcome.iterations == alone.outcome.iterations
    assert np.array_equal(watched.u, alone.u)
    assert np.array_equal(r.continue_solve().u, alone.u)


def test_an_exception_in_the_callback_stops_the_solve_and_is_raised_with_the_result(tmp_path, small_text):
    def fail(p):
        if p.iteration == 12:
            raise ArithmeticError("enough")

    case = case_of(tmp_path, small_text)
    with pytest.raises(ArithmeticError, match="enough") as e:
        case.solve(callback=fail)
    assert e.value.result.outcome.iterations == 12
    assert e.value.result.outcome.status == "interrupted"
    assert case.solve().outcome.status == "converged"


# A solve that would run for minutes, interrupted by SIGINT from another thread: the
# interrupt ends it with KeyboardInterrupt, and the same case then solves again.
INTERRUPTED = textwrap.dedent("""
    import json, os, signal, sys, threading
    import kavitron
    case = kavitron.Case.from_file(sys.argv[1])
    threading.Timer(0.5, os.kill, (os.getpid(), signal.SIGINT)).start()
    try:
        case.solve(history=False)
        print(json.dumps({"raised": None}))
    except KeyboardInterrupt as e:
        again = case.solve(callback=lambda p: p.iteration < 3)
        print(json.dumps({"raised": "KeyboardInterrupt", "status": e.result.outcome.status,
                          "line": e.result.outcome.line, "again": again.outcome.iterations}))
""")


def test_ctrl_c_raises_keyboard_interrupt_and_leaves_the_case_usable(tmp_path):
    import json

    long = tmp_path / "long.inp"
    long.write_text(example_text("lid-driven", MAXIT=10**7, SORMAX="1.0E-30"))
    out = subprocess.run([sys.executable, "-c", INTERRUPTED, str(long)], capture_output=True, text=True, timeout=120)
    assert out.returncode == 0, out.stderr
    said = json.loads(out.stdout)
    assert said["raised"] == "KeyboardInterrupt"
    assert said["status"] == "interrupted" and said["line"].startswith("Stopped by Ctrl-C at iteration ")
    assert said["again"] == 3
