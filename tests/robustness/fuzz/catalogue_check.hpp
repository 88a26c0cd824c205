#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/mo_catalogue.hpp"

namespace ms::engine {

// What must hold for any bytes read as a translation catalogue: they are
// read or refused with a reason; what is kept is no more text than the bytes
// themselves (entries may overlap in a file, never in memory) and no more
// than the catalogue's count of texts; and each kept text translates to
// itself. Empty when all holds.
inline std::optional<std::string> catalogueProblem(std::string_view bytes) {
  const Result<MoCatalogue> catalogue = MoCatalogue::parse(bytes);
  if (!catalogue) {
    if (catalogue.error().empty()) return "refused without a reason";
    return std::nullopt;
  }
  const auto& texts = catalogue->texts();
  if (texts.size() > MoCatalogue::kMaxTexts) return "kept more texts than a catalogue may";
  std::size_t kept = 0;
  for (const auto& [english, shown] : texts) {
    kept += english.size() + shown.size();
    if (english.empty() || shown.empty()) return "kept an empty text";
    if (catalogue->translate(english) != shown) return "a kept text does not translate";
  }
  if (kept > bytes.size()) {
    return "kept " + std::to_string(kept) + " bytes of text from " + std::to_string(bytes.size());
  }
  return std::nullopt;
}

}  // namespace ms::engine
