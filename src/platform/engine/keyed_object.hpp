#pragma once
#include <string_view>

#include "platform/engine/game_object.hpp"

namespace ms::engine {

// One scene reference of a component tied to the settings key it shows, for
// a component's table of widgets that mirror the store.
template <class Owner>
struct KeyedObject {
  ObjectRef Owner::*field;
  std::string_view key;

  const ObjectRef& in(const Owner& owner) const { return owner.*field; }
};

}  // namespace ms::engine
