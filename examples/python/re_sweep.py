#!/usr/bin/python3
"""A Reynolds-number sweep of the lid-driven cavity: the primary vortex's stream
function psi_min against Re, beside Ghia, Ghia & Shin's, plotted with matplotlib.

    examples/python/re_sweep.py [--nodes N] [--re RE...] [--out FILE.png]

The solves run in threads of their own (the module releases the GIL while it solves).
"""
import argparse
from concurrent.futures import ThreadPoolExecutor

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

import kavitron  # noqa: E402
from kavitron import published  # noqa: E402


def solve(re, nodes):
    """The lid-driven example at Re on nodes x nodes, by multigrid (the cell count even)."""
    case = kavitron.Case.example("lid-driven")
    mid = nodes // 2
    case.set(RENUM=re, NPTX=nodes, NPTY=nodes, IMON=mid, JMON=mid, MAXIT=20000)
    return case.solve(max_nodes=nodes, scheme="quick", grid="uniform", multigrid=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--nodes", type=int, default=130, help="nodes each way, both walls' included (default 130)")
    ap.add_argument("--re", type=float, nargs="+", default=[100, 400, 1000, 3200], help="the Reynolds numbers")
    ap.add_argument("--out", default="psi_min.png", help="the picture (default psi_min.png)")
    args = ap.parse_args()

    with ThreadPoolExecutor() as pool:
        results = list(pool.map(lambda re: solve(re, args.nodes), args.re))

    print(f"{'Re':>8} {'psi_min':>10} {'Ghia et al.':>12}  outcome")
    psi, ghia_re, ghia_psi = [], [], []
    for re, r in zip(args.re, results):
        value = r.summary["quantities"]["psi_min"]
        psi.append(value)
        try:
            g = published.ghia(re)["psi_min"]
            ghia_re.append(re)
            ghia_psi.append(g)
        except ValueError:
            g = None
        shown = f"{g:12.6f}" if g is not None else f"{'':12}"
        print(f"{re:8g} {value:10.6f} {shown}  {r.outcome.line}")

    fig, ax = plt.subplots(figsize=(6, 4))
    ax.plot(args.re, psi, "o-", label=f"kavitron, {args.nodes} x {args.nodes} nodes")
    ax.plot(ghia_re, ghia_psi, "s", mfc="none", label="Ghia, Ghia & Shin 1982")
    ax.set_xscale("log")
    ax.set_xlabel("Re")
    ax.set_ylabel(r"$\psi_{min}$")
    ax.set_title("The primary vortex of the lid-driven cavity")
    ax.legend()
    fig.tight_layout()
    fig.savefig(args.out, dpi=120)
    print(f"wrote {args.out}")


if __name__ == "__main__":
    main()
