"""Bad input from Python is an exception with the line the command line prints (without
its "kavitron: "), never a crash, and nothing is written or replaced: a problem file that
is missing or not sound, options of the wrong type or out of range, a grid over the
capacity, a solve the problem does not allow, files a run or a writer may not write."""
import os

import pytest

import kavitron
from conftest import SMALL, batch, case_of, complaint, example_text, write_problem


def listing(folder):
    return sorted((p.name, p.read_bytes() if p.is_file() else None) for p in folder.iterdir())


# Problem files the reader refuses, as (what is in the folder's PROB.INP).
BAD_PROBLEMS = {
    "missing": None,
    "a folder": "folder",
    "not a number": example_text("lid-driven", RENUM="abc"),
    "not a number: nan": example_text("lid-driven", RENUM="nan"),
    "out of range": example_text("lid-driven", NPTX=3),
    "cut short": "".join(example_text("lid-driven").splitlines(keepends=True)[:20]),
}


@pytest.mark.parametrize("content", BAD_PROBLEMS.values(), ids=BAD_PROBLEMS.keys())
def test_a_problem_file_the_program_refuses_is_a_file_error_with_its_message(tmp_path, monkeypatch, content):
    if content == "folder":
        (tmp_path / "PROB.INP").mkdir()
    elif content is not None:
        (tmp_path / "PROB.INP").write_text(content)
    status, _, err = batch(tmp_path)
    assert status == 1
    monkeypatch.chdir(tmp_path)
    with pytest.raises(kavitron.FileError) as e:
        kavitron.Case.from_file("PROB.INP")
    assert str(e.value) == complaint(err)
    assert e.value.file == "PROB.INP"
    assert isinstance(e.value, OSError) and isinstance(e.value, ValueError)


# solve() keywords and the command line options they stand for: the same refusal, the
# keyword in place of the option. A value of the wrong type is a TypeError.
BAD_OPTIONS = [
    (dict(scheme="upwind"), ["--scheme", "upwind"], ValueError),
    (dict(scheme=3), ["--scheme", "3"], TypeError),
    (dict(grid="even"), ["--grid", "even"], ValueError),
    (dict(precision="quad"), ["--precision", "quad"], ValueError),
    (dict(max_nodes=3), ["--max-nodes", "3"], ValueError),
    (dict(max_nodes=10**30), ["--max-nodes", str(10**30)], ValueError),
    (dict(max_nodes=40.5), ["--max-nodes", "40.5"], TypeError),
    (dict(max_nodes=float("nan")), ["--max-nodes", "nan"], TypeError),
    (dict(max_nodes=True), ["--max-nodes", "True"], TypeError),
    (dict(multigrid=True, threads=0), ["--threads", "0", "--multigrid"], ValueError),
    (dict(multigrid=True, threads=257), ["--threads", "257", "--multigrid"], ValueError),
    (dict(multigrid=True, threads=2.0), ["--threads", "2.0", "--multigrid"], TypeError),
]
OPTION_NAMES = {"--scheme": "scheme", "--grid": "grid", "--precision": "precision", "--max-nodes": "max_nodes",
                "--threads": "threads"}


@pytest.mark.parametrize("options, args, error", BAD_OPTIONS)
def test_options_are_refused_as_the_command_line_refuses_them(tmp_path, small_text, options, args, error):
    write_problem(tmp_path, small_text)
    status, _, err = batch(tmp_path, *args)
    assert status == 2
    case = case_of(tmp_path / "py", small_text)
    with pytest.raises(error) as e:
        case.solve(**options)
    assert str(e.value) == complaint(err).replace(args[0], OPTION_NAMES[args[0]], 1)


@pytest.mark.parametrize("options, words", [
    (dict(multigrid="yes"), "multigrid needs True or False, not yes"),
    (dict(history=1), "history needs True or False, not 1"),
    (dict(callback=3), "callback needs a function of one Progress, or None, not 3"),
    (dict(callback_every=2.0), "callback_every needs a whole number of at least 1, not 2.0"),
    (dict(folder=3), "folder needs a file name (str or os.PathLike), not 3"),
])
def test_keywords_of_the_wrong_type_are_type_errors(small_text, tmp_path, options, words):
    with pytest.raises(TypeError) as e:
        case_of(tmp_path, small_text).solve(**options)
    assert str(e.value) == words


