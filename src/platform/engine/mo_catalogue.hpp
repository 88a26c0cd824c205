#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/translator.hpp"

namespace ms::engine {

// A compiled GNU gettext catalogue (a .mo file from msgfmt), read whole into
// memory. Reads both byte orders; ignores plural forms and the header entry.
class MoCatalogue final : public Translator {
 public:
  // Parses the bytes of a .mo file; on a malformed file returns nothing and
  // says why in `error`.
  static std::optional<MoCatalogue> parse(std::string_view bytes, std::string& error);
  static std::optional<MoCatalogue> load(const std::filesystem::path& file, std::string& error);

  std::string_view translate(std::string_view english) const override;
  // English text -> shown text, every entry with a translation.
  const std::unordered_map<std::string, std::string>& texts() const { return texts_; }

 private:
  std::unordered_map<std::string, std::string> texts_;
};

}  // namespace ms::engine
