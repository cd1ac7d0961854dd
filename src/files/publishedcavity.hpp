#pragma once
// Published solutions of the square lid-driven cavity (lid moving in +x at speed 1,
// side 1), for the tests, the centre-line picture and accuracy studies to read.
//
// [GGS] U. Ghia, K. N. Ghia, C. T. Shin, "High-Re solutions for incompressible flow
//       using the Navier-Stokes equations and a multigrid method", J. Comput. Phys. 48
//       (1982) 387-411. Table I: u along the vertical line through the cavity's centre;
//       Table II: v along the horizontal line; Table III: the primary vortex. 129 x 129
//       grid for these Reynolds numbers. Values as printed, the Re = 400 v at x = 0.9063
//       included, although it breaks the run of its neighbours.
// [BP]  O. Botella, R. Peyret, "Benchmark spectral results on the lid-driven cavity flow",
//       Computers & Fluids 27 (1998) 421-433. Table 9: u on x = 0.5; Table 10: v on
//       y = 0.5, Re = 1000, Chebyshev collocation with N = 160, at Ghia's stations. Their
//       lid moves in -x: the values here are mirrored to this lid (x -> 1 - x, u -> -u).
//       Their primary vortex at N = 160: the stream function 0.1189366 at x = 0.4692,
//       y = 0.5652, here with this lid's sign and mirrored.
#include <array>

