"""Values set by name from Python are the command line's --set: the same bytes as the
file edited, the same refusals with nothing changed, and case files read as --case."""
import pytest

import kavitron
from conftest import ROOT, batch, case_of, example_text, without_wall_time, write_problem


def test_a_value_set_is_the_file_edited(tmp_path):
    edited = case_of(tmp_path / "edited", example_text("mixed-convection", NPTX=34, NPTY=18, IMON=17, JMON=9,
                                                       RENUM=400.0, PRANDL=0.71))
    case = kavitron.Case.example("mixed-convection")
    case.set(NPTX=34, NPTY=18, IMON=17, JMON=9, RENUM=400, PRANDL=0.71, OUTVEL=False)
    case.set(OUTVEL=True)  # a later value wins
    assert case.sets == ["NPTX=34", "NPTY=18", "IMON=17", "JMON=9", "RENUM=400", "PRANDL=0.71", "OUTVEL=F",
                         "OUTVEL=T"]
    assert without_wall_time(case.solve().summary_text) == without_wall_time(edited.solve().summary_text)


@pytest.mark.parametrize("values, error, message", [
    (dict(RENUMM=400), ValueError, "unknown setting RENUMM (did you mean RENUM?)"),
    (dict(RENUM="abc"), ValueError, 'expected a real number for RENUM, found "abc"'),
    (dict(RENUM=0), ValueError, "RENUM: the Reynolds number must be above 0"),
    (dict(NPTX=10), kavitron.FileError, "line 106: IMON: the node must lie inside the cavity (2 to NPTX-1)"),
])
def test_a_bad_value_is_refused_and_changes_nothing(values, error, message):
    case = kavitron.Case.example("lid-driven")
    case.set(RENUM=200)
    with pytest.raises(error) as caught:
        case.set(**values)
    assert message in str(caught.value)
    assert case.sets == ["RENUM=200"]


def test_a_case_file_is_read_as_the_command_lines_case(tmp_path):
    toml = ROOT / "examples" / "natural-convection.toml"
    assert "natural-convection" in kavitron.Case.examples()
    case = kavitron.Case.from_file(toml)
    small = dict(NPTX=34, NPTY=34, IMON=17, JMON=17)
    case.set(**small, **{"walls.west.temperature": 1.0})
    write_problem(tmp_path, "")  # the batch run reads the case file, not this
    sets = [word for k, v in small.items() for word in ("--set", f"{k}={v}")]
    status, _, err = batch(tmp_path, "--case", str(toml), *sets, "--summary", "s.json", "--grid", "uniform",
                           "--scheme", "quick")
    assert status == 0, err
    result = case.solve(grid="uniform", scheme="quick")
    assert without_wall_time(result.summary_text) == without_wall_time((tmp_path / "s.json").read_text())
    assert result.summary["quantities"]["Nu_hot"] == pytest.approx(4.52, abs=0.1)


def test_from_toml_reads_a_case_file_whatever_its_name(tmp_path):
    toml = ROOT / "examples" / "natural-convection.toml"
    other = tmp_path / "side-heated.case"
    other.write_text(toml.read_text())
    small = dict(NPTX=18, NPTY=18, IMON=9, JMON=9)
    by_name, by_toml = kavitron.Case.from_file(toml), kavitron.Case.from_toml(other)
    by_name.set(**small)
    by_toml.set(**small)
    assert without_wall_time(by_toml.solve().summary_text) == without_wall_time(by_name.solve().summary_text)
    # A problem file is no case file: the TOML reader names the file it could not read.
    with pytest.raises(kavitron.FileError) as caught:
        kavitron.Case.from_toml(ROOT / "examples" / "lid-driven.inp")
    assert "lid-driven.inp" in str(caught.value)
