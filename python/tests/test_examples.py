"""The examples of examples/python run on small grids: the Re sweep's script and the
grid-convergence notebook (through nbclient, as Jupyter would run it)."""
import subprocess
import sys

import pytest

import kavitron
from conftest import ROOT

EXAMPLES = ROOT / "examples" / "python"

needs_settings = pytest.mark.skipif(not hasattr(kavitron.Case, "set"),
                                    reason="the examples change the case by name (Case.set)")


def png_size(path):
    head = path.read_bytes()[:24]
    assert head[:8] == b"\x89PNG\r\n\x1a\n"
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


@needs_settings
def test_the_re_sweep_prints_its_table_and_plots_it(tmp_path):
    out = subprocess.run([sys.executable, str(EXAMPLES / "re_sweep.py"), "--nodes", "18", "--re", "100", "400",
                          "--out", "p.png"], cwd=tmp_path, capture_output=True, text=True, timeout=300)
    assert out.returncode == 0, out.stderr
    rows = out.stdout.splitlines()
    assert [row.split()[0] for row in rows[1:3]] == ["100", "400"]
    assert all("Converged after" in row for row in rows[1:3]), out.stdout
    # Ghia et al. give Re 100 and 400: their values stand beside the sweep's.
    assert [row.split()[2] for row in rows[1:3]] == [f"{kavitron.published.ghia(re)['psi_min']:.6f}"
                                                     for re in (100, 400)]
    assert png_size(tmp_path / "p.png") == (720, 480)


@needs_settings
def test_the_grid_convergence_notebook_runs(tmp_path):
    import nbclient
    import nbformat

    nb = nbformat.read(EXAMPLES / "grid_convergence.ipynb", as_version=4)
    parameters = next(c for c in nb.cells if "parameters" in c.metadata.get("tags", []))
    parameters.source = "cells = [8, 16, 32]\nre = 100"
    # The kernel is a child of this process: it imports the same module.
    nbclient.NotebookClient(nb, timeout=300, kernel_name="python3",
                            resources={"metadata": {"path": str(tmp_path)}}).execute()
    printed = "".join(o.get("text", "") for c in nb.cells if c.cell_type == "code" for o in c.outputs)
    assert "observed order" in printed and "extrapolated psi_min" in printed, printed
    assert png_size(tmp_path / "grid_convergence.png") == (720, 480)
