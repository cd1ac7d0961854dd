"""What the module's tests share: the program beside the module (for the batch runs they
compare with), problem files with value lines replaced, and small cases."""
import os
import pathlib
import re
import subprocess

import pytest

import kavitron

ROOT = pathlib.Path(__file__).resolve().parents[2]
EXAMPLES = ROOT / "examples"


def binary():
    path = os.environ.get("KAVITRON_BINARY")
    if not path:
        pytest.skip("KAVITRON_BINARY names no program (python/pytest of a build sets it)")
    return path


def edited(text, **values):
    """The problem file's text with the value line under each NAME's label replaced."""
    lines = text.splitlines()
    for name, value in values.items():
        at = next((n for n, line in enumerate(lines) if re.search(rf"\b{name}\b", line)), None)
        assert at is not None, f"no label of {name}"
        lines[at + 1] = str(value)
    return "\n".join(lines) + "\n"


def example_text(name, **values):
    return edited((EXAMPLES / f"{name}.inp").read_text(), **values)


def write_problem(folder, text):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "PROB.INP").write_text(text)
    return folder / "PROB.INP"


def case_of(folder, text):
    """The case of a problem file holding text, in folder."""
    return kavitron.Case.from_file(write_problem(folder, text))


def batch(folder, *args):
    """The program run in batch in folder: (exit status, standard output, standard error)."""
    r = subprocess.run([binary(), "--batch", "--quiet", *args], cwd=folder, capture_output=True, text=True,
                       timeout=600)
    return r.returncode, r.stdout, r.stderr


def complaint(stderr):
    """The program's one-line message, without its "kavitron: " prefix."""
    lines = [line for line in stderr.splitlines() if line.startswith("kavitron: ")]
    assert lines, stderr
    return lines[0][len("kavitron: "):]


def without_wall_time(summary_text):
    """The summary with its one measured value left out: the rest must agree to the byte."""
    return "\n".join(line for line in summary_text.splitlines() if '"wall_time_s"' not in line)


# A small lid-driven case that converges in a few hundred iterations.
SMALL = dict(NPTX=18, NPTY=14, IMON=8, JMON=7)


@pytest.fixture
def small_text():
    return example_text("lid-driven", **SMALL)
