#include "Painter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Sdl.h"
#include "runtime/Module.h"
#include "runtime/Stage.h"

namespace rt::sdl {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kEmojiPixels = 109;  // the one size the colour emoji font is drawn at

// Fonts are shared by every renderer and live for the run.
class Fonts {
public:
    static Fonts& get() {
        static Fonts f;
        return f;
    }
    TTF_Font* emoji() {
        if (!emojiTried_) {
            emojiTried_ = true;
            emoji_ = open({"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                           "/usr/share/fonts/noto/NotoColorEmoji.ttf"},
                          "NotoColorEmoji.ttf", kEmojiPixels);
        }
        return emoji_;
    }
    TTF_Font* face(int px, bool bold) {
        auto key = std::make_pair(px, bold);
        auto it = faces_.find(key);
        if (it != faces_.end()) return it->second;
        const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
        TTF_Font* f = open({std::string("/usr/share/fonts/truetype/dejavu/") + file,
                            std::string("/usr/share/fonts/dejavu/") + file},
                           file, px);
        faces_[key] = f;
        return f;
    }

    ~Fonts() {
        for (auto& [key, f] : faces_)
            if (f) TTF_CloseFont(f);
        if (emoji_) TTF_CloseFont(emoji_);
    }

private:
    Fonts() { ready_ = TTF_WasInit() || TTF_Init() == 0; }
    TTF_Font* open(std::vector<std::string> paths, const std::string& file, int px) {
        if (!ready_) return nullptr;
        paths.insert(paths.begin(), executableDir() + "fonts/" + file);
        std::error_code ec;
        for (const auto& p : paths) {
            if (!std::filesystem::exists(p, ec)) continue;
            if (TTF_Font* f = TTF_OpenFont(p.c_str(), px)) return f;
        }
        if (warned_.insert(file).second)
            std::fprintf(stderr, "draw: font %s not found; its looks are left out\n", file.c_str());
        return nullptr;
    }
    bool ready_ = false;
    bool emojiTried_ = false;
    TTF_Font* emoji_ = nullptr;
    std::map<std::pair<int, bool>, TTF_Font*> faces_;
    std::set<std::string> warned_;
};

SDL_Color rgba(Colour c, double alpha) {
    auto a = static_cast<Uint8>(std::lround(std::clamp((c & 0xff) * alpha, 0.0, 255.0)));
    return SDL_Color{static_cast<Uint8>(c >> 24), static_cast<Uint8>(c >> 16),
                     static_cast<Uint8>(c >> 8), a};
}

SDL_Color clear(SDL_Color c) { return SDL_Color{c.r, c.g, c.b, 0}; }

// The smallest of a few raster scales at or above `s`, so that tweened texts reuse rasters.
double rasterScale(double s) {
    for (double q : {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0})
        if (s <= q + 1e-6) return q;
    return 4.0;
}

Uint32 at(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

// Crops an ARGB8888 surface to its inked pixels (the glyph's own extent).
SDL_Surface* cropToInk(SDL_Surface* s) {
    int l = s->w, t = s->h, r = -1, b = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if ((at(s, x, y) >> 24) > 8) {
                l = std::min(l, x), r = std::max(r, x);
                t = std::min(t, y), b = std::max(b, y);
            }
    SDL_UnlockSurface(s);
    if (r < 0) return s;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, r - l + 1, b - t + 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return s;
    SDL_Rect src{l, t, r - l + 1, b - t + 1};
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s, &src, out, nullptr);
    SDL_FreeSurface(s);
    return out;
}

void flipSurface(SDL_Surface* s, bool h, bool v) {
    if (!h && !v) return;
    SDL_LockSurface(s);
    auto* px = static_cast<Uint32*>(s->pixels);
    const int stride = s->pitch / 4;
    if (h)
        for (int y = 0; y < s->h; ++y) std::reverse(px + y * stride, px + y * stride + s->w);
    if (v)
        for (int y = 0; y < s->h / 2; ++y)
            std::swap_ranges(px + y * stride, px + y * stride + s->w, px + (s->h - 1 - y) * stride);
    SDL_UnlockSurface(s);
}

SDL_Surface* argb(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

// Repeated box blur along one axis (`step` 1 for rows, the width for columns).
void boxBlur(std::vector<float>& a, int w, int h, int width, int passes, bool rows) {
    if (width <= 1) return;
    const int n = rows ? w : h, lines = rows ? h : w;
    const int lo = width / 2, hi = width - 1 - lo;
    std::vector<float> line(n), out(n);
    for (int p = 0; p < passes; ++p)
        for (int L = 0; L < lines; ++L) {
            for (int i = 0; i < n; ++i) line[i] = rows ? a[L * w + i] : a[i * w + L];
            double sum = 0;
            for (int i = 0; i <= std::min(hi, n - 1); ++i) sum += line[i];
            for (int i = 0; i < n; ++i) {
                out[i] = static_cast<float>(sum / width);
                int add = i + hi + 1, drop = i - lo;
                if (add < n) sum += line[add];
                if (drop >= 0) sum -= line[drop];
            }
            for (int i = 0; i < n; ++i) (rows ? a[L * w + i] : a[i * w + L]) = out[i];
        }
}

bool sameLook(const Look& a, const Look& b) {
    return a.kind == b.kind && a.box.x == b.box.x && a.box.y == b.box.y && a.box.w == b.box.w &&
           a.box.h == b.box.h && a.box.empty == b.box.empty && a.fill == b.fill && a.stroke == b.stroke &&
           a.strokeWidth == b.strokeWidth && a.radius == b.radius && a.fontSize == b.fontSize &&
           a.bold == b.bold && a.align == b.align && a.mirror == b.mirror && a.text == b.text;
}

bool sameRect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) return !a == !b;
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h && a->empty == b->empty;
}

bool sameGlow(const std::optional<GlowFilter>& a, const std::optional<GlowFilter>& b) {
    if (!a || !b) return !a == !b;
    return a->colour == b->colour && a->alpha == b->alpha && a->blurX == b->blurX && a->blurY == b->blurY &&
           a->strength == b->strength && a->quality == b->quality && a->inner == b->inner &&
           a->knockout == b->knockout;
}

// The two items put the same pixels on the screen.
bool sameItem(const DrawItem& x, const DrawItem& y) {
    return x.alpha == y.alpha && x.world.tx == y.world.tx && x.world.ty == y.world.ty && x.world.sx == y.world.sx &&
           x.world.sy == y.world.sy && sameLook(x.look, y.look) && sameRect(x.clip, y.clip) &&
           sameGlow(x.glow, y.glow);
}

std::unordered_map<SDL_Renderer*, std::unique_ptr<Painter>>& painters() {
    static std::unordered_map<SDL_Renderer*, std::unique_ptr<Painter>> p;
    return p;
}

}  // namespace

// ---- blending into a 32-bit picture (ARGB8888, or RGB888 whose top byte is unused)
//
// The same arithmetic as SDL's software renderer on x86, bit for bit, four pixels at a time
// where SSE2 is there: SDL blends one pixel at a time, several times slower.
namespace {

// A source pixel of alpha a (1..254) over d: (s * a >> 8) + (d * (255 - a) >> 8) per byte,
// the alpha byte's source term a * 255 >> 8.
inline Uint32 overPixel(Uint32 s, Uint32 d) {
    const Uint32 a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    Uint32 out = (((a * 255) >> 8) + (((d >> 24) * (255 - a)) >> 8)) << 24;
    for (int sh = 0; sh < 24; sh += 8) out |= ((((s >> sh & 0xff) * a) >> 8) + (((d >> sh & 0xff) * (255 - a)) >> 8)) << sh;
    return out;
}

#if defined(__SSE2__)
inline __m128i select(__m128i mask, __m128i a, __m128i b) {
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}
#endif

void overRow(const Uint32* src, Uint32* dst, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(255), low = _mm_set1_epi16(0xff);
    const __m128i alphaLanes = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i a = _mm_srli_epi32(s, 24);
        const __m128i none = _mm_cmpeq_epi32(a, zero), all = _mm_cmpeq_epi32(a, full);
        if (_mm_movemask_epi8(none) == 0xffff) continue;
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        if (_mm_movemask_epi8(all) == 0xffff) {
            _mm_storeu_si128(out, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(out);
        const __m128i a2 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        const __m128i aLo = _mm_unpacklo_epi32(a2, a2), aHi = _mm_unpackhi_epi32(a2, a2);
        auto half = [&](__m128i sv, __m128i dv, __m128i av) {
            return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sv, _mm_or_si128(av, alphaLanes)), 8),
                                 _mm_srli_epi16(_mm_mullo_epi16(dv, _mm_xor_si128(av, low)), 8));
        };
        const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), aLo);
        const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), aHi);
        _mm_storeu_si128(out, select(none, d, select(all, s, _mm_packus_epi16(lo, hi))));
    }
