"""Published solutions of the cavity benchmarks, from the program's own data file.

Lid-driven square cavity (the lid y = 1 moving in +x at speed 1; lengths in units of the
side, velocities of the lid speed, the stream function negative in the primary vortex;
sources whose lid moves the other way mirrored to this one):

    ghia(re)            U. Ghia, K. N. Ghia, C. T. Shin, J. Comput. Phys. 48 (1982) 387-411
    erturk(re)          E. Erturk, T. C. Corke, C. Gokcol, Int. J. Numer. Methods Fluids 48 (2005)
    botella_peyret(re)  O. Botella, R. Peyret, Computers & Fluids 27 (1998) 421-433
    bruneau_saad(re)    C.-H. Bruneau, M. Saad, Computers & Fluids 35 (2006) 326-348 (vortex only)

each a dict: "re"; "u": {"y", "u"} on x = 0.5 and "v": {"x", "v"} on y = 0.5, numpy
arrays from wall to wall as the tables run; "psi_min", "psi_min_x", "psi_min_y", the
primary vortex (None where the source gives none). The keys are the summary's.

Differentially heated square cavity (hot wall x = 0, cold wall x = 1, Pr = 0.71;
velocities in units of alpha/L):

    de_vahl_davis(ra)   G. de Vahl Davis, Int. J. Numer. Methods Fluids 3 (1983) 249-264
    hortmann(ra)        M. Hortmann, M. Peric, G. Scheuerer, Int. J. Numer. Methods Fluids 11 (1990)
    le_quere(ra)        P. Le Quere, Computers & Fluids 20 (1991) 29-41

each a dict: "ra", "nu_mean", "nu_hot_wall", "nu_max" and "nu_max_y", "nu_min" and
"nu_min_y" (the local Nusselt number on the hot wall), "u_max" and "u_max_y" (on x = 0.5),
"v_max" and "v_max_x" (on y = 0.5), "psi_centre", "psi_max", "psi_max_x", "psi_max_y";
None for what the source does not give.

Values are as printed. A Reynolds or Rayleigh number a source has no values for is a
ValueError that lists the ones it has.
"""
from ._kavitron import _published

ghia = _published.ghia
erturk = _published.erturk
botella_peyret = _published.botella_peyret
bruneau_saad = _published.bruneau_saad
de_vahl_davis = _published.de_vahl_davis
hortmann = _published.hortmann
le_quere = _published.le_quere

__all__ = ["ghia", "erturk", "botella_peyret", "bruneau_saad", "de_vahl_davis", "hortmann", "le_quere"]
