#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <variant>

namespace engine {

// Textures made from something the renderer was asked to draw, kept while they are in use. An entry not
// used for `maxIdleFrames` frames goes; past `maxBytes` the least recently used go first. With
// `dropSingleFrame`, an entry used in one frame only goes as soon as a frame passes without it: a text that
// changes every frame (a running clock) then keeps one texture instead of one per frame. `Extra` is what
// the user keeps beside each texture.
template <class Key, class Extra = std::monostate>
class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null: the source renders as nothing (remembered so it is not retried)
    int width = 0, height = 0;       // of the texture
    std::uint64_t version = 0;       // of the source when the texture was made
    const void* source = nullptr;    // the source's data, to tell a new source at a reused address
    std::uint64_t lastUsed = 0;
    std::uint64_t firstUsed = 0;
    Extra extra{};
  };

  TextureCache(std::uint64_t maxIdleFrames, std::size_t maxBytes, bool dropSingleFrame = false)
      : maxIdleFrames_(maxIdleFrames), maxBytes_(maxBytes), dropSingleFrame_(dropSingleFrame) {}
  ~TextureCache() {
    for (auto& [key, entry] : entries_) Destroy(entry);
  }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The entry for `key`, marked as used this frame; null when there is none.
  Entry* Find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second;
  }

  // Stores `entry` (taking its texture) in place of any older one.
  Entry& Put(const Key& key, Entry entry) {
    entry.lastUsed = frame_;
    entry.firstUsed = frame_;
    auto [it, added] = entries_.try_emplace(key);
    if (!added) Forget(it->second);
    bytes_ += Bytes(entry);
    it->second = entry;
    return it->second;
  }

  // Starts a new frame: idle entries go, then the oldest while the cache is over its size.
  void NextFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) it = Idle(it->second) ? Erase(it) : std::next(it);
    while (bytes_ > maxBytes_ && !entries_.empty()) Erase(Oldest());
  }

  std::size_t Size() const { return entries_.size(); }

 private:
  bool Idle(const Entry& e) const {
    const std::uint64_t idle = frame_ - e.lastUsed;
    return idle > maxIdleFrames_ || (dropSingleFrame_ && idle > 1 && e.firstUsed == e.lastUsed);
  }
  static std::size_t Bytes(const Entry& e) { return static_cast<std::size_t>(e.width) * e.height * 4; }
  static void Destroy(Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
  }
  using Iterator = typename std::map<Key, Entry>::iterator;

  void Forget(Entry& e) {
    bytes_ -= Bytes(e);
    Destroy(e);
  }
  Iterator Erase(Iterator it) {
    Forget(it->second);
    return entries_.erase(it);
  }
  Iterator Oldest() {
    return std::min_element(entries_.begin(), entries_.end(),
                            [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
  }

  std::uint64_t maxIdleFrames_;
  std::size_t maxBytes_;
  bool dropSingleFrame_;
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace engine
