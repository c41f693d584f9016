// Renders the game's SVG icon to a PNG of the given size (the desktop's icon themes want
// bitmaps too): render_icon IN.svg OUT.png SIZE.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon IN.svg OUT.png SIZE\n");
        return 2;
    }
    const int size = std::atoi(argv[3]);
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* s = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
    if (in) SDL_RWclose(in);
    if (!s) {
        std::fprintf(stderr, "render_icon: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const int rc = IMG_SavePNG(s, argv[2]);
    if (rc != 0) std::fprintf(stderr, "render_icon: cannot write %s: %s\n", argv[2], IMG_GetError());
    SDL_FreeSurface(s);
    IMG_Quit();
    SDL_Quit();
    return rc == 0 ? 0 : 1;
}
