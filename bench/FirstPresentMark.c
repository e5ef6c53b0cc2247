/* Preloaded into the game by bench/budgets.py: writes the monotonic time of the end of the first
 * SDL_RenderPresent to the file named by FIRST_PRESENT_MARK, so the start in a window is timed to the
 * first drawn frame without the orderly quit that follows it (the save, the sound device's close). */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static void (*present)(SDL_Renderer*);
  static int marked;
  if (present == NULL) present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  present(renderer);
  const char* path = getenv("FIRST_PRESENT_MARK");
  if (marked || path == NULL) return;
  marked = 1;
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  FILE* mark = fopen(path, "w");
  if (mark == NULL) return;
  fprintf(mark, "%.6f\n", (double)now.tv_sec + (double)now.tv_nsec / 1e9);
  fclose(mark);
}
