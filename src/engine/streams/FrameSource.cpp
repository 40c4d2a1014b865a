/*
 * Holds one non-owning pointer to the frame source in use; Current throws std::logic_error while
 * that pointer is null.
 */
#include "engine/streams/FrameSource.h"

#include <stdexcept>

namespace engine {

namespace {
FrameSource* g_current = nullptr;
}

FrameSource& FrameSource::Current() {
  if (!g_current) throw std::logic_error("no engine is running: frame-counted streams need one");
  return *g_current;
}

void FrameSource::SetCurrent(FrameSource* source) { g_current = source; }

}  // namespace engine
