"""The writers of a result are the batch's outputs, from the one list of them: each
writes the bytes its option writes, and a run given a folder writes its report and data
files there as a batch run in that folder does."""
import re

import pytest

from conftest import batch, case_of, without_wall_time, write_problem

# What a result is asked to write, and the options that write the same in batch.
WRITES = [
    (lambda r: r.write_vtk("f.vtr"), ["--vtk", "f.vtr"], ["f.vtr"]),
    (lambda r: r.write_csv("centreline", "c.csv"), ["--csv", "centreline=c.csv"], ["c.csv"]),
    (lambda r: r.write_csv("history", "h.csv"), ["--csv", "history=h.csv"], ["h.csv"]),
    (lambda r: r.write_csv("field", "f.csv"), ["--csv", "field=f.csv"], ["f.csv"]),
    (lambda r: r.plot("streamlines", "s.png"), ["--plot", "streamlines=s.png"], ["s.png"]),
    (lambda r: r.plot("contour:PSI", "c.svg"), ["--plot", "contour:PSI=c.svg"], ["c.svg"]),
    (lambda r: r.plot("residuals", "r.png"), ["--plot", "residuals=r.png"], ["r.png"]),
    (lambda r: r.plot("vectors", "v.png", style="screen"), ["--plot", "vectors=v.png", "--plot-style", "screen"],
     ["v.png"]),
    (lambda r: r.export("U", "X.DAT"), ["--export", "U=X.DAT"], ["X.VEL", "X.U"]),
]


def same_picture(a, b):
    """Two files alike, but for the numbers Cairo gives an SVG's surfaces, which count the
    surfaces the process has made."""
    surfaces = re.compile(rb"surface[0-9]+")
    return surfaces.sub(b"surface", a) == surfaces.sub(b"surface", b)


@pytest.mark.parametrize("write, args, files", WRITES)
def test_each_writer_writes_what_its_option_writes(tmp_path, monkeypatch, small_text, write, args, files):
    write_problem(tmp_path / "batch", small_text)
    status, _, err = batch(tmp_path / "batch", *args)
    assert status == 0, err
    r = case_of(tmp_path / "py", small_text).solve()
    monkeypatch.chdir(tmp_path / "py")
    written = write(r)
    for name in files:
        assert same_picture((tmp_path / "py" / name).read_bytes(), (tmp_path / "batch" / name).read_bytes()), name
    if args[0] == "--export":
        assert written == files


def test_a_picture_takes_its_size(tmp_path, small_text):
    # Cairo's glyph caches render a label a shade differently once a picture of another
    # size has been drawn in the process: the size is checked in the PNG's header.
    r = case_of(tmp_path, small_text).solve()
    r.plot("residuals", tmp_path / "r.png", size=(400, 300))
    head = (tmp_path / "r.png").read_bytes()[16:24]
    assert (int.from_bytes(head[:4], "big"), int.from_bytes(head[4:], "big")) == (400, 300)


def test_the_summary_written_is_the_batch_summary(tmp_path, small_text):
    write_problem(tmp_path, small_text)
    batch(tmp_path, "--summary", "s.json")
    r = case_of(tmp_path / "py", small_text).solve()
    r.write_summary(tmp_path / "py" / "s.json")
    assert (tmp_path / "py" / "s.json").read_text() == r.summary_text
    assert without_wall_time(r.summary_text) == without_wall_time((tmp_path / "s.json").read_text())


def test_a_run_with_a_folder_writes_its_files_there_as_batch_does(tmp_path, small_text):
    write_problem(tmp_path / "batch", small_text)
    batch(tmp_path / "batch")
    case = case_of(tmp_path / "case", small_text)
    (tmp_path / "run").mkdir()
    case.solve(folder=tmp_path / "run")
    names = sorted(p.name for p in (tmp_path / "run").iterdir())
    assert names == sorted(p.name for p in (tmp_path / "batch").iterdir() if p.name != "PROB.INP")
    for name in names:
        assert (tmp_path / "run" / name).read_bytes() == (tmp_path / "batch" / name).read_bytes(), name
    # Without a folder, nothing is written anywhere.
    assert case.solve() and sorted(p.name for p in (tmp_path / "case").iterdir()) == ["PROB.INP"]
