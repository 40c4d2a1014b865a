/*
 * Declares an enemy that sets its health and movement in OnInit.
 */
#pragma once

#include "shooter/Enemy.h"

namespace stg01 {

class Zako02 : public Enemy {
 public:
  void OnInit() override;
};

}  // namespace stg01
