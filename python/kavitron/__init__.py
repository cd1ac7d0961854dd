"""KAVITRON from Python: cases, solves and their results.

    import kavitron
    result = kavitron.Case.example("lid-driven").solve()
    print(result.outcome.line, result.summary["quantities"]["psi_min"])

Case          a problem: Case.from_file("PROB.INP"), Case.from_toml("case.toml"), Case.example("lid-driven")
Case.solve    solves it in a run of its own (the GIL released) and returns a Result
Result        the outcome, the summary, the fields as numpy arrays, the residual history,
              and the program's writers (write_vtk, write_csv, plot, export, write_summary);
              continue_solve() solves the run once more
Progress      what a solve's callback is handed each iteration
FileError     a file that cannot be read or written, or whose content is not sound
published     the published solutions of the benchmarks (Ghia et al., de Vahl Davis, ...)
"""
from ._kavitron import Case, FileError, Outcome, Progress, Result, __version__
from . import published

__all__ = ["Case", "FileError", "Outcome", "Progress", "Result", "published", "__version__"]
