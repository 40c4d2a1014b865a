/*
 * Links a component to its owner's world, whose scheduler hosts its routines. Everything here
 * except the destructor goes through the owner, so that must be set first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routines/Scheduler.h"

namespace engine {

Component::~Component() = default;

Engine& Component::engine() const { return owner_->world().engine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  owner_->world().Track(this);
  // The flag is kept even while the object is inactive, but no callback runs then.
  if (!owner_->ActiveInHierarchy() || destroyed_) return;
  if (enabled)
    OnEnable();
  else
    OnDisable();
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // An inactive object cannot run routines.
  if (!owner_->ActiveInHierarchy() || destroyed_) return {};
  Scheduler& scheduler = owner_->world().scheduler();
  RoutineHandle handle = scheduler.Start(std::move(routine), this);
  // Parking needs the routine to be registered already, so it follows Start.
  if (owner_->Asleep()) scheduler.Park(this);
  return handle;
}

void Component::StopRoutine(RoutineHandle handle) {
  if (handle) owner_->world().scheduler().Stop(handle);
}

void Component::StopAllRoutines() { owner_->world().scheduler().StopHostedBy(this); }

}  // namespace engine
