#!/usr/bin/env bash
# Sets up the lid-driven cavity for OpenFOAM's simpleFoam, the side-by-side reference
# of the Re 100 solve: the unit square, 46 x 46 x 1 cells (what 48 x 48 nodes with
# both wall nodes hold), nu = 0.01 with the lid at 1 m/s, Gauss linear, and every
# residual down to 1e-5. Debian's openfoam package, for the measurement only.
#
# usage: [CELLS=N] [NU=nu] bench/simplefoam-cavity.sh DIR [simplec|simple|tutorial]
#   then time: WM_PROJECT_DIR=/usr/share/openfoam simpleFoam -case DIR
# CELLS (default 46) cells each way, NU (default 0.01) the viscosity: CELLS=128 NU=0.001
#   is the Re 1000 case of 130 x 130 nodes.
# simplec (the default): the lid-driven example's own method and relaxation, the
#   consistent (SIMPLEC) variant with U 0.7 and p 1;
# simple: the classic SIMPLE with U 0.7 and p 0.3;
# tutorial: OpenFOAM's own steady tutorials' choice, consistent with 0.9 for all.
set -euo pipefail
dir=${1:?usage: $0 DIR [simplec|simple|tutorial]}
mode=${2:-simplec}
cells=${CELLS:-46}
nu=${NU:-0.01}
case $mode in
  simplec) consistent=yes relax='fields { p 1; } equations { U 0.7; }' ;;
  simple) consistent=no relax='fields { p 0.3; } equations { U 0.7; }' ;;
  tutorial) consistent=yes relax='equations { U 0.9; ".*" 0.9; }' ;;
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac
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
{
  header dictionary controlDict
  cat <<'X'
application simpleFoam;
startFrom startTime;
startTime 0;
stopAt endTime;
endTime 20000;
deltaT 1;
writeControl timeStep;
writeInterval 100000;
purgeWrite 0;
writeFormat ascii;
writePrecision 6;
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
    p { solver GAMG; smoother GaussSeidel; tolerance 1e-7; relTol 0.1; }
    U { solver smoothSolver; smoother symGaussSeidel; tolerance 1e-8; relTol 0.1; }
}
SIMPLE
{
    nNonOrthogonalCorrectors 0;
    consistent $consistent;
    pRefCell 0;
    pRefValue 0;
    residualControl { p 1e-5; U 1e-5; }
}
relaxationFactors { $relax }
X
} >"$dir/system/fvSolution"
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
