#pragma once
// Draws the runtime's draw list with an SDL renderer. Glyphs, texts and shapes (soft-edged
// geometry drawn once into a picture) are rasterised once per look and kept as textures
// (per renderer), so that a steady frame is texture copies and fills only.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Display.h"

namespace rt {
class Stage;
}

namespace rt::sdl {

// A shape in output pixels: a rounded rectangle (corner radii rx, ry) or an ellipse.
struct Shape {
    double cx = 0, cy = 0, hw = 0, hh = 0;  // centre and half extents
    double rx = 0, ry = 0;                  // rounded rectangle corners
    bool ellipse = false;
};

// Points around the shape grown outwards by `d` pixels (inwards when negative). Every call
// for one shape and `corner` gives the same number of points, so outlines pair up.
void outline(const Shape& s, double d, int corner, std::vector<SDL_FPoint>& out);
int cornerSteps(const Shape& s, double grow);

// Blending into an ARGB8888 or RGB888 picture as SDL's software renderer blends, bit for bit,
// several times faster; false (nothing done) for other formats. `src` (ARGB8888, its part
// `from`) over `dst` at x, y; or a colour at opacity `a` over `r`: as a raster of that colour
// and opacity is copied (`asRaster`) or as a picture without alpha copied at that opacity
// (opaque: filled). Both within `clip`.
bool blendCopy(const SDL_Surface* src, SDL_Rect from, SDL_Surface* dst, int x, int y, const SDL_Rect& clip);
bool blendFill(SDL_Surface* dst, SDL_Rect r, SDL_Color c, Uint8 a, bool asRaster, const SDL_Rect& clip);

class Painter;
// The painter kept for a renderer (made on first use, gone with releaseRenderer).
Painter& painterFor(SDL_Renderer* r);

class Painter {
public:
    explicit Painter(SDL_Renderer* r);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears to the stage's white and draws the whole stage over the renderer's output.
    // Unless `always`, a frame that would look like the last one drawn is skipped (false),
    // and on software renderers, which keep their picture, only the part that changed is
    // drawn again.
    bool drawStage(Stage& stage, bool always = true);
    void drawItems(const std::vector<DrawItem>& items, std::size_t from = 0);
    std::size_t cachedTextures() const { return cache_.size(); }
    std::size_t cachedBytes() const { return bytes_; }
    std::uint64_t framesDrawn() const { return drawn_; }
    // The picture a software renderer draws into (a window's surface, or the surface it was
    // made for): the painter then blends into it itself. Asked again each frame.
    void setOutputSurface(std::function<SDL_Surface*()> surface) { output_ = std::move(surface); }

