"""A solve from Python gives what the same batch run gives: the summary to the byte, the
fields and the residual history as the batch's tables have them, continued solves as
--solves does, and the methods' options as the command line's."""
import csv
import io
import json

import numpy as np
import pytest

import kavitron
from conftest import SMALL, batch, case_of, example_text, without_wall_time, write_problem


@pytest.mark.parametrize("name", ["lid-driven", "mixed-convection", "axisymmetric", "time-marching"])
def test_summary_is_the_batch_summary(tmp_path, name):
    write_problem(tmp_path, example_text(name))
    status, _, err = batch(tmp_path, "--summary", "s.json")
    result = kavitron.Case.example(name).solve()
    text = (tmp_path / "s.json").read_text()
    assert result.outcome.exit_status == status, err
    assert without_wall_time(result.summary_text) == without_wall_time(text)
    # The dict is the same JSON: written back as the program writes it, it is its text.
    assert json.dumps(result.summary, indent=2) + "\n" == result.summary_text


# Method options, each as the command line gives them and as solve() takes them.
METHODS = [
    ([], {}),
    (["--scheme", "quick", "--grid", "uniform"], dict(scheme="quick", grid="uniform")),
    (["--scheme", "central", "--precision", "double"], dict(scheme="central", precision="double")),
    (["--multigrid", "--max-nodes", "34"], dict(multigrid=True, max_nodes=34)),
]


@pytest.mark.parametrize("args, options", METHODS)
def test_options_are_the_command_lines(tmp_path, args, options):
    text = example_text("lid-driven", NPTX=34, NPTY=18, IMON=17, JMON=9, RENUM=400.0)
    write_problem(tmp_path, text)
    batch(tmp_path, *args, "--summary", "s.json", "--csv", "field=f.csv")
    result = case_of(tmp_path / "py", text).solve(**options)
    assert without_wall_time(result.summary_text) == without_wall_time((tmp_path / "s.json").read_text())
    result.write_csv("field", tmp_path / "py.csv")
    assert (tmp_path / "py.csv").read_bytes() == (tmp_path / "f.csv").read_bytes()


def table(path):
    return list(csv.DictReader(io.StringIO(path.read_text())))


def test_fields_are_the_grids_arrays_as_the_field_table_has_them(tmp_path, small_text):
    # NPTX differs from NPTY, so a field indexed the wrong way round has the wrong shape.
    write_problem(tmp_path, small_text)
    batch(tmp_path, "--csv", "field=f.csv")
    r = case_of(tmp_path / "py", small_text).solve()
    nx, ny = SMALL["NPTX"], SMALL["NPTY"]
    assert r.shape == (ny, nx)
    for name in ("u", "v", "p", "T", "psi", "vorticity", "density", "viscosity"):
        a = getattr(r, name)
        assert isinstance(a, np.ndarray) and a.shape == (ny, nx) and a.dtype == np.float32, name
    assert r.x.shape == r.xu.shape == (nx,) and r.y.shape == r.yv.shape == (ny,)
    rows = table(tmp_path / "f.csv")
    assert len(rows) == (nx - 2) * (ny - 2)
    # The table runs over the interior nodes row by row, x fastest.
    k = 0
    for j in range(1, ny - 1):
        for i in range(1, nx - 1):
            row = rows[k]
            k += 1
            assert (np.float32(row["x"]), np.float32(row["y"])) == (r.x[i], r.y[j])
            for name in ("p", "T", "psi", "vorticity"):
                assert np.float32(row[name]) == getattr(r, name)[j, i], (name, i, j)
    # u on its faces: the lid's row moves at the lid's speed, the walls' faces are at rest.
    assert np.all(r.u[-1, 1:] == 1.0) and np.all(r.u[1:-1, 1] == 0.0) and np.all(r.u[1:-1, -1] == 0.0)
    assert r.xu[1] == 0.0 and r.yv[1] == 0.0


def test_history_is_the_history_table(tmp_path, small_text):
    write_problem(tmp_path, small_text)
    batch(tmp_path, "--csv", "history=h.csv")
    r = case_of(tmp_path / "py", small_text).solve()
    rows = table(tmp_path / "h.csv")
    h = r.history
    assert list(h) == list(rows[0])
    assert all(len(column) == len(rows) == r.outcome.iterations for column in h.values())
    for name, column in h.items():
        assert [column.dtype.type(row[name]) for row in rows] == list(column), name


def test_a_result_continued_is_the_second_solve_and_keeps_its_own_state(tmp_path, small_text):
    text = example_text("lid-driven", MAXIT=40, **SMALL)
    write_problem(tmp_path, text)
    batch(tmp_path, "--solves", "2", "--summary", "s.json")
    first = case_of(tmp_path / "py", text).solve()
    before = (first.summary_text, first.u.copy(), first.history["res_u"].copy())
    second = first.continue_solve()
    assert without_wall_time(second.summary_text) == without_wall_time((tmp_path / "s.json").read_text())
    # A run at its iteration limit goes on by one iteration a solve, as on the screen.
    assert second.outcome.iterations == 41 and len(second.history["res_u"]) == 41
    assert first.summary_text == before[0]
    assert np.array_equal(first.u, before[1]) and np.array_equal(first.history["res_u"], before[2])
    assert not np.array_equal(first.u, second.u)
    with pytest.raises(RuntimeError, match="continue its latest result"):
        first.continue_solve()
    assert second.continue_solve().outcome.iterations == 42


def test_solves_in_threads_give_the_single_thread_results(small_text, tmp_path):
    import threading

    cases = [case_of(tmp_path / str(re), example_text("lid-driven", RENUM=re, **SMALL)) for re in (100, 200, 400, 800)]
    alone = [c.solve() for c in cases]
    together = [None] * len(cases)

    def solve(k):
        together[k] = cases[k].solve()

    threads = [threading.Thread(target=solve, args=(k,)) for k in range(len(cases))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for a, b in zip(alone, together):
        assert without_wall_time(a.summary_text) == without_wall_time(b.summary_text)
        for name in ("u", "v", "p", "psi"):
            assert np.array_equal(getattr(a, name), getattr(b, name)), name


def test_multigrid_solves_in_threads_each_on_its_own_threads_give_the_batch_result(tmp_path):
    import threading

    # 66 x 66 nodes: the fine grid's steps go on the run's threads.
    text = example_text("lid-driven", NPTX=66, NPTY=66, IMON=33, JMON=33, MAXIT=40, SORMAX="1.0E-5")
    write_problem(tmp_path, text)
    status, _, err = batch(tmp_path, "--max-nodes", "66", "--multigrid", "--threads", "1", "--summary", "s.json")
    assert status == 0, err
    case = case_of(tmp_path / "py", text)
    counts = (1, 2, 3, 8)
    results = [None] * len(counts)

    def solve(k):
        results[k] = case.solve(max_nodes=66, multigrid=True, threads=counts[k])

    threads = [threading.Thread(target=solve, args=(k,)) for k in range(len(counts))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert '"status": "converged"' in results[0].summary_text
    for n, r in zip(counts, results):
        assert without_wall_time(r.summary_text) == without_wall_time((tmp_path / "s.json").read_text()), n
        for name in ("u", "v", "p", "psi"):
            assert np.array_equal(getattr(r, name), getattr(results[0], name)), (n, name)
