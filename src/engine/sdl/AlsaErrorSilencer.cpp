#include "engine/sdl/AlsaErrorSilencer.h"

#include <dlfcn.h>

namespace engine {

namespace {

// libasound's snd_lib_error_handler_t and snd_lib_error_set_handler; a null handler puts its own back.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

// NOLINTNEXTLINE(cert-dcl50-cpp): the handler's type is libasound's, variadic
void Discard(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/, const char* /*fmt*/, ...) {}

SetErrorHandler HandlerSetter(void* library) {
  return library ? reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")) : nullptr;
}

}  // namespace

AlsaErrorSilencer::AlsaErrorSilencer() : library_(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
  if (SetErrorHandler set = HandlerSetter(library_)) set(&Discard);
}

AlsaErrorSilencer::~AlsaErrorSilencer() {
  if (SetErrorHandler set = HandlerSetter(library_)) set(nullptr);
  if (library_) dlclose(library_);
}

}  // namespace engine