    struct Tex {
        SDL_Surface* surface = nullptr;  // kept to derive glow halos from
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
        std::size_t bytes = 0;
        // Shapes: the margin around the box (halo, soft edge). A rectangle long enough on an
        // axis is sliced on it: `kx`/`ky` is how far its corners reach into the box (-1 not
        // sliced), runs[0] the rows down the raster's middle column and runs[1] the columns
        // along its middle row, as runs of one colour. Unsliced: bands of rows with the
        // columns that hold ink and the span that is the middle colour.
        struct Run {
            int from, len;
            SDL_Color c;
        };
        int pad = 0, kx = -1, ky = -1;
        std::vector<Run> runs[2];
        SDL_Color middle{};
        struct Band {
            int y, h;       // rows y..y+h-1
            int lo, hi;     // hold ink from column `lo` to `hi` (none when equal)
            int from, to;   // and are the middle colour from column `from` to `to`
        };
        std::vector<Band> bands;
    };
    // Cached rasters (nullptr when the font is missing or the text is empty).
    const Tex* emoji(const std::string& glyph, bool flipH, bool flipV);
    const Tex* text(const std::string& text, int px, bool bold, int align, bool flipH, bool flipV);
    const std::string& lastKey() const { return key_; }  // the key of the raster just looked up
    // `tex` (cached under `key`) as the raster a copy to w by h pixels uses: itself, or on
    // software renderers a copy pre-scaled to that size.
    // A tint other than white is baked into that copy on software renderers, where a tinted
    // copy is several times slower than a plain one.
    const Tex& sized(const Tex& tex, const std::string& key, int w, int h, Colour tint = 0xffffffff);

private:
    struct View {
        double sx = 1, sy = 1;
    };
    // A shape's look in output pixels, the key of its raster.
    struct ShapeLook {
        bool ellipse = false;
        double rx = 0, ry = 0;
        Colour fill = 0, stroke = 0;
        double strokeWidth = 0;
        std::optional<GlowFilter> glow;
        double sigma = 0, reach = 0;
    };
    Transform outputTransform(const DrawItem& it) const;  // the item's own to output pixels
    SDL_Rect outputRect(const Rect& r) const;  // the output pixels a stage rectangle touches
    // The clip of the part being redrawn, the item's clip and `part`, as far as each is given.
    void setClip(const std::optional<Rect>& clip, const SDL_Rect* part = nullptr);
    void opaqueParts(const DrawItem& it, std::vector<SDL_Rect>& out) const;
    void drawItem(const DrawItem& it);
    Rect reachOf(const DrawItem& it) const;
    std::size_t lastCover(int w, int h) const;
    void drawShape(const DrawItem& it, const Transform& t);
    void shapeGeometry(const Shape& s, const ShapeLook& sl);
    const Tex* shapeRaster(const ShapeLook& sl, int w, int h);
    void fill(const SDL_Rect& r, SDL_Color c, double alpha);
    void copy(const Tex& t, const SDL_Rect& src, int x, int y);
    void drawTexture(const DrawItem& it, const Tex& tex, const std::string& key, SDL_FRect dst,
                     Colour tint);
    const Tex* glowOf(const Tex& base, std::string& key, const GlowFilter& g,
                      double rasterPerPixel, int& pad);
    // Copies a cached raster to `dst`. Software renderers get a raster pre-scaled to the
    // destination's pixel size (cached too), so each frame is a plain blended copy.
    void blit(const Tex& tex, const std::string& key, SDL_FRect dst, SDL_Color mod);
    Tex* find(const std::string& key);
    Tex* store(const std::string& key, SDL_Surface* surface, bool keepSurface = true);
    void evict(std::size_t budget);
    void drop(const std::string& key);

    // geometry batch
    void ring(const Shape& s, int corner, double d0, SDL_Color c0, double d1, SDL_Color c1);
    void fan(const Shape& s, int corner, double d, SDL_Color c);
    void flush(SDL_Renderer* target);

    SDL_Surface* direct();  // the output surface while blending into it is possible
    // Blends `src` of the raster into the output surface at x, y; false when it cannot.
    bool blendInto(const Tex& t, const SDL_Rect& src, int x, int y);
    SDL_Rect clipRect() const;

    SDL_Renderer* r_;
    View view_;
    std::function<SDL_Surface*()> output_;
    SDL_Surface* target_ = nullptr;  // this frame's output surface, when blended into directly (32-bit)
    std::uint64_t frame_ = 0, drawn_ = 0;
    std::size_t bytes_ = 0;  // pixels held by the cache
    std::unordered_map<std::string, Tex> cache_;
    std::vector<DrawItem> items_, shown_;  // this frame's draw list, the last one drawn
    std::vector<SDL_Vertex> verts_;
    std::vector<int> index_;
    std::vector<SDL_FPoint> a_, b_;
    std::string key_, scaledKey_;
    bool software_ = false;
    Uint32 outputFormat_ = SDL_PIXELFORMAT_ARGB8888;  // the output surface's, once one is given
    bool clipped_ = false;
    std::optional<SDL_Rect> dirty_;  // the part of the output being drawn again
    // Occlusion, per frame: the opaque parts of the items after the one at hand, and for each
    // item the pieces of it that show (first in parts_ and count; count -1 for all of it).
    std::vector<SDL_Rect> cover_, parts_, hiding_, pieces_, scratch_, spare_;
    std::vector<std::pair<int, int>> shows_;
    SDL_Rect clip_{};
};

}  // namespace rt::sdl
