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
};

// Marks an English text for the catalogues (xgettext --keyword=N_) where it
// is written; it is translated later, where it is shown.
constexpr std::string_view N_(std::string_view english) {
  return english;
}

}  // namespace ms::engine
