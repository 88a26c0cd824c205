// libFuzzer target for the settings file parser (.ci/fuzz.sh builds it with
// clang, ASan and UBSan): any bytes are read or refused with a warning.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "settings_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto problem = ms::settings::settingsTextProblem(text)) {
    std::fprintf(stderr, "settings parser: %s\n", problem->c_str());
    std::abort();
  }
  return 0;
}