#endif
    for (; i < n; ++i) dst[i] = overPixel(src[i], dst[i]);
}

// One pixel s (alpha 1..254) over a row: the same as copying a raster of that colour.
void overFillRow(Uint32 s, Uint32* dst, int n) {
    int i = 0;
#if defined(__SSE2__)
    const Uint32 a = s >> 24;
    const __m128i zero = _mm_setzero_si128();
    // Per byte lane: the source term, and the weight of the picture under it.
    const __m128i term = _mm_set_epi16(short((a * 255) >> 8), short(((s >> 16 & 0xff) * a) >> 8),
                                       short(((s >> 8 & 0xff) * a) >> 8), short(((s & 0xff) * a) >> 8),
                                       short((a * 255) >> 8), short(((s >> 16 & 0xff) * a) >> 8),
                                       short(((s >> 8 & 0xff) * a) >> 8), short(((s & 0xff) * a) >> 8));
    const __m128i weight = _mm_set1_epi16(short(255 - a));
    for (; i + 4 <= n; i += 4) {
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        const __m128i d = _mm_loadu_si128(out);
        const __m128i lo = _mm_add_epi16(term, _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), weight), 8));
        const __m128i hi = _mm_add_epi16(term, _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), weight), 8));
        _mm_storeu_si128(out, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) dst[i] = overPixel(s, dst[i]);
}

// A colour c at opacity a (1..254) over a row, as SDL blends a picture without alpha at an
// opacity: d + (c - d) * a / 256 per colour byte, the top byte kept and or'ed with `top`; at
// exactly half the mean of the two, rounded down, with the top byte `top`.
void fadeFillRow(Uint32 c, Uint32 a, Uint32 top, Uint32* dst, int n) {
    int i = 0;
    if (a == 128) {
#if defined(__SSE2__)
        const __m128i half = _mm_set1_epi32(int(c & 0x00fefefe)), both = _mm_set1_epi32(int(c & 0x00010101));
        const __m128i even = _mm_set1_epi32(0x00fefefe), odd = _mm_set1_epi32(0x00010101), t = _mm_set1_epi32(int(top));
        for (; i + 4 <= n; i += 4) {
            __m128i* out = reinterpret_cast<__m128i*>(dst + i);
            const __m128i d = _mm_loadu_si128(out);
            const __m128i mean = _mm_srli_epi32(_mm_add_epi32(half, _mm_and_si128(d, even)), 1);
            _mm_storeu_si128(out, _mm_or_si128(_mm_add_epi32(mean, _mm_and_si128(both, _mm_and_si128(d, odd))), t));
        }
#endif
        for (; i < n; ++i) {
            const Uint32 d = dst[i];
            dst[i] = ((((c & 0x00fefefe) + (d & 0x00fefefe)) >> 1) + (c & d & 0x00010101)) | top;
        }
        return;
    }
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i term = _mm_set_epi16(0, short((c >> 16 & 0xff) * a), short((c >> 8 & 0xff) * a), short((c & 0xff) * a),
                                       0, short((c >> 16 & 0xff) * a), short((c >> 8 & 0xff) * a), short((c & 0xff) * a));
    const __m128i weight = _mm_set1_epi16(short(256 - a));
    const __m128i colours = _mm_set1_epi32(0x00ffffff), t = _mm_set1_epi32(int(top));
    for (; i + 4 <= n; i += 4) {
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        const __m128i d = _mm_loadu_si128(out);
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), weight), term), 8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), weight), term), 8);
        const __m128i mixed = _mm_and_si128(_mm_packus_epi16(lo, hi), colours);
        _mm_storeu_si128(out, _mm_or_si128(mixed, _mm_or_si128(_mm_andnot_si128(colours, d), t)));
    }
#endif
    for (; i < n; ++i) {
        const Uint32 d = dst[i];
        Uint32 out = (d & 0xff000000) | top;
        for (int sh = 0; sh < 24; sh += 8) out |= (((d >> sh & 0xff) * (256 - a) + (c >> sh & 0xff) * a) >> 8) << sh;
        dst[i] = out;
    }
}

bool blendable(const SDL_Surface* s) {
    return s && (s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888);
}

Uint32* row(SDL_Surface* s, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); }

}  // namespace

namespace {
// `from` of an ARGB8888 picture w by h (rows `pitch` bytes apart) over `dst` at x, y.
void blendPixels(const void* pixels, int pitch, int w, int h, SDL_Rect from, SDL_Surface* dst, int x, int y,
                 const SDL_Rect& clip) {
    const SDL_Rect whole{0, 0, w, h}, area{0, 0, dst->w, dst->h};
    SDL_Rect part;
    if (!SDL_IntersectRect(&from, &whole, &part)) return;
    x += part.x - from.x, y += part.y - from.y;  // where that part lands
    SDL_Rect d{x, y, part.w, part.h};
    if (!SDL_IntersectRect(&d, &area, &d) || !SDL_IntersectRect(&d, &clip, &d)) return;
    const int sx = part.x + d.x - x, sy = part.y + d.y - y;
    for (int j = 0; j < d.h; ++j)
        overRow(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + (sy + j) * pitch) + sx,
                row(dst, d.y + j) + d.x, d.w);
}
}  // namespace

bool blendCopy(const SDL_Surface* src, SDL_Rect from, SDL_Surface* dst, int x, int y, const SDL_Rect& clip) {
    if (!src || src->format->format != SDL_PIXELFORMAT_ARGB8888 || !blendable(dst)) return false;
    blendPixels(src->pixels, src->pitch, src->w, src->h, from, dst, x, y, clip);
    return true;
}

bool blendFill(SDL_Surface* dst, SDL_Rect r, SDL_Color c, Uint8 a, bool asRaster, const SDL_Rect& clip) {
    if (!blendable(dst) || a == 0) return false;
    const SDL_Rect area{0, 0, dst->w, dst->h};
    if (!SDL_IntersectRect(&r, &area, &r) || !SDL_IntersectRect(&r, &clip, &r)) return true;
    const Uint32 rgb = Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b;
    // Opaque: plain stores, which leave the picture in the cache for what is blended over it
    // (SDL's fill bypasses the cache).
    const Uint32 opaque = SDL_MapRGBA(dst->format, c.r, c.g, c.b, 255);
    for (int j = 0; j < r.h; ++j) {
        Uint32* p = row(dst, r.y + j) + r.x;
        if (a == 255) std::fill_n(p, r.w, opaque);
        else if (asRaster) overFillRow(Uint32(a) << 24 | rgb, p, r.w);
        else fadeFillRow(rgb, a, dst->format->Amask, p, r.w);
    }
    return true;
}

// ---- shapes

int cornerSteps(const Shape& s, double grow) {
    if (s.ellipse) return std::clamp(static_cast<int>((s.hw + s.hh + 2 * grow) / 8), 6, 40);
    return std::clamp(static_cast<int>((std::max(s.rx, s.ry) + grow) / 3), 1, 12);
}

