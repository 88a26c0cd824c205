#pragma once
#include <cstdint>
#include <functional>

namespace ms::engine {

// A checked handle to a scene object. The generation changes whenever a slot is
// reused, so a handle to a destroyed object never reaches its successor.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 = no object
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(ObjectId, ObjectId) = default;
};

}  // namespace ms::engine
