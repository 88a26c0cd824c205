// libFuzzer target for the translation catalogue reader (.ci/fuzz.sh builds
// it with clang, ASan and UBSan, and a cap on every allocation): any bytes
// are read or refused, and never turn into more text than they hold.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "catalogue_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto problem = ms::engine::catalogueProblem(bytes)) {
    std::fprintf(stderr, "catalogue reader: %s\n", problem->c_str());
    std::abort();
  }
  return 0;
}
