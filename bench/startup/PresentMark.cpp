// Preloaded into a program whose start-up is timed (LD_PRELOAD): at its first SDL_RenderPresent, once the
// frame has been handed to the display, writes "present NANOSECONDS\n" (CLOCK_MONOTONIC, the clock Python's
// time.monotonic_ns reads) to the descriptor that NUMBROOK_MARK_FD names. Nothing else changes, so a build
// that knows nothing of it is timed the same way as one that does.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void WriteMark() {
  const char* fd = std::getenv("NUMBROOK_MARK_FD");
  if (!fd) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[64];
  const int n = std::snprintf(line, sizeof line, "present %lld\n",
                              static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  [[maybe_unused]] ssize_t written = ::write(std::atoi(fd), line, static_cast<size_t>(n));
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool marked = false;
  real(renderer);
  if (marked) return;
  marked = true;
  WriteMark();
}
