#pragma once
// The names of the method choices, as the command line takes them and the summary
// writes them: one table per choice.
#include <array>
#include <cstddef>
#include <string_view>

#include "core/flowstate.hpp"

namespace kav {

template <class E>
struct Named {
  std::string_view name;
  E value;
};

inline constexpr std::array<Named<Convection>, 3> kSchemeNames{
    {{"hybrid", Convection::Hybrid}, {"central", Convection::Central}, {"quick", Convection::Quick}}};
inline constexpr std::array<Named<GridLayout>, 2> kGridNames{
    {{"stretched", GridLayout::Stretched}, {"uniform", GridLayout::Uniform}}};
inline constexpr std::array<Named<Precision>, 2> kPrecisionNames{
    {{"single", Precision::Single}, {"double", Precision::Double}}};

template <class E, std::size_t N>
constexpr std::string_view nameOf(const std::array<Named<E>, N>& names, E value) {
  for (const Named<E>& n : names)
    if (n.value == value) return n.name;
  return {};
}

}  // namespace kav