void outline(const Shape& s, double d, int corner, std::vector<SDL_FPoint>& out) {
    out.clear();
    if (s.ellipse) {
        const int n = corner * 4;
        const double a = std::max(0.0, s.hw + d), b = std::max(0.0, s.hh + d);
        for (int i = 0; i < n; ++i) {
            double t = 2 * kPi * i / n;
            out.push_back({static_cast<float>(s.cx + a * std::cos(t)),
                           static_cast<float>(s.cy + b * std::sin(t))});
        }
        return;
    }
    const double hw = std::max(0.0, s.hw + d), hh = std::max(0.0, s.hh + d);
    const double rx = std::clamp(s.rx + d, 0.0, hw), ry = std::clamp(s.ry + d, 0.0, hh);
    const double ox = hw - rx, oy = hh - ry;
    // Clockwise on screen (y down): bottom-right, bottom-left, top-left, top-right corners.
    const double cxs[] = {ox, -ox, -ox, ox}, cys[] = {oy, oy, -oy, -oy};
    for (int c = 0; c < 4; ++c)
        for (int j = 0; j <= corner; ++j) {
            double t = kPi / 2 * (c + double(j) / corner);
            out.push_back({static_cast<float>(s.cx + cxs[c] + rx * std::cos(t)),
                           static_cast<float>(s.cy + cys[c] + ry * std::sin(t))});
        }
}

// ---- painter

Painter::Painter(SDL_Renderer* r) : r_(r) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    Fonts::get();
}

Painter::~Painter() {
    for (auto& [k, t] : cache_) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        if (t.surface) SDL_FreeSurface(t.surface);
    }
}

Painter::Tex* Painter::find(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return nullptr;
    it->second.used = frame_;
    return &it->second;
}

Painter::Tex* Painter::store(const std::string& key, SDL_Surface* surface, bool keepSurface) {
    Tex t;
    t.used = frame_;
    if (surface) {
        // A software renderer's streaming texture is its picture, which blends read in place.
        t.texture = software_ ? SDL_CreateTexture(r_, surface->format->format, SDL_TEXTUREACCESS_STREAMING,
                                                  surface->w, surface->h)
                              : SDL_CreateTextureFromSurface(r_, surface);
        if (software_ && t.texture) SDL_UpdateTexture(t.texture, nullptr, surface->pixels, surface->pitch);
        t.w = surface->w;
        t.h = surface->h;
        if (t.texture) {
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
        }
        t.bytes = std::size_t(t.w) * t.h * 4 * (keepSurface ? 2 : 1);
        if (keepSurface) t.surface = surface;
        else SDL_FreeSurface(surface);
    }
    bytes_ += t.bytes;
    return &(cache_[key] = t);
}

const Painter::Tex& Painter::sized(const Tex& tex, const std::string& key, int w, int h, Colour tint) {
    const Uint32 rgb = tint >> 8 & 0xffffff;
    // Any size up to the output's: a scaled blended copy is several times slower than a plain one.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r_, &ow, &oh);
    if (!software_ || w <= 0 || h <= 0 || std::int64_t(w) * h > std::int64_t(ow) * oh || !tex.surface) return tex;
    if (w == tex.w && h == tex.h && rgb == 0xffffff) return tex;
    scaledKey_.assign(key);
    scaledKey_ += '@';
    scaledKey_ += std::to_string(w);
    scaledKey_ += 'x';
    scaledKey_ += std::to_string(h);
    if (rgb != 0xffffff) {
        char buf[12];
        std::snprintf(buf, sizeof buf, "#%06x", rgb);
        scaledKey_ += buf;
    }
    Tex* scaled = find(scaledKey_);
    if (!scaled) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (s && w == tex.w && h == tex.h) {
            SDL_SetSurfaceBlendMode(tex.surface, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(tex.surface, nullptr, s, nullptr);
        } else if (s && SDL_SoftStretchLinear(tex.surface, nullptr, s, nullptr) != 0) {
            SDL_FreeSurface(s);
            s = nullptr;
        }
        if (s && rgb != 0xffffff) {  // the tint baked in: a tinted copy is slow on software renderers
            const Uint32 tr = rgb >> 16, tg = rgb >> 8 & 0xff, tb = rgb & 0xff;
            auto* px = static_cast<Uint32*>(s->pixels);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    Uint32& p = px[y * (s->pitch / 4) + x];
                    p = (p & 0xff000000u) | ((p >> 16 & 0xff) * tr + 127) / 255 << 16 |
                        ((p >> 8 & 0xff) * tg + 127) / 255 << 8 | ((p & 0xff) * tb + 127) / 255;
                }
        }
        scaled = store(scaledKey_, s, false);
    }
    return scaled->texture ? *scaled : tex;
}

void Painter::blit(const Tex& tex, const std::string& key, SDL_FRect dst, SDL_Color mod) {
    const Colour tint = Colour(mod.r) << 24 | Colour(mod.g) << 16 | Colour(mod.b) << 8 | 0xff;
    // Stretched more than 4 times, a raster lands where the software renderer's own stretched
    // copy put it (the rectangle cut to whole pixels), nearer ones on the nearest pixels.
    const bool far = dst.w > 4 * tex.w || dst.h > 4 * tex.h;
    auto whole = [far](float v) { return far ? std::trunc(v) : std::round(v); };
    const Tex& use = sized(tex, key, static_cast<int>(whole(dst.w)), static_cast<int>(whole(dst.h)), tint);
    if (&use != &tex) {
        // A tinted copy at the same size lands where the raster itself would have.
        if (use.w != tex.w || use.h != tex.h) dst.x = whole(dst.x), dst.y = whole(dst.y);
        dst.w = float(use.w), dst.h = float(use.h);
        mod.r = mod.g = mod.b = 255;
    }
    // A plain copy at the raster's size lands on the pixels the renderer cuts its rectangle to.
    if (mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255 && int(dst.w) == use.w && int(dst.h) == use.h &&
        blendInto(use, {0, 0, use.w, use.h}, int(dst.x), int(dst.y)))
        return;
    SDL_SetTextureColorMod(use.texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(use.texture, mod.a);
    SDL_RenderCopyF(r_, use.texture, nullptr, &dst);
}

void Painter::drop(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    if (it->second.surface) SDL_FreeSurface(it->second.surface);
    bytes_ -= it->second.bytes;
    cache_.erase(it);
}

// Rasters not drawn for ten seconds go; past the budget the least recently drawn go first
// (a shape that changes every frame leaves a raster per frame behind).
void Painter::evict(std::size_t budget) {
    const bool over = bytes_ > budget;
    if (!over && frame_ % 25 != 0) return;
    std::vector<std::pair<std::uint64_t, const std::string*>> old;
    for (const auto& [key, t] : cache_)
        if (t.used + 250 < frame_ || (over && t.used < frame_)) old.push_back({t.used, &key});
    std::sort(old.begin(), old.end());
    std::vector<std::string> gone;
    std::size_t left = bytes_;
    for (const auto& [used, key] : old) {
        if (used + 250 >= frame_ && left <= budget * 3 / 4) break;
        left -= cache_.at(*key).bytes;
        gone.push_back(*key);
    }
    for (const std::string& k : gone) drop(k);
}

const Painter::Tex* Painter::emoji(const std::string& glyph, bool flipH, bool flipV) {
    key_.assign("E");
    key_ += char('0' + flipH + 2 * flipV);
    key_ += glyph;
    if (Tex* t = find(key_)) return t->texture ? t : nullptr;
    SDL_Surface* s = nullptr;
    if (TTF_Font* f = Fonts::get().emoji(); f && !glyph.empty())
        s = argb(TTF_RenderUTF8_Blended(f, glyph.c_str(), SDL_Color{255, 255, 255, 255}));
    if (s) {
        s = cropToInk(s);
        flipSurface(s, flipH, flipV);
    }
    Tex* t = store(key_, s);
    return t->texture ? t : nullptr;
}

const Painter::Tex* Painter::text(const std::string& text, int px, bool bold, int align, bool flipH,
                                  bool flipV) {
    key_.assign("T");
    key_ += char('0' + bold);
    key_ += char('1' + align);
    key_ += char('0' + flipH + 2 * flipV);
    key_ += std::to_string(px);
    key_ += '|';
    key_ += text;
    if (Tex* t = find(key_)) return t->texture ? t : nullptr;
    SDL_Surface* s = nullptr;
    if (TTF_Font* f = Fonts::get().face(px, bold); f && !text.empty()) {
        TTF_SetFontWrappedAlign(f, align < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                   : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                               : TTF_WRAPPED_ALIGN_CENTER);
        // White, tinted when drawn: one raster serves every colour.
        s = argb(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0));
        if (s) flipSurface(s, flipH, flipV);
    }
    Tex* t = store(key_, s);
    return t->texture ? t : nullptr;
}

