#pragma once
#include <string_view>

namespace ms::engine {

// Where what the game says aloud goes: a screen reader's live region in the
// browser. The engine passes every Engine::say() on to it.
class Announcer {
 public:
  virtual ~Announcer() = default;
  virtual void say(std::string_view text) = 0;
};

}  // namespace ms::engine
