#!/usr/bin/python3
"""The accuracy of a lid-driven cavity solution against the published ones, for the
side-by-side benchmark: KAVITRON's run (its --summary and --csv centreline) or
simpleFoam's case (its final fields read as written).

usage: cavity_accuracy.py kavitron DIR   DIR holds summary.json and centreline.csv
       cavity_accuracy.py openfoam DIR   DIR is a simpleFoam case, its latest time read
       cavity_accuracy.py diff KIND DIR KIND DIR
The first two print "du dv psi_min psi_error_%": the largest deviation of u on x = 0.5
and of v on y = 0.5 at the stations of the published tables (Botella & Peyret at
Re 1000, Erturk, Corke & Gokcol elsewhere), each solution interpolated linearly between
its own points, and the primary vortex's stream function with its deviation from the
published one (Botella & Peyret at Re 1000, Ghia, Ghia & Shin elsewhere). diff prints
"du dv dpsi": the largest differences of two solutions' centre lines (the first's
points, the second interpolated to them) and of their psi_min. The published values
are read from src/files/published.hpp, the program's own data file.

simpleFoam's u on x = 0.5 is the mean of the two cells beside the line (linear
interpolation between cell centres), with the wall values at the ends; its stream
function is integrated from the bottom wall up through its own face fluxes, at the
cells' corners.
"""
import json
import pathlib
import re
import sys

import numpy as np

PUBLISHED = pathlib.Path(__file__).resolve().parent.parent / "src/files/published.hpp"


def published_table(text, name):
    """A Table<N, M> of published.hpp: {Re: (stations, values)}."""
    body = re.search(r"Table<\d+, \d+> " + name + r" = \{(.*?)\}\}\};", text, re.S).group(1)
    body = re.sub(r"//[^\n]*", "", body)
    res = [int(r) for r in re.search(r"\{([\d, ]+)\}", body).group(1).split(",")]
    rows = re.findall(r"\{([-\d.]+)F, \{([^}]*)\}\}", body)
    s = np.array([float(r[0]) for r in rows])
    v = np.array([[float(x.strip().rstrip("F")) for x in r[1].split(",")] for r in rows])
    return {Re: (s, v[:, k]) for k, Re in enumerate(res)}


def published_vortex(text, name):
    """An array of Vortex: {Re: psi}."""
    body = re.search(r"Vortex, \d+> " + name + r" = \{\{(.*?)\}\};", text, re.S).group(1)
    return {int(m[0]): float(m[1]) for m in re.findall(r"\{(\d+), ([-\d.]+)F", body)}


def reference(Re):
    text = PUBLISHED.read_text()
    u_name, v_name, psi_name = (("kBotellaPeyretUTable", "kBotellaPeyretVTable", "kBotellaPeyretVortex")
                                if Re == 1000 else ("kErturkUTable", "kErturkVTable", "kGhiaVortex"))
    return (published_table(text, u_name)[Re], published_table(text, v_name)[Re],
            published_vortex(text, psi_name)[Re])


def kavitron(folder):
    folder = pathlib.Path(folder)
    summary = json.loads((folder / "summary.json").read_text())
    rows = np.genfromtxt(folder / "centreline.csv", delimiter=",", names=True, dtype=None, encoding=None)
    u = rows[rows["profile"] == "u"]
    v = rows[rows["profile"] == "v"]
    return {"Re": round(summary["case"]["renum"]), "u": (u["y"], u["value"]), "v": (v["x"], v["value"]),
            "psi_min": summary["quantities"]["psi_min"]}


def foam_list(path, dtype, width):
    """The first list of an OpenFOAM file (internalField's or a polyMesh list), binary or ASCII."""
    raw = path.read_bytes()
    head = re.search(rb"\n(\d+)\s*\n?\(", raw)
    n, start = int(head.group(1)), head.end()
    if re.search(rb"format\s+binary", raw[:start]):
        return np.frombuffer(raw, dtype=dtype, count=n * width, offset=start).reshape(n, width).squeeze()
    text = raw[start:raw.index(b"\n)", start)].decode().replace("(", " ").replace(")", " ")
    return np.array(text.split(), dtype=dtype).reshape(n, width).squeeze()


def openfoam(case):
    case = pathlib.Path(case)
    latest = max((d for d in case.iterdir() if re.fullmatch(r"[\d.e+-]+", d.name) and d.name != "0"),
                 key=lambda d: float(d.name))
    nu = float(re.search(r"\bnu\s+([^;]+);", (case / "constant/transportProperties").read_text()).group(1))
    U = foam_list(latest / "U", np.float64, 3)
    phi = foam_list(latest / "phi", np.float64, 1)
    mesh = case / "constant/polyMesh"
    owner = foam_list(mesh / "owner", np.int32, 1)[:len(phi)]
    neighbour = foam_list(mesh / "neighbour", np.int32, 1)
    n = round(np.sqrt(len(U)))
    h, dz = 1.0 / n, 0.1
    ux = U[:, 0].reshape(n, n)  # [j, i]: blockMesh numbers the cells x first
    uy = U[:, 1].reshape(n, n)
    mid = np.concatenate(([0.0], (np.arange(n) + 0.5) * h, [1.0]))
    u = np.concatenate(([0.0], 0.5 * (ux[:, n // 2 - 1] + ux[:, n // 2]), [1.0]))
    v = np.concatenate(([0.0], 0.5 * (uy[n // 2 - 1, :] + uy[n // 2, :]), [0.0]))
    # Through the faces between cells i-1 and i of row j: psi rises by the flux per depth.
    across = neighbour == owner + 1
    flux = np.zeros((n, n + 1))
    flux[owner[across] // n, owner[across] % n + 1] = phi[across] / dz
    psi = np.vstack((np.zeros(n + 1), np.cumsum(flux, axis=0)))
    return {"Re": round(1.0 / nu), "u": (mid, u), "v": (mid, v), "psi_min": float(psi.min())}


def at(points, s):
    """The profile (positions, values) interpolated linearly at s."""
    return np.interp(s, points[0], points[1])


def inner(profile):
    s, value = profile
    keep = (s > 0) & (s < 1)
    return s[keep], value[keep]


def accuracy(sol):
    (us, uv), (vs, vv), psi = reference(sol["Re"])
    du = np.abs(at(sol["u"], inner((us, uv))[0]) - inner((us, uv))[1]).max()
    dv = np.abs(at(sol["v"], inner((vs, vv))[0]) - inner((vs, vv))[1]).max()
    return f"{du:.5f} {dv:.5f} {sol['psi_min']:.6f} {100 * abs(sol['psi_min'] / psi - 1):.2f}"


def difference(a, b):
    du = np.abs(at(b["u"], a["u"][0]) - a["u"][1]).max()
    dv = np.abs(at(b["v"], a["v"][0]) - a["v"][1]).max()
    return f"{du:.2e} {dv:.2e} {abs(a['psi_min'] - b['psi_min']):.2e}"


READERS = {"kavitron": kavitron, "openfoam": openfoam}


def main(argv):
    if len(argv) == 3 and argv[1] in READERS:
        print(accuracy(READERS[argv[1]](argv[2])))
    elif len(argv) == 6 and argv[1] == "diff" and argv[2] in READERS and argv[4] in READERS:
        print(difference(READERS[argv[2]](argv[3]), READERS[argv[4]](argv[5])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
