/*
 * Queues sound starts in order, up to a fixed size, until a reader takes them all.
 */
#include "sound/SoundJournal.h"

#include <iterator>
#include <utility>

namespace gamelib {

void SoundJournal::Record(std::string key, float volume) {
  if (!enabled_) return;
  // At 4096 entries the oldest leaves before the new one enters, so the queue stays at 4096.
  if (entries_.size() == kCapacity) {
    entries_.pop_front();
    ++dropped_;
  }
  entries_.push_back({std::move(key), volume});
}

std::vector<SoundJournal::Entry> SoundJournal::Take() {
  std::vector<Entry> taken(std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()));
  entries_.clear();
  return taken;
}

std::size_t SoundJournal::TakeDropped() { return std::exchange(dropped_, 0); }

}  // namespace gamelib
