/*
 * Restarts a set of particle systems on reset, then checks in each LateUpdate whether they have
 * all died, to switch the object off and run the finish actions.
 */
#include "library/OneShotParticle.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace gamelib {

namespace {
void RunAll(const std::vector<std::function<void()>>& actions) {
  for (const auto& action : actions) action();
}
}  // namespace

bool OneShotParticle::IsFree() const {
  if (_particles.empty()) return false;
  // Empty references count as dead, so they don't hold back reuse.
  return std::ranges::none_of(_particles, [](const auto& p) { return p && p->IsAlive(); });
}

void OneShotParticle::OnReset() {
  for (auto& p : _particles) {
    if (!p) continue;
    p->Stop();
    p->Play();
  }
  gameObject().SetActive(true);
  RunAll(OnResetAction);
}

void OneShotParticle::LateUpdate() {
  if (!IsFree()) return;
  gameObject().SetActive(false);
  RunAll(OnFinishAction);
}

}  // namespace gamelib