// A halo raster for a texture: its ink, blurred the way the filter asks, in the glow colour.
// `key` comes in as the base raster's key and goes out as the halo's. `rasterPerPixel`
// converts output pixels to the base raster's pixels; `pad` is the margin the halo adds
// around the base raster on each side (in raster pixels).
const Painter::Tex* Painter::glowOf(const Tex& base, std::string& key, const GlowFilter& g,
                                    double rasterPerPixel, int& pad) {
    const int q = std::clamp(g.quality, 1, 3);
    const int bx = std::max(1, static_cast<int>(std::lround(g.blurX * view_.sx * rasterPerPixel)));
    const int by = std::max(1, static_cast<int>(std::lround(g.blurY * view_.sy * rasterPerPixel)));
    pad = g.inner ? 0 : (q * std::max(bx, by)) / 2 + 2;
    char buf[96];
    std::snprintf(buf, sizeof buf, "|G%08x,%.3f,%d,%d,%d,%.3f,%d", g.colour, g.alpha, bx, by, q,
                  g.strength, g.inner ? 1 : 0);
    key += buf;
    if (Tex* t = find(key)) return t->texture ? t : nullptr;

    const int W = base.w + 2 * pad, H = base.h + 2 * pad;
    std::vector<float> a(static_cast<std::size_t>(W) * H, 0.f), mask;
    SDL_LockSurface(base.surface);
    for (int y = 0; y < base.h; ++y)
        for (int x = 0; x < base.w; ++x)
            a[(y + pad) * W + x + pad] = (at(base.surface, x, y) >> 24) / 255.f;
    SDL_UnlockSurface(base.surface);
    if (g.inner) mask = a;
    boxBlur(a, W, H, bx, q, true);
    boxBlur(a, W, H, by, q, false);

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) {
        const Uint32 rgb = (g.colour >> 8) & 0xffffff;
        const double alpha = std::clamp(g.alpha, 0.0, 1.0) * (g.colour & 0xff) / 255.0;
        auto* px = static_cast<Uint32*>(s->pixels);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                double v = a[y * W + x];
                v = g.inner ? (1 - v) * mask[y * W + x] : v;
                v = std::min(1.0, v * g.strength) * alpha;
                px[y * (s->pitch / 4) + x] = (static_cast<Uint32>(std::lround(v * 255)) << 24) | rgb;
            }
    }
    Tex* t = store(key, s);
    return t->texture ? t : nullptr;
}

Transform Painter::outputTransform(const DrawItem& it) const {
    return {it.world.tx * view_.sx, it.world.ty * view_.sy, it.world.sx * view_.sx, it.world.sy * view_.sy};
}

SDL_Rect Painter::outputRect(const Rect& r) const {
    const int x0 = static_cast<int>(std::floor(r.x * view_.sx)), y0 = static_cast<int>(std::floor(r.y * view_.sy));
    const int x1 = static_cast<int>(std::ceil(r.right() * view_.sx));
    const int y1 = static_cast<int>(std::ceil(r.bottom() * view_.sy));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Painter::setClip(const std::optional<Rect>& clip, const SDL_Rect* part) {
    if (!clip && !dirty_ && !part) {
        if (clipped_) SDL_RenderSetClipRect(r_, nullptr);
        clipped_ = false;
        return;
    }
    SDL_Rect rc = dirty_ ? *dirty_ : SDL_Rect{0, 0, 1 << 20, 1 << 20};
    if (clip) {
        const SDL_Rect c = outputRect(*clip);
        if (!SDL_IntersectRect(&rc, &c, &rc)) rc = SDL_Rect{0, 0, 0, 0};
    }
    if (part && !SDL_IntersectRect(&rc, part, &rc)) rc = SDL_Rect{0, 0, 0, 0};
    if (clipped_ && rc.x == clip_.x && rc.y == clip_.y && rc.w == clip_.w && rc.h == clip_.h) return;
    SDL_RenderSetClipRect(r_, &rc);
    clip_ = rc;
    clipped_ = true;
}

void Painter::fan(const Shape& s, int corner, double d, SDL_Color c) {
    outline(s, d, corner, a_);
    const int base = static_cast<int>(verts_.size());
    verts_.push_back({{static_cast<float>(s.cx), static_cast<float>(s.cy)}, c, {0, 0}});
    for (const auto& p : a_) verts_.push_back({p, c, {0, 0}});
    const int n = static_cast<int>(a_.size());
    for (int i = 0; i < n; ++i) {
        index_.push_back(base);
        index_.push_back(base + 1 + i);
        index_.push_back(base + 1 + (i + 1) % n);
    }
}

void Painter::ring(const Shape& s, int corner, double d0, SDL_Color c0, double d1, SDL_Color c1) {
    outline(s, d0, corner, a_);
    outline(s, d1, corner, b_);
    const int base = static_cast<int>(verts_.size());
    const int n = static_cast<int>(a_.size());
    for (const auto& p : a_) verts_.push_back({p, c0, {0, 0}});
    for (const auto& p : b_) verts_.push_back({p, c1, {0, 0}});
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        int a0 = base + i, a1 = base + j, b0 = base + n + i, b1 = base + n + j;
        index_.insert(index_.end(), {a0, a1, b1, a0, b1, b0});
    }
}

void Painter::flush(SDL_Renderer* target) {
    // The software renderer truncates each vertex to whole pixels, except where two triangles
    // make an axis-aligned rectangle: that is filled with its height and width truncated on
    // their own, a row or column short at fractional edges (a gap across a straight outline).
    // Whole-pixel vertices draw the same triangles and rectangles that agree with them.
    for (SDL_Vertex& v : verts_) v.position = {std::floor(v.position.x), std::floor(v.position.y)};
    if (!index_.empty())
        SDL_RenderGeometry(target, nullptr, verts_.data(), static_cast<int>(verts_.size()), index_.data(),
                           static_cast<int>(index_.size()));
    verts_.clear();
    index_.clear();
}

namespace {
// Alpha of a blurred edge at distance d outside it (d < 0 inside) for a blur of spread
// sigma, raised by the filter's strength.
double glowAlpha(double d, double sigma, const GlowFilter& g) {
    double m = 0.5 * std::erfc(d / (sigma * std::sqrt(2.0)));
    return std::min(1.0, m * g.strength) * std::clamp(g.alpha, 0.0, 1.0);
}

// Straight alpha from the premultiplied colours blending into a transparent picture leaves.
void unpremultiply(SDL_Surface* s) {
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32& p = px[y * (s->pitch / 4) + x];
            const Uint32 a = p >> 24;
            if (a == 0 || a == 255) continue;
            auto un = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
            p = a << 24 | un(p >> 16 & 0xff) << 16 | un(p >> 8 & 0xff) << 8 | un(p & 0xff);
        }
}

