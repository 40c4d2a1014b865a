#include "engine/headless/HeadlessBackend.h"

#include "engine/media/SoftwareCanvas.h"

namespace engine {

HeadlessBackend::HeadlessBackend(double frameSeconds, int screenshotWidth, int screenshotHeight)
    : frameSeconds_(frameSeconds), screenshotWidth_(screenshotWidth), screenshotHeight_(screenshotHeight) {}

void HeadlessBackend::Poll(BackendEvents& out) {
  // Most frames have nothing queued; clearing what is already empty would cost more than the rest.
  if (pending_.pointers.empty() && pending_.keys.empty() && !pending_.quit && !pending_.background &&
      !pending_.composition)
    return;
  out.pointers.insert(out.pointers.end(), pending_.pointers.begin(), pending_.pointers.end());
  out.keys.insert(out.keys.end(), pending_.keys.begin(), pending_.keys.end());
  out.quit = out.quit || pending_.quit;
  if (pending_.background) out.background = pending_.background;
  if (pending_.composition) out.composition = pending_.composition;
  pending_ = {};
}

WriteResult HeadlessBackend::Screenshot(const std::string& path, const DrawFunction& draw) {
  // Opened on the first screenshot only: most headless runs never take one.
  if (!fonts_) fonts_ = std::make_shared<FontLibrary>();
  return SoftwareCanvas(screenshotWidth_, screenshotHeight_, fonts_).Capture(path, draw);
}

}  // namespace engine
