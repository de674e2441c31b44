// The yardstick: a window like the game's, with a GL context, that shows one black frame.

#include "subjects/Figures.hpp"

#include <SDL.h>

int main() {
    using namespace ruvid::bench;

    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::cerr << SDL_GetError() << '\n';
        return EXIT_FAILURE;
    }

    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    figures::tellReady();
    figures::tellPeakMemory();
    SDL_Quit();
}