SDL_Color colourAt(const SDL_Surface* s, int x, int y) {
    const Uint32 p = at(s, x, y);
    return SDL_Color{Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
}

bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Pixels of a sliced raster's middle row or column as runs of one colour.
std::vector<Painter::Tex::Run> runsOf(const SDL_Surface* s, int from, int to, bool column, int m) {
    std::vector<Painter::Tex::Run> runs;
    for (int i = from; i < to; ++i) {
        SDL_Color c = column ? colourAt(s, i, m) : colourAt(s, m, i);
        if (!runs.empty() && sameColour(runs.back().c, c)) ++runs.back().len;
        else runs.push_back({i - from, 1, c});
    }
    return runs;
}

// Bands of rows, each with the columns that hold ink on any of its rows and the span in
// them that is the colour at the raster's centre on all of them (drawn as a fill instead of
// a blended copy, the rest as copies). Rows join a band while that costs less than a band of
// their own: a blended pixel costs several filled ones, a copy or fill a few hundred.
std::vector<Painter::Tex::Band> uniformBands(const SDL_Surface* s) {
    const SDL_Color c = colourAt(s, s->w / 2, s->h / 2);
    const int cx = s->w / 2;
    struct Row {
        int lo, hi, from, to;
    };
    std::vector<Row> rows(s->h);
    for (int y = 0; y < s->h; ++y) {
        Row& r = rows[y];
        r.lo = 0, r.hi = s->w;
        while (r.lo < r.hi && (at(s, r.lo, y) >> 24) == 0) ++r.lo;
        while (r.hi > r.lo && (at(s, r.hi - 1, y) >> 24) == 0) --r.hi;
        r.from = r.to = cx;
        if (c.a == 0 || !sameColour(colourAt(s, cx, y), c)) continue;
        while (r.from > r.lo && sameColour(colourAt(s, r.from - 1, y), c)) --r.from;
        ++r.to;
        while (r.to < r.hi && sameColour(colourAt(s, r.to, y), c)) ++r.to;
    }
    auto cost = [](const Painter::Tex::Band& b) {
        if (b.hi <= b.lo) return 0.0;
        const bool filled = b.to - b.from >= 8;
        const double blended = filled ? (b.from - b.lo) + (b.hi - b.to) : b.hi - b.lo;
        return (filled ? 3 : 1) * 200.0 + b.h * (blended * 4 + (filled ? b.to - b.from : 0));
    };
    auto join = [](Painter::Tex::Band b, const Row& r) {
        if (r.hi > r.lo) {
            if (b.hi <= b.lo) b.lo = r.lo, b.hi = r.hi;
            b.lo = std::min(b.lo, r.lo), b.hi = std::max(b.hi, r.hi);
        }
        b.from = std::max(b.from, r.from), b.to = std::min(b.to, r.to);
        ++b.h;
        return b;
    };
    std::vector<Painter::Tex::Band> bands;
    for (int y = 0; y < s->h; ++y) {
        const Painter::Tex::Band alone = join({y, 0, 0, 0, rows[y].from, rows[y].to}, rows[y]);
        if (!bands.empty()) {
            const Painter::Tex::Band joined = join(bands.back(), rows[y]);
            if (cost(joined) <= cost(bands.back()) + cost(alone)) {
                bands.back() = joined;
                continue;
            }
        }
        bands.push_back(alone);
    }
    for (Painter::Tex::Band& b : bands)
        if (b.to - b.from < 8) b.from = b.to = std::clamp(cx, b.lo, std::max(b.lo, b.hi));  // not worth a fill
    return bands;
}
}  // namespace

// The shape's soft-edged geometry (halo, fill, outline) as it looks at full opacity, in
// output pixels: drawn once into a raster, then copied.
void Painter::shapeGeometry(const Shape& s, const ShapeLook& sl) {
    const int corner = cornerSteps(s, sl.reach);
    const std::optional<GlowFilter>& g = sl.glow;
    auto halo = [&](bool inner) {
        const SDL_Color gc = rgba(g->colour, 1);
        constexpr int rings = 8;
        const double depth = inner ? std::min(sl.reach, std::min(s.hw, s.hh)) : sl.reach;
        for (int i = 0; i < rings; ++i) {
            double d0 = depth * i / rings, d1 = depth * (i + 1) / rings;
            SDL_Color c0 = gc, c1 = gc;
            c0.a = static_cast<Uint8>(std::lround(gc.a * glowAlpha(d0, sl.sigma, *g)));
            c1.a = static_cast<Uint8>(std::lround(gc.a * glowAlpha(d1, sl.sigma, *g)));
            if (inner) ring(s, corner, -d0, c0, -d1, c1);
            else ring(s, corner, d0, c0, d1, c1);
        }
        if (!inner && !g->knockout) {  // the blurred ink under the object itself
            SDL_Color c0 = gc;
            c0.a = static_cast<Uint8>(std::lround(gc.a * glowAlpha(0, sl.sigma, *g)));
            fan(s, corner, 0, c0);
        }
    };
    if (g && !g->inner) halo(false);
    if (!(g && g->knockout)) {
        const SDL_Color fill = rgba(sl.fill, 1);
        if (fill.a > 0) {
            fan(s, corner, -0.5, fill);
            ring(s, corner, -0.5, fill, 0.5, clear(fill));
        }
        if (sl.stroke != 0 && sl.strokeWidth > 0) {
            const double w = sl.strokeWidth;
            SDL_Color sc = rgba(sl.stroke, std::min(1.0, w));
            const double half = std::max(w / 2, 0.5);
            ring(s, corner, -half - 0.5, clear(sc), -half + 0.5, sc);
            ring(s, corner, -half + 0.5, sc, half - 0.5, sc);
            ring(s, corner, half - 0.5, sc, half + 0.5, clear(sc));
        }
    }
    if (g && g->inner) halo(true);
}

// A rounded rectangle at least 2k+1 pixels across is kept as a small raster of its corners
// and one middle row and column (`k` the corners' reach into the box), whatever its size:
// the straight edges are rows and columns of one colour each, the middle a single colour.
// Other shapes are rastered whole at their size. Either way the raster is made once per look.
const Painter::Tex* Painter::shapeRaster(const ShapeLook& sl, int w, int h) {
    const double stroke = sl.stroke ? std::max(sl.strokeWidth / 2, 0.5) + 0.5 : 0.0;  // how far the outline reaches, in and out
    const double inward = std::max({0.5, stroke, sl.glow && sl.glow->inner ? sl.reach : 0.0});
    const int k = static_cast<int>(std::ceil(std::max(sl.rx, sl.ry) + inward)) + 2;
    const bool slicedX = !sl.ellipse && w >= 2 * k + 1, slicedY = !sl.ellipse && h >= 2 * k + 1;
    const double outward = std::max({0.5, stroke, sl.glow && !sl.glow->inner ? sl.reach : 0.0});
    const int pad = static_cast<int>(std::ceil(outward)) + 1;
    const int bw = slicedX ? 2 * k + 1 : w, bh = slicedY ? 2 * k + 1 : h;

    char buf[200];
    std::snprintf(buf, sizeof buf, "S%d|%.2f,%.2f|%08x|%08x,%.2f", sl.ellipse ? 1 : 0, sl.rx, sl.ry, sl.fill,
                  sl.stroke, sl.strokeWidth);
    key_.assign(buf);
    if (sl.glow) {
        const GlowFilter& g = *sl.glow;
        std::snprintf(buf, sizeof buf, "|G%08x,%.3f,%.3f,%.3f,%.3f,%d%d", g.colour, g.alpha, sl.sigma, sl.reach,
                      g.strength, g.inner ? 1 : 0, g.knockout ? 1 : 0);
        key_ += buf;
    }
    key_ += '@';
    key_ += slicedX ? "s" : std::to_string(w);
    key_ += 'x';
    key_ += slicedY ? "s" : std::to_string(h);
    if (Tex* t = find(key_)) return t->texture ? t : nullptr;

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, bw + 2 * pad, bh + 2 * pad, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* scratch = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!scratch) {
        if (s) SDL_FreeSurface(s);
        store(key_, nullptr);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(scratch, SDL_BLENDMODE_BLEND);
    const Shape shape{pad + bw / 2.0, pad + bh / 2.0, bw / 2.0, bh / 2.0, std::min(sl.rx, bw / 2.0),
                      std::min(sl.ry, bh / 2.0), sl.ellipse};
    shapeGeometry(shape, sl);
    flush(scratch);
    SDL_RenderFlush(scratch);
    SDL_DestroyRenderer(scratch);
    unpremultiply(s);

    Tex extra;
    extra.pad = pad;
    extra.kx = slicedX ? k : -1;
    extra.ky = slicedY ? k : -1;
    if (slicedX) extra.runs[0] = runsOf(s, 0, s->h, false, pad + k);
    if (slicedY) extra.runs[1] = runsOf(s, 0, s->w, true, pad + k);
    if (slicedX && slicedY) {
        extra.middle = colourAt(s, pad + k, pad + k);
    } else if (!slicedX && !slicedY) {
        extra.bands = uniformBands(s);
        extra.middle = colourAt(s, s->w / 2, s->h / 2);
    }
    Tex* t = store(key_, s, false);  // frees `s`: what is read from it is in `extra`
    t->pad = extra.pad;
    t->kx = extra.kx;
    t->ky = extra.ky;
    t->runs[0] = std::move(extra.runs[0]);
    t->runs[1] = std::move(extra.runs[1]);
    t->middle = extra.middle;
    t->bands = std::move(extra.bands);
    return t->texture ? t : nullptr;
}

