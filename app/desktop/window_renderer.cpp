#include "app/desktop/window_renderer.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <SDL_opengl.h>

namespace app {
namespace {

std::string nameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unnamed";
}

// What the OpenGL context of `renderer` says it runs on; empty for a renderer that is not OpenGL's.
std::string glRendererOf(SDL_Renderer* renderer) {
    if (nameOf(renderer).rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return "";
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* text = getString ? getString(GL_RENDERER) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

bool softwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 6> kOnProcessor{"llvmpipe", "softpipe", "swrast", "software",
                                                           "swiftshader", "basic render driver"};
    return std::any_of(kOnProcessor.begin(), kOnProcessor.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

WindowRenderer createWindowRenderer(SDL_Window* window) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return {};
    if (asked && *asked) return {renderer, nameOf(renderer) + " renderer, as SDL_RENDER_DRIVER asks"};
    const std::string gl = glRendererOf(renderer);
    if (gl.empty() || !softwareRasteriser(gl)) {
        return {renderer, nameOf(renderer) + " renderer" + (gl.empty() ? "" : " on " + gl)};
    }

    // OpenGL on the processor would draw each frame and then draw it again into the window; the
    // software renderer draws once, into the window's own pixels.
    SDL_DestroyRenderer(renderer);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if ((renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)))
        return {renderer, "software renderer into the window's pixels, since OpenGL here is " + gl};
    // The display gives no way to the window's pixels but through OpenGL.
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return {};
    return {renderer, nameOf(renderer) + " renderer on " + gl + ", the only way to this window's pixels"};
}

}  // namespace app
