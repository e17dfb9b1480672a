// Preloaded into a program, prints a line for every frame that the program has shown.

#include <dlfcn.h>

#include <cstdio>

namespace {

void showAndTell(const char* function, void* target) {
  reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, function))(target);
  // One stream can be waited on, and the other counted at any moment.
  std::fputs("frame\n", stderr);
  std::puts("frame");
  std::fflush(stdout);
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) { showAndTell("SDL_GL_SwapWindow", window); }
extern "C" void SDL_RenderPresent(void* renderer) { showAndTell("SDL_RenderPresent", renderer); }
