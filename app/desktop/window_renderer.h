#pragma once
// The renderer the window draws with. Where OpenGL runs on a graphics card, SDL's first choice; where
// it is a software rasteriser (no graphics card: a virtual display, a bare virtual machine), SDL's
// software renderer drawing straight into the window's own pixels, which costs a fraction of the
// rasteriser's frame. A renderer named in SDL_RENDER_DRIVER is the user's choice and is kept.
#include <string>
#include <string_view>

#include <SDL.h>

namespace app {

struct WindowRenderer {
    SDL_Renderer* renderer = nullptr;  // null if none could be made (SDL_GetError says why)
    std::string description;           // which renderer, and why, in a few words
};

WindowRenderer createWindowRenderer(SDL_Window* window);

// Whether an OpenGL renderer string names a rasteriser that runs on the processor.
bool softwareRasteriser(std::string_view glRenderer);

}  // namespace app
