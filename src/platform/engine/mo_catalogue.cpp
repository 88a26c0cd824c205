/*
 * Reads a compiled gettext catalogue into lookup tables and answers translations from them. load()
 * reads the file up to a size limit and gives the bytes to parse(), which settles the byte order,
 * checks the header and walks two parallel tables, English and translated. The entry with empty
 * English text carries the metadata, from which readHeader() takes the plural rule that
 * translatePlural() later applies. Lookups that find nothing fall back to the English text they
 * were given.
 */
#include "platform/engine/mo_catalogue.hpp"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

namespace ms::engine {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
constexpr std::size_t kMaxFileBytes = std::size_t{16} * 1024 * 1024;

// The fixed-size words of a .mo file in the byte order its magic number says.
class Words {
 public:
  Words(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

  std::optional<std::uint32_t> at(std::size_t offset) const {
    // The offset is compared first so that the subtraction cannot wrap below zero; adding 4 to a
    // huge offset could overflow instead.
    if (offset > bytes_.size() || bytes_.size() - offset < 4) return std::nullopt;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint8_t>(bytes_[offset + static_cast<std::size_t>(i)]);
      // Unswapped, the first byte is the lowest: de 12 04 95 reads as 0x950412de on any host.
      // Swapped, the first byte goes to the top.
      const int shift = swapped_ ? 8 * (3 - i) : 8 * i;
      v |= static_cast<std::uint32_t>(byte) << shift;
    }
    return v;
  }

  // The string described by the (length, offset) pair at `entry`.
  std::optional<std::string_view> string(std::size_t entry) const {
    const auto length = at(entry);
    const auto offset = at(entry + 4);
    if (!length || !offset || *offset > bytes_.size() || bytes_.size() - *offset < *length) {
      return std::nullopt;
    }
    return bytes_.substr(*offset, *length);
  }

 private:
  // Views only: the bytes must outlive this object and every string it hands out.
  std::string_view bytes_;
  bool swapped_;
};

std::optional<bool> byteOrder(std::string_view bytes) {
  // Fewer than four bytes give an empty optional, which equals neither magic number.
  const auto little = Words(bytes, false).at(0);
  if (little == kMagic) return false;
  if (little == kMagicSwapped) return true;
  return std::nullopt;
}

}  // namespace

Result<MoCatalogue> MoCatalogue::parse(std::string_view bytes) {
  const auto swapped = byteOrder(bytes);
  if (!swapped) return fail("not a compiled gettext catalog (no .mo magic number)");
  const Words words(bytes, *swapped);
  const auto revision = words.at(4), count = words.at(8);
  const auto originals = words.at(12), translations = words.at(16);
  // Only the upper half of the revision, the major number, must be 0; any minor number is
  // accepted.
  if (!revision || !count || !originals || !translations || (*revision >> 16) != 0) {
    return fail("unsupported or truncated .mo header");
  }
  MoCatalogue catalogue;
  std::size_t copied = 0;
  for (std::uint32_t i = 0; i < *count; ++i) {
    // An entry is two 4-byte words, so entry 3 of a table at 28 starts at 28 + 24 = 52. A count
    // larger than the tables fails once an entry falls outside the file.
    const auto english = words.string(std::size_t{*originals} + 8 * std::size_t{i});
    const auto shown = words.string(std::size_t{*translations} + 8 * std::size_t{i});
    if (!english || !shown) return fail("entry " + std::to_string(i) + " points outside the file");
    if (english->empty()) {
      if (Result<> read = catalogue.readHeader(*shown); !read) return fail(read.error());
      // The header is kept out of the texts.
      continue;
    }
    // A plural entry is "one\0many" with the language's forms "f0\0f1\0...".
    const std::string_view key = english->substr(0, english->find('\0'));
    const std::string_view value = shown->substr(0, shown->find('\0'));
    // An untranslated entry is left out, so its lookup shows the English text.
    if (key.empty() || value.empty()) continue;
    // A key shorter than the whole text means a NUL was found: "file\0files" has 10 bytes and a
    // key of 4.
    const bool counted = key.size() != english->size();
    // Counted before anything is copied: distinct strings of a file cannot
    // add up to more than the file.
    copied += key.size() + (counted ? shown->size() : value.size());
    if (copied > bytes.size() || catalogue.texts_.size() >= kMaxTexts) {
      return fail("its entries overlap or are too many (entry " + std::to_string(i) + ")");
    }
    // emplace() does not overwrite, so a text that occurs twice keeps its first translation.
    catalogue.texts_.emplace(key, value);
    if (counted) catalogue.plurals_.emplace(key, *shown);
  }
  return catalogue;
}

Result<MoCatalogue> MoCatalogue::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot read " + file.string());
  std::string bytes;
  bytes.reserve(4096);
  std::istreambuf_iterator<char> it(in), end;
  // Stops at one byte over the limit, which is enough for the next check to notice without reading
  // the rest.
  for (; it != end && bytes.size() <= kMaxFileBytes; ++it) bytes.push_back(*it);
  if (bytes.size() > kMaxFileBytes) return fail(file.string() + " is too large for a catalog");
  Result<MoCatalogue> catalogue = parse(bytes);
  if (!catalogue) return fail(file.string() + ": " + catalogue.error());
  return catalogue;
}

Result<> MoCatalogue::readHeader(std::string_view header) {
  constexpr std::string_view kKey = "Plural-Forms:";
  const auto at = header.find(kKey);
  // Without this field the catalogue keeps its default plural rule, which is no error.
  if (at == std::string_view::npos) return {};
  const auto from = at + kKey.size();
  const auto end = header.find('\n', from);
  Result<PluralRule> rule =
      PluralRule::parse(header.substr(from, end == std::string_view::npos ? end : end - from));
  if (!rule) return fail("Plural-Forms: " + rule.error());
  plural_ = std::move(rule).value();
  return {};
}

std::string_view MoCatalogue::translatePlural(std::string_view one, std::string_view many,
                                              unsigned long n) const {
  const auto it = plurals_.find(std::string(one));
  if (it == plurals_.end()) return n == 1 ? one : many;
  std::string_view forms = it->second;
  // Each pass drops one form from the front: for "f0\0f1\0f2", form 2 drops f0 and f1 and leaves
  // "f2".
  for (int form = plural_.formOf(n); form > 0; --form) {
    const auto next = forms.find('\0');
    if (next == std::string_view::npos) return forms;  // fewer forms than the rule: the last
    forms.remove_prefix(next + 1);
  }
  return forms.substr(0, forms.find('\0'));
}

std::string_view MoCatalogue::translate(std::string_view english) const {
  if (english.empty()) return english;
  const auto it = texts_.find(std::string(english));
  // A hit is a view into this catalogue's own string and must not outlive it; a miss returns the
  // caller's view.
  return it == texts_.end() ? english : std::string_view(it->second);
}

}  // namespace ms::engine