void Painter::fill(const SDL_Rect& r, SDL_Color c, double alpha) {
    if (r.w <= 0 || r.h <= 0) return;
    const auto a = static_cast<Uint8>(std::lround(c.a * alpha));
    if (a == 0) return;
    if (SDL_Surface* out = direct(); out && blendFill(out, r, c, a, false, clipRect())) return;
    if (software_ && (a < 255 || r.w < 1024)) {
        // The software renderer blends a see-through fill pixel by pixel, and fills opaque
        // rows with stores that bypass the cache, fast for long rows but slow for short ones.
        // Copies of a picture of the colour are several times faster for those: an opaque
        // picture at that opacity, or for an opaque fill one in the other of the two 32-bit
        // formats, which SDL converts with plain stores.
        const bool opaque = a == 255;
        const Uint32 format = opaque && outputFormat_ != SDL_PIXELFORMAT_ARGB8888 ? SDL_PIXELFORMAT_ARGB8888
                                                                                  : SDL_PIXELFORMAT_RGB888;
        char key[16];
        std::snprintf(key, sizeof key, "%c%02x%02x%02x", opaque ? 'Q' : 'P', c.r, c.g, c.b);
        // At most 32 rows, copied as often as the fill is tall.
        constexpr int kRows = 32;
        Tex* p = find(key);
        if (!p || p->w < r.w || p->h < std::min(r.h, kRows)) {
            const int w = std::max(r.w, p ? p->w : 0), h = std::max(std::min(r.h, kRows), p ? p->h : 0);
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
            if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
            if (p) drop(key);
            p = store(key, s, false);
            if (p->texture && opaque) SDL_SetTextureBlendMode(p->texture, SDL_BLENDMODE_NONE);
        }
        if (p->texture) {
            SDL_SetTextureAlphaMod(p->texture, a);
            for (int y = 0; y < r.h; y += p->h) {
                const SDL_Rect src{0, 0, r.w, std::min(p->h, r.h - y)}, dst{r.x, r.y + y, src.w, src.h};
                SDL_RenderCopy(r_, p->texture, &src, &dst);
            }
            return;
        }
    }
    SDL_SetRenderDrawBlendMode(r_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, a);
    SDL_RenderFillRect(r_, &r);
}

void Painter::copy(const Tex& t, const SDL_Rect& src, int x, int y) {
    if (src.w <= 0 || src.h <= 0) return;
    Uint8 a = 0;
    SDL_GetTextureAlphaMod(t.texture, &a);
    if (a == 255 && blendInto(t, src, x, y)) return;
    const SDL_Rect dst{x, y, src.w, src.h};
    SDL_RenderCopy(r_, t.texture, &src, &dst);
}

