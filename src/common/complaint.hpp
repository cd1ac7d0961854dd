#pragma once
// The program's one-line messages on standard error: "kavitron: WHAT", the form a
// script (and a sweep reading its cases' errors) can count on.
#include <string_view>

#include "common/error.hpp"

namespace kav {

inline constexpr std::string_view kComplaintPrefix = "kavitron: ";

// Writes "kavitron: WHAT" and a line end to standard error, standard output flushed
// first so that the two keep their order in a shared log.
void complain(std::string_view what);

// Each file of a failure, each on its line.
void complainEach(const FileError& e);

}  // namespace kav
