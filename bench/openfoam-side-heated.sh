#!/usr/bin/env bash
# Sets up de Vahl Davis's side-heated square cavity for OpenFOAM's
# buoyantBoussinesqSimpleFoam, the side-by-side reference of examples/natural-convection.toml:
# the unit square, N x N x 1 cells (130 x 130 nodes hold 128 x 128), the hot west wall at
# 1, the cold east wall at 0, the others insulated, in the scales of the benchmark
# (alpha = 1, nu = Pr = 0.71, beta = 1, g = Ra nu alpha, so that velocities are in
# alpha/L), second order (Gauss linear), and every residual down to 1e-5. Debian's
# openfoam package, for the measurement only.
#
# usage: [CELLS=N] [RA=Ra] [RELAX=p_rgh,U,T] bench/openfoam-side-heated.sh DIR
#   then time: WM_PROJECT_DIR=/usr/share/openfoam buoyantBoussinesqSimpleFoam -case DIR
#   (or in parallel: NPROCS=n when setting up, then decomposePar -case DIR,
#   mpirun -np n buoyantBoussinesqSimpleFoam -parallel -case DIR, reconstructPar -latestTime -case DIR)
#   and: bench/openfoam-side-heated.sh --results DIR   (the mean Nusselt number of the
#   hot and cold walls as the cells next to them give it, u_max on x = 0.5 and v_max on
#   y = 0.5, from the last time written)
# CELLS (default 128), RA (default 1e5), RELAX the relaxation of p_rgh, U and T (default
# 0.7,0.5,0.7).
set -euo pipefail
if [ "${1:-}" = --results ]; then
  dir=${2:?usage: $0 --results DIR}
  last=$(ls -d "$dir"/[0-9]* | sed 's|.*/||' | sort -g | tail -1)
  exec python3 - "$dir/$last" <<'PY'
import re, sys
def field(path):
    text = open(path).read()
    body = text[text.index("internalField"):]
    n = int(re.search(r"nonuniform List<\w+>\s*(\d+)", body).group(1))
    start = body.index("(", body.index(str(n))) + 1
    items = re.findall(r"\(([^()]*)\)|([-+0-9.eE]+)", body[start:])
    return [tuple(float(x) for x in a.split()) if a else float(b) for a, b in items[:n]]
T = field(sys.argv[1] + "/T")
U = field(sys.argv[1] + "/U")
N = int(round(len(T) ** 0.5))
h = 1.0 / N
hot = sum((1.0 - T[j * N]) / (0.5 * h) for j in range(N)) / N
cold = sum((T[j * N + N - 1] - 0.0) / (0.5 * h) for j in range(N)) / N
umax = max((U[j * N + N // 2 - 1][0] + U[j * N + N // 2][0]) / 2 for j in range(N))
vmax = max((U[(N // 2 - 1) * N + i][1] + U[(N // 2) * N + i][1]) / 2 for i in range(N))
print(f"cells {N} x {N}: Nu_hot {hot:.5f} Nu_cold {cold:.5f} u_max {umax:.4f} v_max {vmax:.4f}")
PY
fi
dir=${1:?usage: $0 DIR}
cells=${CELLS:-128}
ra=${RA:-1e5}
IFS=, read -r rp ru rt <<<"${RELAX:-0.7,0.5,0.7}"
g=$(python3 -c "print(float('$ra') * 0.71)")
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
    hot { type wall; faces ((0 4 7 3)); }
    cold { type wall; faces ((2 6 5 1)); }
    insulated { type wall; faces ((3 7 6 2) (1 5 4 0)); }
    frontAndBack { type empty; faces ((0 3 2 1) (4 5 6 7)); }
);
mergePatchPairs ();
X
} >"$dir/system/blockMeshDict"
{
  header dictionary controlDict
  cat <<'X'
application buoyantBoussinesqSimpleFoam;
startFrom startTime;
startTime 0;
stopAt endTime;
endTime 50000;
deltaT 1;
writeControl timeStep;
writeInterval 100000;
purgeWrite 0;
writeFormat ascii;
writePrecision 8;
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
    div(phi,T) bounded Gauss linear;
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
    p_rgh { solver GAMG; smoother GaussSeidel; tolerance 1e-8; relTol 0.01; }
    U { solver smoothSolver; smoother symGaussSeidel; tolerance 1e-8; relTol 0.1; }
    T { solver GAMG; smoother GaussSeidel; tolerance 1e-8; relTol 0.1; }
}
SIMPLE
{
    momentumPredictor yes;
    nNonOrthogonalCorrectors 0;
    pRefCell 0;
    pRefValue 0;
    residualControl { p_rgh 1e-5; U 1e-5; T 1e-5; }
}
relaxationFactors { fields { p_rgh $rp; } equations { U $ru; T $rt; } }
X
} >"$dir/system/fvSolution"
{
  header dictionary transportProperties
  printf 'transportModel Newtonian;\nnu 0.71;\nbeta 1;\nTRef 0.5;\nPr 0.71;\nPrt 0.85;\n'
} >"$dir/constant/transportProperties"
{
  header dictionary turbulenceProperties
  printf 'simulationType laminar;\n'
} >"$dir/constant/turbulenceProperties"
{
  header uniformDimensionedVectorField g
  printf 'dimensions [0 1 -2 0 0 0 0];\nvalue (0 -%s 0);\n' "$g"
} >"$dir/constant/g"
walls() {  # the three wall patches with the same condition, then the empty ones
  printf 'boundaryField\n{\n    hot { %s }\n    cold { %s }\n    insulated { %s }\n    frontAndBack { type empty; }\n}\n' "$1" "${2:-$1}" "${3:-$1}"
}
{
  header volVectorField U
  printf 'dimensions [0 1 -1 0 0 0 0];\ninternalField uniform (0 0 0);\n'
  walls 'type noSlip;'
} >"$dir/0/U"
{
  header volScalarField T
  printf 'dimensions [0 0 0 1 0 0 0];\ninternalField uniform 0.5;\n'
  walls 'type fixedValue; value uniform 1;' 'type fixedValue; value uniform 0;' 'type zeroGradient;'
} >"$dir/0/T"
{
  header volScalarField p_rgh
  printf 'dimensions [0 2 -2 0 0 0 0];\ninternalField uniform 0;\n'
  walls 'type fixedFluxPressure; value uniform 0;'
} >"$dir/0/p_rgh"
{
  header volScalarField p
  printf 'dimensions [0 2 -2 0 0 0 0];\ninternalField uniform 0;\n'
  walls 'type calculated; value uniform 0;'
} >"$dir/0/p"
{
  header volScalarField alphat
  printf 'dimensions [0 2 -1 0 0 0 0];\ninternalField uniform 0;\n'
  walls 'type calculated; value uniform 0;'
} >"$dir/0/alphat"
if [ -n "${NPROCS:-}" ]; then
  # Blocks as square as the count allows (Debian's package has no scotch): 8 is 4 x 2.
  nx=$NPROCS ny=1
  while [ $((nx % 2)) -eq 0 ] && [ "$nx" -gt $((2 * ny)) ]; do nx=$((nx / 2)) ny=$((ny * 2)); done
  {
    header dictionary decomposeParDict
    printf 'numberOfSubdomains %s;\nmethod simple;\ncoeffs { n (%s %s 1); }\n' "$NPROCS" "$nx" "$ny"
  } >"$dir/system/decomposeParDict"
fi
blockMesh -case "$dir" >"$dir/blockMesh.log"