bool Painter::blendInto(const Tex& t, const SDL_Rect& src, int x, int y) {
    Uint32 format = 0;
    SDL_Surface* out = direct();
    void* pixels = nullptr;
    int pitch = 0;
    if (!out || SDL_QueryTexture(t.texture, &format, nullptr, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || SDL_LockTexture(t.texture, nullptr, &pixels, &pitch) != 0)
        return false;
    blendPixels(pixels, pitch, t.w, t.h, src, out, x, y, clipRect());
    SDL_UnlockTexture(t.texture);
    return true;
}

SDL_Surface* Painter::direct() {
    if (!target_) return nullptr;
    SDL_RenderFlush(r_);  // what the renderer has queued goes first
    return target_;
}

SDL_Rect Painter::clipRect() const { return clipped_ ? clip_ : SDL_Rect{0, 0, 1 << 20, 1 << 20}; }

void Painter::drawShape(const DrawItem& it, const Transform& t) {
    const Look& l = it.look;
    const Rect sr = t.apply(l.box);
    // Edges on whole pixels, so that one raster serves the shape wherever it stands.
    const int x0 = static_cast<int>(std::lround(sr.x)), y0 = static_cast<int>(std::lround(sr.y));
    const int w = static_cast<int>(std::lround(sr.right())) - x0, h = static_cast<int>(std::lround(sr.bottom())) - y0;
    if (w <= 0 || h <= 0) return;

    ShapeLook sl;
    sl.ellipse = l.kind == Look::Kind::Ellipse;
    sl.rx = std::round(std::min(l.radius * std::abs(t.sx), w / 2.0) * 4) / 4;
    sl.ry = std::round(std::min(l.radius * std::abs(t.sy), h / 2.0) * 4) / 4;
    sl.fill = l.fill;
    if (l.stroke != 0 && l.strokeWidth > 0) {
        sl.stroke = l.stroke;
        sl.strokeWidth = std::round(l.strokeWidth * (std::abs(t.sx) + std::abs(t.sy)) / 2 * 4) / 4;
    }
    if (it.glow) {
        const GlowFilter& g = *it.glow;
        const double b = (g.blurX * view_.sx + g.blurY * view_.sy) / 2;
        const int q = std::clamp(g.quality, 1, 3);
        sl.glow = g;
        sl.sigma = std::sqrt(std::max(0.1, q * (b * b - 1) / 12));
        sl.reach = 3 * sl.sigma;
    }
    if ((sl.fill & 0xff) == 0 && !sl.stroke && !sl.glow) return;
    const Tex* r = shapeRaster(sl, w, h);
    if (!r) return;
    SDL_SetTextureAlphaMod(r->texture, static_cast<Uint8>(std::lround(std::clamp(it.alpha, 0.0, 1.0) * 255)));
    const int p = r->pad;
    if (r->kx >= 0 || r->ky >= 0) {
        // Along a sliced axis: the raster's near part, its middle line stretched over the
        // box, its far part. A cell that is middle on one axis is rows (or columns) of one
        // colour each, filled; middle on both, the fill colour; else a copy.
        struct Span {
            int src, len, dst, dstLen;
            bool middle;
        };
        auto spans = [p](int k, int from, int size, int rasterSize) {
            std::vector<Span> v;
            if (k < 0) return std::vector<Span>{{0, rasterSize, from - p, rasterSize, false}};
            const int m = p + k;
            v.push_back({0, m, from - p, m, false});
            v.push_back({m, 1, from + k, size - 2 * k, true});
            v.push_back({m + 1, m, from + size - k, m, false});
            return v;
        };
        const std::vector<Span> columns = spans(r->kx, x0, w, r->w);
        for (const Span& ys : spans(r->ky, y0, h, r->h))
            for (const Span& xs : columns) {
                if (xs.middle && ys.middle) {
                    fill({xs.dst, ys.dst, xs.dstLen, ys.dstLen}, r->middle, it.alpha);
                } else if (xs.middle || ys.middle) {
                    const Span& along = xs.middle ? ys : xs;  // the axis the runs go down
                    for (const Tex::Run& run : r->runs[xs.middle ? 0 : 1]) {
                        const int a = std::max(run.from, along.src), b = std::min(run.from + run.len, along.src + along.len);
                        if (a >= b) continue;
                        const int at = along.dst + a - along.src;
                        fill(xs.middle ? SDL_Rect{xs.dst, at, xs.dstLen, b - a} : SDL_Rect{at, ys.dst, b - a, ys.dstLen},
                             run.c, it.alpha);
                    }
                } else {
                    copy(*r, {xs.src, ys.src, xs.len, ys.len}, xs.dst, ys.dst);
                }
            }
        return;
    }
    const int ox = x0 - p, oy = y0 - p;
    // Band by band: the uniform middle as a fill, the ink on either side as copies.
    for (const Tex::Band& b : r->bands) {
        if (b.hi <= b.lo) continue;
        copy(*r, {b.lo, b.y, b.from - b.lo, b.h}, ox + b.lo, oy + b.y);
        const SDL_Rect middle{ox + b.from, oy + b.y, b.to - b.from, b.h};
        if (r->middle.a == 255) fill(middle, r->middle, it.alpha);
        // A see-through middle is blended as the raster would be, or copied.
        else if (SDL_Surface* out = it.alpha >= 1 ? direct() : nullptr;
                 !out || !blendFill(out, middle, r->middle, r->middle.a, true, clipRect()))
            copy(*r, {b.from, b.y, b.to - b.from, b.h}, middle.x, middle.y);
        copy(*r, {b.to, b.y, b.hi - b.to, b.h}, ox + b.to, oy + b.y);
    }
}

void Painter::drawTexture(const DrawItem& it, const Tex& tex, const std::string& key, SDL_FRect dst,
                          Colour tint) {
    const double perPixel = tex.w / std::max(1e-3, double(dst.w));
    auto drawGlow = [&] {
        int pad = 0;
        std::string glowKey = key;  // a copy: `key` may be the member that lookups rebuild
        const Tex* gt = glowOf(tex, glowKey, *it.glow, perPixel, pad);
        if (!gt) return;
        const float grow = static_cast<float>(pad / perPixel);
        SDL_FRect gd{dst.x - grow, dst.y - grow, dst.w + 2 * grow, dst.h + 2 * grow};
        blit(*gt, glowKey, gd, rgba(0xffffffff, it.alpha));
    };
    if (it.glow && !it.glow->inner) drawGlow();
    if (!(it.glow && it.glow->knockout)) blit(tex, key, dst, rgba(tint, it.alpha));
    if (it.glow && it.glow->inner) drawGlow();
}

namespace {
// Takes `o` out of the rectangles in `v`, each split into at most four that do not overlap.
void subtract(std::vector<SDL_Rect>& v, const SDL_Rect& o, std::vector<SDL_Rect>& out) {
    out.clear();
    for (const SDL_Rect& r : v) {
        SDL_Rect x;
        if (!SDL_IntersectRect(&r, &o, &x)) {
            out.push_back(r);
            continue;
        }
        if (x.y > r.y) out.push_back({r.x, r.y, r.w, x.y - r.y});
        if (x.y + x.h < r.y + r.h) out.push_back({r.x, x.y + x.h, r.w, r.y + r.h - x.y - x.h});
        if (x.x > r.x) out.push_back({r.x, x.y, x.x - r.x, x.h});
        if (x.x + x.w < r.x + r.w) out.push_back({x.x + x.w, x.y, r.x + r.w - x.x - x.w, x.h});
    }
    v.swap(out);
}

long area(const SDL_Rect& r) { return long(r.w) * r.h; }
}  // namespace

// Output rectangles that an item surely paints opaque: the inside of an opaque shape away
// from its soft rim (a rounded rectangle's cross and middle, boxes inside an ellipse).
void Painter::opaqueParts(const DrawItem& it, std::vector<SDL_Rect>& out) const {
    const Look& l = it.look;
    if ((l.kind != Look::Kind::Rect && l.kind != Look::Kind::Ellipse) || it.alpha < 1 || it.glow ||
        (l.fill & 0xff) != 0xff)
        return;
    const Transform t = outputTransform(it);
    const Rect sr = t.apply(l.box);
    if (sr.empty) return;
    // The box on whole pixels, as the shape is drawn.
    const double x0 = std::lround(sr.x), y0 = std::lround(sr.y);
    const double x1 = std::lround(sr.right()), y1 = std::lround(sr.bottom());
    // Inside the rim and the outline (whose inner edge blends over the fill).
    double in = 2;
    if (l.stroke != 0 && l.strokeWidth > 0) in += l.strokeWidth * (std::abs(t.sx) + std::abs(t.sy)) / 2 + 1;
    const SDL_Rect clip = it.clip ? outputRect(*it.clip) : SDL_Rect{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};
    auto add = [&](double l, double t, double r, double b) {
        const int x = static_cast<int>(std::ceil(l)), y = static_cast<int>(std::ceil(t));
        const SDL_Rect box{x, y, static_cast<int>(std::floor(r)) - x, static_cast<int>(std::floor(b)) - y};
        SDL_Rect o;
        if (box.w > 0 && box.h > 0 && SDL_IntersectRect(&box, &clip, &o)) out.push_back(o);
    };
    if (l.kind == Look::Kind::Ellipse) {
        const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, a = (x1 - x0) / 2, b = (y1 - y0) / 2;
        for (double deg : {45.0, 25.0, 65.0}) {
            const double hw = a * std::cos(deg * kPi / 180) - in, hh = b * std::sin(deg * kPi / 180) - in;
            add(cx - hw, cy - hh, cx + hw, cy + hh);
        }
        return;
    }
    const double rx = std::min(l.radius * std::abs(t.sx), (x1 - x0) / 2);
    const double ry = std::min(l.radius * std::abs(t.sy), (y1 - y0) / 2);
    if (rx <= 0 || ry <= 0) {
        add(x0 + in, y0 + in, x1 - in, y1 - in);
        return;
    }
    const double ix = rx * (1 - std::sqrt(0.5)), iy = ry * (1 - std::sqrt(0.5));
    add(x0 + in, y0 + ry + in, x1 - in, y1 - ry - in);
    add(x0 + rx + in, y0 + in, x1 - rx - in, y1 - in);
    add(x0 + ix + in, y0 + iy + in, x1 - ix - in, y1 - iy - in);
}

void Painter::drawItems(const std::vector<DrawItem>& items, std::size_t from) {
    // Back to front: the parts of each item that later opaque shapes leave showing. An item
    // wholly hidden is left out; on the software renderer one mostly hidden is drawn only in
    // the pieces that show (a graphics card pays per command, not per covered pixel).
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r_, &ow, &oh);
    const SDL_Rect output{0, 0, ow, oh};
    cover_.clear();
    parts_.clear();
    shows_.assign(items.size(), {0, -1});
    for (std::size_t i = items.size(); i-- > from;) {
        const DrawItem& it = items[i];
        if (it.alpha <= 0 || (it.clip && it.clip->empty)) continue;
        const Rect reach = reachOf(it);
        if (reach.empty) continue;
        SDL_Rect r = outputRect(reach);
        r = SDL_Rect{r.x - 8, r.y - 8, r.w + 16, r.h + 16};  // a margin for rims the reach leaves out
        if (!SDL_IntersectRect(&r, &output, &r)) {
            shows_[i] = {0, 0};
            continue;
        }
        // The opaque parts over it that hide a good share: the largest first, while the
        // pieces left stay few.
        hiding_.clear();
        bool hidden = false;
        for (const SDL_Rect& o : cover_) {
            SDL_Rect x;
            if (!SDL_IntersectRect(&r, &o, &x)) continue;
            if (x.w == r.w && x.h == r.h) {
                hidden = true;
                break;
            }
            if (software_ && area(x) >= std::max(4096L, area(r) / 8)) hiding_.push_back(x);
        }
        if (hidden) {
            shows_[i] = {0, 0};
        } else if (!hiding_.empty()) {
            std::sort(hiding_.begin(), hiding_.end(),
                      [](const SDL_Rect& a, const SDL_Rect& b) { return area(a) > area(b); });
            pieces_.assign(1, r);
            for (const SDL_Rect& o : hiding_) {
                scratch_ = pieces_;
                subtract(scratch_, o, spare_);
                if (scratch_.size() <= 6) pieces_.swap(scratch_);
                if (pieces_.empty()) break;
            }
            shows_[i] = {static_cast<int>(parts_.size()), static_cast<int>(pieces_.size())};
            parts_.insert(parts_.end(), pieces_.begin(), pieces_.end());
        }
        opaqueParts(it, cover_);
    }
    for (std::size_t i = from; i < items.size(); ++i) {
        const DrawItem& it = items[i];
        if (it.alpha <= 0) continue;
        if (it.clip && it.clip->empty) continue;  // clipped away entirely
        if (dirty_) {  // only what reaches the part being redrawn
            const Rect r = reachOf(it);
            if (r.empty || r.right() * view_.sx < dirty_->x || r.x * view_.sx > dirty_->x + dirty_->w ||
                r.bottom() * view_.sy < dirty_->y || r.y * view_.sy > dirty_->y + dirty_->h)
                continue;
        }
        const auto [first, count] = shows_[i];
        if (count < 0) {
            setClip(it.clip);
            drawItem(it);
        }
        for (int k = 0; k < count; ++k) {
            setClip(it.clip, &parts_[first + k]);
            drawItem(it);
        }
    }
}

