#pragma once
// The names of the method choices, as the command line takes them and the summary
// writes them: one table per choice.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/orlist.hpp"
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

// The choice that name names; none for a name of no choice.
template <class E, std::size_t N>
constexpr std::optional<E> valueNamed(const std::array<Named<E>, N>& names, std::string_view name) {
  for (const Named<E>& n : names)
    if (n.name == name) return n.value;
  return std::nullopt;
}

// "OPTION needs hybrid, central or quick, not VALUE": the refusal of a name of no
// choice, from the command line (OPTION --scheme) or Python (scheme).
template <class E, std::size_t N>
std::string choiceRefusal(std::string_view option, std::string_view value, const std::array<Named<E>, N>& names) {
  std::array<std::string_view, N> words;
  for (std::size_t k = 0; k < N; ++k) words[k] = names[k].name;
  return std::string(option).append(" needs ").append(orList(words)).append(", not ").append(value);
}

}  // namespace kav
