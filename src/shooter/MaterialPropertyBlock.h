#pragma once

#include <map>
#include <string>

#include "engine/math/Color.h"

namespace stg01 {

// Named values a field look reads when it draws: per renderer, so one ship can flash without the others.
class MaterialPropertyBlock {
 public:
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  void SetColor(const std::string& name, engine::Color value) { colors_[name] = value; }
  float GetFloat(const std::string& name, float fallback = 0) const;
  engine::Color GetColor(const std::string& name, engine::Color fallback) const;

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, engine::Color> colors_;
};

}  // namespace stg01
