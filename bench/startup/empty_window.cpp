// The baseline of the start-up figure: an SDL2 program that opens a window like the game's,
// presents one cleared frame and quits.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* w = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (w && !r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    // For bench/startup/startup.sh: when the frame was presented, as the game reports it.
    if (const char* path = std::getenv("MOSSBURY_FRAME_REPORT"); path && *path)
        if (FILE* f = std::fopen(path, "w")) {
            long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::system_clock::now().time_since_epoch()).count();
            std::fprintf(f, "ticks 0 painted 1 presented 1 first_present_ns %lld\n", ns);
            std::fclose(f);
        }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
