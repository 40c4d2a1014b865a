#pragma once

#include <vector>

namespace stg01 {

// What a weapon is made from; it carries nothing yet.
struct WeaponData {};

// What a ship is made from: the weapons it carries beyond its default one.
struct CharacterData {
  std::vector<WeaponData> weapons;
};

}  // namespace stg01
