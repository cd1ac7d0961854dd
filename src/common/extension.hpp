#pragma once
// Where a file name's extension starts, the one rule of the file-name input and of
// the export base.
#include <string_view>

namespace kav {

// The first "." of the name's last path part, or npos when there is none: the dot
// of a folder ("runs.d/case") is no extension.
inline std::string_view::size_type extensionStart(std::string_view name) {
  const std::string_view::size_type slash = name.rfind('/');
  return name.find('.', slash == std::string_view::npos ? 0 : slash + 1);
}

}  // namespace kav
