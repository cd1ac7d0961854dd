#!/usr/bin/env bash
# Sets up the lid-driven cavity for OpenFOAM's simpleFoam, the side-by-side reference:
# the unit square of CELLS x CELLS x 1 cells (what CELLS + 2 nodes each way with both wall
# nodes hold), nu = NU with the lid at 1 m/s, Gauss linear, from rest, stopping when
# every initial residual is below TOL. Debian's openfoam package, for the measurement
# only (bench/side-by-side.sh says what a parallel run needs besides).
#
# usage: [VAR=VALUE]... bench/simplefoam-cavity.sh DIR
#   then: WM_PROJECT_DIR=/usr/share/openfoam simpleFoam -case DIR
#   or, NP > 1: decomposePar -case DIR; mpirun -np NP simpleFoam -parallel -case DIR
# CELLS    cells each way (default 128)
# NU       the viscosity (default 0.001: Re 1000)
# TOL      residualControl of p and U (default 1e-5)
# MAXITER  the iteration limit (default 20000)
# URF_U    U's relaxation factor (default 0.98); p is not relaxed (1)
# P_SOLVER p's linear solver, an fvSolution dictionary's body (default: GAMG, the
#          settings bench/side-by-side.sh found fastest, to TOL / 100)
# U_SOLVER U's linear solver (default: PBiCGStab with DILU, to TOL / 1000); a linear
#          solver stops at once where its equation's residual starts below its
#          tolerance, so the tolerances follow TOL
# NP       processes: a decomposeParDict of NP subdomains, simple decomposition into
#          a x b rectangles as square as NP allows (default 1: none)
# The method is the consistent SIMPLE (SIMPLEC), which needs no pressure relaxation.
set -euo pipefail
dir=${1:?usage: $0 DIR}
cells=${CELLS:-128}
nu=${NU:-0.001}
tol=${TOL:-1e-5}
maxiter=${MAXITER:-20000}
urf_u=${URF_U:-0.98}
p_tol=$(awk -v t="$tol" 'BEGIN { printf "%g", t / 100 }')
u_tol=$(awk -v t="$tol" 'BEGIN { printf "%g", t / 1000 }')
p_solver=${P_SOLVER:-solver GAMG; smoother GaussSeidel; nCellsInCoarsestLevel 10; tolerance $p_tol; relTol 0.1;}
u_solver=${U_SOLVER:-solver PBiCGStab; preconditioner DILU; tolerance $u_tol; relTol 0.1;}
np=${NP:-1}
export WM_PROJECT_DIR=${WM_PROJECT_DIR:-/usr/share/openfoam}
mkdir -p "$dir/system" "$dir/constant" "$dir/0"
header() {
  printf 'FoamFile\n{\n    version 2.0;\n    format ascii;\n    class %s;\n    object %s;\n}\n' "$1" "$2"
}
{
  header dictionary blockMeshDict
  cat <<X
scale 1;
vertices ((0 0 0) (1 0 0) (1 1 0) (0 1 0) (0 0 0.1) (1 0 0.1) (1 1 0.1) (0 1 0.1));
blocks (hex (0 1 2 3 4 5 6 7) ($cells $cells 1) simpleGrading (1 1 1));
edges ();
boundary
(
    movingWall { type wall; faces ((3 7 6 2)); }
    fixedWalls { type wall; faces ((0 4 7 3) (2 6 5 1) (1 5 4 0)); }
    frontAndBack { type empty; faces ((0 3 2 1) (4 5 6 7)); }
);
mergePatchPairs ();
X
} >"$dir/system/blockMeshDict"
# Binary output: the final fields of a fine grid are written in a fraction of the time
# ASCII takes; bench/cavity_accuracy.py reads both.
{
  header dictionary controlDict
  cat <<X
application simpleFoam;
startFrom startTime;
startTime 0;
stopAt endTime;
endTime $maxiter;
deltaT 1;
writeControl timeStep;
writeInterval $maxiter;
purgeWrite 0;
writeFormat binary;
writePrecision 12;
writeCompression off;
timeFormat general;
timePrecision 6;
runTimeModifiable false;
X
} >"$dir/system/controlDict"
{
  header dictionary fvSchemes
  cat <<'X'
ddtSchemes { default steadyState; }
gradSchemes { default Gauss linear; }
divSchemes
{
    default none;
    div(phi,U) bounded Gauss linear;
    div((nuEff*dev2(T(grad(U))))) Gauss linear;
}
laplacianSchemes { default Gauss linear corrected; }
interpolationSchemes { default linear; }
snGradSchemes { default corrected; }
X
} >"$dir/system/fvSchemes"
{
  header dictionary fvSolution
  cat <<X
solvers
{
    p { $p_solver }
    U { $u_solver }
}
SIMPLE
{
    nNonOrthogonalCorrectors 0;
    consistent yes;
    pRefCell 0;
    pRefValue 0;
    residualControl { p $tol; U $tol; }
}
relaxationFactors { fields { p 1; } equations { U $urf_u; } }
X
} >"$dir/system/fvSolution"
# The most nearly square a x b = NP, a the larger, along x.
b=1
for ((k = 1; k * k <= np; ++k)); do ((np % k == 0)) && b=$k; done
{
  header dictionary decomposeParDict
  cat <<X
numberOfSubdomains $np;
method simple;
coeffs { n ($((np / b)) $b 1); }
X
} >"$dir/system/decomposeParDict"
{
  header dictionary transportProperties
  printf 'transportModel Newtonian;\nnu %s;\n' "$nu"
} >"$dir/constant/transportProperties"
{
  header dictionary turbulenceProperties
  printf 'simulationType laminar;\n'
} >"$dir/constant/turbulenceProperties"
{
  header volVectorField U
  cat <<'X'
dimensions [0 1 -1 0 0 0 0];
internalField uniform (0 0 0);
boundaryField
{
    movingWall { type fixedValue; value uniform (1 0 0); }
    fixedWalls { type noSlip; }
    frontAndBack { type empty; }
}
X
} >"$dir/0/U"
{
  header volScalarField p
  cat <<'X'
dimensions [0 2 -2 0 0 0 0];
internalField uniform 0;
boundaryField
{
    movingWall { type zeroGradient; }
    fixedWalls { type zeroGradient; }
    frontAndBack { type empty; }
}
X
} >"$dir/0/p"
blockMesh -case "$dir" >"$dir/blockMesh.log"
if ((np > 1)); then decomposePar -case "$dir" >"$dir/decomposePar.log"; fi
