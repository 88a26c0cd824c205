#pragma once
#include <string_view>

namespace ms::engine {

// Turns the game's English texts into the player's language. The game asks
// the engine (Engine::tr); a back end hands the engine a translator for the
// language the player's environment chose. Texts it does not know come back
// unchanged, so English needs no catalogue at all.
class Translator {
 public:
  virtual ~Translator() = default;
  // The text to show for `english`; valid as long as the translator and
  // `english` are.
  virtual std::string_view translate(std::string_view english) const = 0;
  // The form of a text with a count `n` in it: `one` and `many` are the
  // English forms, and the language's own rule picks among its forms.
  virtual std::string_view translatePlural(std::string_view one, std::string_view many,
                                           unsigned long n) const {
    return n == 1 ? one : many;
  }
};

// The two English forms of a text with a count in it.
struct PluralText {
  std::string_view one, many;
  std::string_view english(unsigned long n) const { return n == 1 ? one : many; }
};

// Marks an English text for the catalogues (xgettext --keyword=N_) where it
// is written; it is translated later, where it is shown.
constexpr std::string_view N_(std::string_view english) {
  return english;
}
// The same for a text with a count (xgettext --keyword=NP_:1,2).
constexpr PluralText NP_(std::string_view one, std::string_view many) {
  return {one, many};
}

}  // namespace ms::engine
