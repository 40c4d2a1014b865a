/*
 * Looks up floats and colours in separate maps; a name never set yields the caller's fallback, and
 * reading adds no entry.
 */
#include "shooter/MaterialPropertyBlock.h"

namespace stg01 {

float MaterialPropertyBlock::GetFloat(const std::string& name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

engine::Color MaterialPropertyBlock::GetColor(const std::string& name, engine::Color fallback) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? fallback : it->second;
}

}  // namespace stg01
