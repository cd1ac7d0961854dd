"""The published solutions from the program's one data file: the profiles as numpy
arrays from wall to wall, the values as printed, None for what a source does not give,
and a number a source has no values for refused with the ones it has."""
import numpy as np
import pytest

from kavitron import published


@pytest.mark.parametrize("source, re", [(published.ghia, 1000), (published.erturk, 2500),
                                        (published.botella_peyret, 1000)])
def test_lid_driven_profiles_run_wall_to_wall(source, re):
    d = source(re)
    assert d["re"] == re
    for line, station, value in (("u", "y", "u"), ("v", "x", "v")):
        s, v = d[line][station], d[line][value]
        assert isinstance(s, np.ndarray) and s.shape == v.shape and len(s) > 10
        assert {s[0], s[-1]} == {0.0, 1.0}
        # The lid's speed at the lid, rest at the walls.
        walls = dict(zip(s[[0, -1]], v[[0, -1]]))
        assert walls == ({0.0: 0.0, 1.0: 1.0} if line == "u" else {0.0: 0.0, 1.0: 0.0})


def test_values_are_as_printed_and_missing_ones_none():
    g = published.ghia(1000)
    # The shortest decimal of the stored float: what the paper printed.
    assert repr(g["psi_min"]) == "-0.117929" and repr(g["u"]["u"][1]) == "0.65928"
    assert published.erturk(1000)["psi_min_x"] is None
    assert published.erturk(2500)["psi_min"] is None
    h = published.hortmann(1e5)
    assert h["nu_mean"] == 4.52164 and h["nu_hot_wall"] is None and h["v_max_x"] == 0.06602
    assert published.de_vahl_davis(1e6)["psi_max"] == 16.75
    assert published.bruneau_saad(5000)["psi_min_x"] == 0.5147


@pytest.mark.parametrize("call, words", [
    (lambda: published.ghia(999), "ghia needs re one of 100, 400, 1000, 3200, 5000, 7500 or 10000, not 999"),
    (lambda: published.le_quere(1e5), "le_quere needs ra one of 1000000, not 100000"),
    (lambda: published.bruneau_saad(100.5), "bruneau_saad needs re one of 1000 or 5000, not 100.5"),
])
def test_a_number_a_source_has_not_is_refused_with_the_ones_it_has(call, words):
    with pytest.raises(ValueError) as e:
        call()
    assert str(e.value) == words
