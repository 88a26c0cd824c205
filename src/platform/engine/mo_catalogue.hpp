#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/result.hpp"
#include "platform/engine/translator.hpp"

namespace ms::engine {

// A compiled GNU gettext catalogue (a .mo file from msgfmt), read whole into
// memory. Reads both byte orders; ignores plural forms and the header entry.
class MoCatalogue final : public Translator {
 public:
  // What a catalogue may hold: the game has a few dozen texts. Entries of a
  // .mo file are (length, offset) pairs, so a small file whose entries
  // overlap could name gigabytes of text; the texts kept may together be no
  // longer than the file itself, and no more than kMaxTexts of them.
  static constexpr std::size_t kMaxTexts = 4096;

  // Parses the bytes of a .mo file; fails, saying why, on a malformed file.
  [[nodiscard]] static Result<MoCatalogue> parse(std::string_view bytes);
  // Fails on a file it cannot read or parse; the reason names the file.
  [[nodiscard]] static Result<MoCatalogue> load(const std::filesystem::path& file);

  std::string_view translate(std::string_view english) const override;
  // English text -> shown text, every entry with a translation.
  const std::unordered_map<std::string, std::string>& texts() const { return texts_; }

 private:
  std::unordered_map<std::string, std::string> texts_;
};

}  // namespace ms::engine
