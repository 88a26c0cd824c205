#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ms::settings {

// Text for a message line: control characters (a newline or an escape
// sequence in a folder name) shown as \n, \t, \r or \xNN, so a path cannot
// break or colour the line. Other bytes stay as they are, so escaping twice
// changes nothing.
std::string printable(std::string_view text);
std::string printablePath(const std::filesystem::path& path);

}  // namespace ms::settings