def test_threads_without_multigrid_are_refused_as_the_command_line_refuses_them(small_text, tmp_path):
    write_problem(tmp_path, small_text)
    _, _, err = batch(tmp_path, "--threads", "2")
    assert complaint(err) == "--threads goes with --multigrid"
    with pytest.raises(ValueError, match=r"^threads goes with multigrid=True$"):
        case_of(tmp_path / "py", small_text).solve(threads=2)


def test_callback_every_below_one_is_refused(small_text, tmp_path):
    with pytest.raises(ValueError, match="callback_every needs a whole number of at least 1, not 0"):
        case_of(tmp_path, small_text).solve(callback_every=0)


def test_a_grid_over_the_capacity_is_refused_with_the_capacity_to_ask_for(tmp_path):
    text = example_text("lid-driven", NPTX=60)
    write_problem(tmp_path, text)
    _, _, err = batch(tmp_path)
    lines = [line[len("kavitron: "):] for line in err.splitlines()]
    case = case_of(tmp_path / "py", text)
    with pytest.raises(ValueError) as e:
        case.solve()
    assert str(e.value) == lines[0] + ": " + lines[-1].replace("add --max-nodes ", "add max_nodes=")
    assert case.solve(max_nodes=60, folder=None).shape == (48, 60)


def test_multigrid_of_a_time_marching_problem_is_refused_as_batch_refuses_it(tmp_path):
    text = example_text("time-marching")
    write_problem(tmp_path, text)
    _, _, err = batch(tmp_path, "--multigrid")
    with pytest.raises(ValueError) as e:
        case_of(tmp_path / "py", text).solve(multigrid=True)
    assert str(e.value) == complaint(err)


def test_a_run_folder_missing_or_holding_a_foreign_report_writes_nothing(tmp_path, monkeypatch, small_text):
    case = case_of(tmp_path / "case", small_text)
    monkeypatch.chdir(tmp_path)
    with pytest.raises(kavitron.FileError, match="^nothere: No such file or directory$"):
        case.solve(folder="nothere")
    run = tmp_path / "run"
    write_problem(run, small_text)
    (run / "RESULT.").write_text("hello\n")
    _, _, err = batch(run)
    before = listing(run)
    monkeypatch.chdir(run)
    with pytest.raises(kavitron.FileError) as e:
        case.solve(folder=".")
    assert str(e.value) == complaint(err)
    assert listing(run) == before


# Writers with a name the command line refuses, and the option that names it there.
BAD_WRITES = [
    (lambda r: r.write_vtk("x.vtk"), ["--vtk", "x.vtk"]),
    (lambda r: r.plot("vectors", "p.gif"), ["--plot", "vectors=p.gif"]),
    (lambda r: r.write_csv("field", "PROB.INP"), ["--csv", "field=PROB.INP"]),
    (lambda r: r.write_summary("no/s.json"), ["--summary", "no/s.json"]),
    (lambda r: r.export("U", "no/RUN1.DAT"), ["--export", "U=no/RUN1.DAT"]),
]


@pytest.mark.parametrize("write, args", BAD_WRITES)
def test_writers_refuse_what_the_command_line_refuses_and_write_nothing(tmp_path, monkeypatch, small_text, write,
                                                                        args):
    write_problem(tmp_path, small_text)
    (tmp_path / "RESULT.").write_text("")
    status, _, err = batch(tmp_path, *args)
    result = kavitron.Case.from_file(tmp_path / "PROB.INP").solve()
    monkeypatch.chdir(tmp_path)
    before = listing(tmp_path)
    with pytest.raises(kavitron.FileError) as e:
        write(result)
    option, value = args
    label = value.split("=", 1)[1] if "=" in value else value
    assert status == 1 and str(e.value) == complaint(err).replace(f"{option} {value}", label, 1)
    assert listing(tmp_path) == before


def test_writers_refuse_kinds_they_do_not_have(tmp_path, small_text):
    r = case_of(tmp_path, small_text).solve(history=False)
    with pytest.raises(ValueError, match="^write_csv needs KIND one of centreline, history or field, not table$"):
        r.write_csv("table", tmp_path / "t.csv")
    with pytest.raises(ValueError, match="^plot needs KIND one of vectors, streamlines, contour:VAR"):
        r.plot("contour:W", tmp_path / "c.png")
    with pytest.raises(ValueError, match="history needs the residual history"):
        r.write_csv("history", tmp_path / "h.csv")
    with pytest.raises(ValueError, match="^size needs"):
        r.plot("vectors", tmp_path / "v.png", size=(8, 8))
    with pytest.raises(TypeError, match="^path needs a file name"):
        r.write_vtk(None)
    assert sorted(os.listdir(tmp_path)) == ["PROB.INP"]