namespace kav::published {

struct Point {
  float s;  // y for u(y) on x = 0.5, x for v(x) on y = 0.5
  float value;
};

struct Profile {
  int Re;
  std::array<Point, 17> points;
};

struct Vortex {
  int Re;
  float psi, x, y;
};

// [GGS] Table I.
inline constexpr std::array<Profile, 3> kGhiaU = {{
    {100, {{{1.0000F, 1.00000F}, {0.9766F, 0.84123F}, {0.9688F, 0.78871F}, {0.9609F, 0.73722F},
            {0.9531F, 0.68717F}, {0.8516F, 0.23151F}, {0.7344F, 0.00332F}, {0.6172F, -0.13641F},
            {0.5000F, -0.20581F}, {0.4531F, -0.21090F}, {0.2813F, -0.15662F}, {0.1719F, -0.10150F},
            {0.1016F, -0.06434F}, {0.0703F, -0.04775F}, {0.0625F, -0.04192F}, {0.0547F, -0.03717F},
            {0.0000F, 0.00000F}}}},
    {400, {{{1.0000F, 1.00000F}, {0.9766F, 0.75837F}, {0.9688F, 0.68439F}, {0.9609F, 0.61756F},
            {0.9531F, 0.55892F}, {0.8516F, 0.29093F}, {0.7344F, 0.16256F}, {0.6172F, 0.02135F},
            {0.5000F, -0.11477F}, {0.4531F, -0.17119F}, {0.2813F, -0.32726F}, {0.1719F, -0.24299F},
            {0.1016F, -0.14612F}, {0.0703F, -0.10338F}, {0.0625F, -0.09266F}, {0.0547F, -0.08186F},
            {0.0000F, 0.00000F}}}},
    {1000, {{{1.0000F, 1.00000F}, {0.9766F, 0.65928F}, {0.9688F, 0.57492F}, {0.9609F, 0.51117F},
             {0.9531F, 0.46604F}, {0.8516F, 0.33304F}, {0.7344F, 0.18719F}, {0.6172F, 0.05702F},
             {0.5000F, -0.06080F}, {0.4531F, -0.10648F}, {0.2813F, -0.27805F}, {0.1719F, -0.38289F},
             {0.1016F, -0.29730F}, {0.0703F, -0.22220F}, {0.0625F, -0.20196F}, {0.0547F, -0.18109F},
             {0.0000F, 0.00000F}}}},
}};

// [GGS] Table II.
inline constexpr std::array<Profile, 3> kGhiaV = {{
    {100, {{{1.0000F, 0.00000F}, {0.9688F, -0.05906F}, {0.9609F, -0.07391F}, {0.9531F, -0.08864F},
            {0.9453F, -0.10313F}, {0.9063F, -0.16914F}, {0.8594F, -0.22445F}, {0.8047F, -0.24533F},
            {0.5000F, 0.05454F}, {0.2344F, 0.17527F}, {0.2266F, 0.17507F}, {0.1563F, 0.16077F},
            {0.0938F, 0.12317F}, {0.0781F, 0.10890F}, {0.0703F, 0.10091F}, {0.0625F, 0.09233F},
            {0.0000F, 0.00000F}}}},
    {400, {{{1.0000F, 0.00000F}, {0.9688F, -0.12146F}, {0.9609F, -0.15663F}, {0.9531F, -0.19254F},
            {0.9453F, -0.22847F}, {0.9063F, -0.23827F}, {0.8594F, -0.44993F}, {0.8047F, -0.38598F},
            {0.5000F, 0.05186F}, {0.2344F, 0.30174F}, {0.2266F, 0.30203F}, {0.1563F, 0.28124F},
            {0.0938F, 0.22965F}, {0.0781F, 0.20920F}, {0.0703F, 0.19713F}, {0.0625F, 0.18360F},
            {0.0000F, 0.00000F}}}},
    {1000, {{{1.0000F, 0.00000F}, {0.9688F, -0.21388F}, {0.9609F, -0.27669F}, {0.9531F, -0.33714F},
             {0.9453F, -0.39188F}, {0.9063F, -0.51550F}, {0.8594F, -0.42665F}, {0.8047F, -0.31966F},
             {0.5000F, 0.02526F}, {0.2344F, 0.32235F}, {0.2266F, 0.33075F}, {0.1563F, 0.37095F},
             {0.0938F, 0.32627F}, {0.0781F, 0.30353F}, {0.0703F, 0.29012F}, {0.0625F, 0.27485F},
             {0.0000F, 0.00000F}}}},
}};

// [GGS] Table III: the stream function at the primary vortex's centre and where it is.
inline constexpr std::array<Vortex, 3> kGhiaPrimaryVortex = {{
    {100, -0.103423F, 0.6172F, 0.7344F},
    {400, -0.113909F, 0.5547F, 0.6055F},
    {1000, -0.117929F, 0.5313F, 0.5625F},
}};

// [BP] the primary vortex, mirrored to this lid.
inline constexpr Vortex kBotellaPrimaryVortex = {1000, -0.1189366F, 0.5308F, 0.5652F};

// [BP] Table 9, mirrored to this lid.
inline constexpr Profile kBotellaU = {
    1000, {{{1.0000F, 1.0000000F}, {0.9766F, 0.6644227F}, {0.9688F, 0.5808359F}, {0.9609F, 0.5169277F},
            {0.9531F, 0.4723329F}, {0.8516F, 0.3372212F}, {0.7344F, 0.1886747F}, {0.6172F, 0.0570178F},
            {0.5000F, -0.0620561F}, {0.4531F, -0.1081999F}, {0.2813F, -0.2803696F}, {0.1719F, -0.3885691F},
            {0.1016F, -0.3004561F}, {0.0703F, -0.2228955F}, {0.0625F, -0.2023300F}, {0.0547F, -0.1812881F},
            {0.0000F, 0.0000000F}}}};

// [BP] Table 10, mirrored to this lid.
inline constexpr Profile kBotellaV = {
    1000, {{{1.0000F, 0.0000000F}, {0.9688F, -0.2279225F}, {0.9609F, -0.2936869F}, {0.9531F, -0.3553213F},
            {0.9453F, -0.4103754F}, {0.9063F, -0.5264392F}, {0.8594F, -0.4264545F}, {0.8047F, -0.3202137F},
            {0.5000F, 0.0257995F}, {0.2344F, 0.3253592F}, {0.2266F, 0.3339924F}, {0.1563F, 0.3769189F},
            {0.0938F, 0.3330442F}, {0.0781F, 0.3099097F}, {0.0703F, 0.2962703F}, {0.0625F, 0.2807056F},
            {0.0000F, 0.0000000F}}}};

// The table of Reynolds number Re, or nullptr when none was published for it.
template <class T, std::size_t N>
constexpr const T* atReynolds(const std::array<T, N>& tables, float Re) {
  for (const T& t : tables)
    if (static_cast<float>(t.Re) == Re) return &t;
  return nullptr;
}

}  // namespace kav::published
