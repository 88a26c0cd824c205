#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace ms::testsupport {

// The whole file as it is on disk; empty when it cannot be read.
std::string readBytes(const std::filesystem::path& path);

// Makes the file hold exactly `bytes`.
void writeBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace ms::testsupport
