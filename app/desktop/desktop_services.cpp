#include "app/desktop/desktop_services.h"

#include <cstdio>

#include <SDL.h>

namespace app {

void SystemBrowser::open(const std::string& address) {
    if (!rt::isWebAddress(address)) {
        std::fprintf(stderr, "monkeystages: refused to open a non-web address\n");
        return;
    }
    // SDL hands the address to the system's opener as one argument, never through a shell.
    if (SDL_OpenURL(address.c_str()) != 0) std::fprintf(stderr, "monkeystages: cannot open %s: %s\n", address.c_str(), SDL_GetError());
}

}  // namespace app