void Painter::drawItem(const DrawItem& it) {
    const Look& l = it.look;
    const Transform t = outputTransform(it);
    const Rect sr = t.apply(l.box);
    if (sr.empty || sr.w <= 0 || sr.h <= 0) return;
    const bool flipH = l.mirror != (t.sx < 0), flipV = t.sy < 0;
    switch (l.kind) {
        case Look::Kind::HitArea: break;
        case Look::Kind::Rect:
        case Look::Kind::Ellipse: drawShape(it, t); break;
        case Look::Kind::Emoji: {
            const Tex* tex = emoji(l.text, flipH, flipV);
            if (!tex) {  // no emoji font: a soft grey tile keeps the layout readable
                DrawItem stand = it;
                stand.look = Look::rect(l.box.w, l.box.h, 0xccccccff, std::min(l.box.w, l.box.h) / 5,
                                        l.box.centre().x, l.box.centre().y);
                drawShape(stand, t);
                break;
            }
            const double k = std::min(sr.w / tex->w, sr.h / tex->h);
            const Point c = sr.centre();
            SDL_FRect dst{static_cast<float>(c.x - tex->w * k / 2), static_cast<float>(c.y - tex->h * k / 2),
                          static_cast<float>(tex->w * k), static_cast<float>(tex->h * k)};
            drawTexture(it, *tex, key_, dst, 0xffffffff);
            break;
        }
        case Look::Kind::Text: {
            if (l.text.empty()) break;
            const double ex = std::abs(t.sx), ey = std::abs(t.sy);
            const int px = std::clamp(static_cast<int>(std::lround(l.fontSize * rasterScale(ey))), 4, 400);
            const Tex* tex = text(l.text, px, l.bold, l.align, flipH, flipV);
            if (!tex) break;
            double w = tex->w * l.fontSize * ex / px, h = tex->h * l.fontSize * ey / px;
            const double fit = std::min({1.0, sr.w / w, sr.h / h});  // never spill out of the box
            w *= fit, h *= fit;
            double x = l.align < 0 ? sr.x : l.align > 0 ? sr.right() - w : sr.x + (sr.w - w) / 2;
            SDL_FRect dst{static_cast<float>(x), static_cast<float>(sr.y + (sr.h - h) / 2),
                          static_cast<float>(w), static_cast<float>(h)};
            drawTexture(it, *tex, key_, dst, l.fill);
            break;
        }
    }
}

// The last item that is an opaque rectangle over the whole output (a screen's background):
// nothing before it shows, so drawing starts there, with no clearing. items_.size() if none.
std::size_t Painter::lastCover(int w, int h) const {
    for (std::size_t i = items_.size(); i-- > 0;) {
        const DrawItem& it = items_[i];
        const Look& l = it.look;
        if (l.kind != Look::Kind::Rect || it.alpha < 1 || (l.fill & 0xff) != 0xff || it.glow || l.radius > 0 ||
            l.stroke)
            continue;
        auto covers = [&](const Rect& r) {
            return !r.empty && std::lround(r.x * view_.sx) <= 0 && std::lround(r.y * view_.sy) <= 0 &&
                   std::lround(r.right() * view_.sx) >= w && std::lround(r.bottom() * view_.sy) >= h;
        };
        // A clip counts only when it leaves the whole output (the stage's own scroll rectangle).
        if (covers(it.world.apply(l.box)) && (!it.clip || covers(*it.clip))) return i;
    }
    return items_.size();
}

// The stage box an item can put pixels in: its look, its outline and halo, within its clip.
Rect Painter::reachOf(const DrawItem& it) const {
    Rect r = it.world.apply(it.look.box);
    if (r.empty) return r;
    double m = 2 / std::min(view_.sx, view_.sy) + it.look.strokeWidth * std::abs(it.world.sx);
    if (it.glow) m += 2 * std::max(it.glow->blurX, it.glow->blurY) + 4;
    r = Rect::of(r.x - m, r.y - m, r.w + 2 * m, r.h + 2 * m);
    return it.clip ? r.intersected(*it.clip) : r;
}

bool Painter::drawStage(Stage& stage, bool always) {
    ++frame_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    evict(std::max<std::size_t>(std::size_t(16) << 20, std::size_t(w) * h * 4 * 8));
    const bool resized = w / kStageWidth != view_.sx || h / kStageHeight != view_.sy;
    view_.sx = w / kStageWidth;
    view_.sy = h / kStageHeight;
    items_.clear();
    collectDrawItems(stage, items_);
    dirty_.reset();
    if (!always && !resized && items_.size() == shown_.size()) {
        // Where the two frames differ; a software renderer keeps the rest of its picture.
        Rect d;
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (!sameItem(items_[i], shown_[i])) d = d.united(reachOf(items_[i])).united(reachOf(shown_[i]));
        if (d.empty) return false;
        const SDL_Rect o = outputRect(d), output{0, 0, w, h};
        SDL_Rect part{o.x - 1, o.y - 1, o.w + 2, o.h + 2};
        if (!SDL_IntersectRect(&part, &output, &part)) return false;
        if (software_ && part.w * part.h < w * h / 2) dirty_ = part;
    }
    SDL_RenderSetClipRect(r_, nullptr);
    clipped_ = false;
    target_ = software_ && output_ ? output_() : nullptr;
    if (target_) outputFormat_ = target_->format->format;
    if (target_ && (target_->w != w || target_->h != h || SDL_MUSTLOCK(target_) || !blendable(target_)))
        target_ = nullptr;
    const std::size_t cover = lastCover(w, h);
    const SDL_Color white{255, 255, 255, 255};
    if (cover == items_.size()) {
        fill(dirty_ ? *dirty_ : SDL_Rect{0, 0, w, h}, white, 1);
    } else {
        // The cover's soft rim can be see-through on the output's outermost pixels: those
        // blend over white, as over the cleared picture.
        constexpr int rim = 4;
        for (const SDL_Rect& e : {SDL_Rect{0, 0, w, rim}, SDL_Rect{0, h - rim, w, rim}, SDL_Rect{0, rim, rim, h - 2 * rim},
                                  SDL_Rect{w - rim, rim, rim, h - 2 * rim}}) {
            SDL_Rect part = e;
            if (!dirty_ || SDL_IntersectRect(&*dirty_, &e, &part)) fill(part, white, 1);
        }
    }
    drawItems(items_, cover == items_.size() ? 0 : cover);
    target_ = nullptr;
    dirty_.reset();
    setClip(std::nullopt);
    std::swap(items_, shown_);
    ++drawn_;
    return true;
}

// ---- public entry points

Painter& painterFor(SDL_Renderer* renderer) {
    auto& p = painters()[renderer];
    if (!p) p = std::make_unique<Painter>(renderer);
    return *p;
}

void draw(SDL_Renderer* renderer, Stage& stage) { painterFor(renderer).drawStage(stage); }

void releaseRenderer(SDL_Renderer* renderer) { painters().erase(renderer); }

}  // namespace rt::sdl
