#include "results/HistoryManager.h"

#include "library/InstanceHolder.h"

namespace concent {

void HistoryManager::Awake() { gamelib::InstanceHolder<HistoryManager>::SetInstance(this); }

}  // namespace concent
