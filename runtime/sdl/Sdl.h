#pragma once
// The SDL2 front end: window, input, drawing, mixer and app services. Only the host's
// main() includes this; the game sees the runtime's interfaces and never an SDL type.
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/App.h"
#include "runtime/Audio.h"
#include "runtime/Geometry.h"
#include "runtime/Stage.h"

struct SDL_Renderer;

namespace rt {
class Stage;
}

namespace rt::sdl {

// ---- window and run loop

struct Options {
    bool fullscreen = false;  // --fullscreen; F11 toggles while running
    std::string title = "Vetwick";
    int width = 800, height = 480;  // initial window size
    // Unattended play: asked before each frame for that frame's pointer input, which goes
    // through the window's own event path as SDL mouse events; a value ends the run with
    // that exit code.
    std::function<std::optional<int>(std::vector<PointerInput>&)> pilot;
};

// Opens the window, runs `boot` once (it builds the game on rt::stage()), then runs
// rt::stage().runFrame() 25 times a second, sleeping between frames, until the window
// closes or the app quits. A frame is drawn only when it differs from the one on show (or
// the window lost its picture), and never while the window is hidden or minimised. When
// the runtime has no stage or services yet, it is built around an SdlAudio and an SdlApp
// that live as long as the window. Returns 0 (or the pilot's exit code), or 1 when no
// window could be opened. VETWICK_FRAME_STATS=1 prints frame times to stderr at the end.
int runWindow(const Options& options, std::function<void()> boot);

// True when SDL's video starts on a driver that shows windows to someone (not the offscreen
// or dummy ones it falls back to when DISPLAY names no server). `driver` gets its name.
bool canShowWindows(std::string* driver = nullptr);

// Draws the stage's current frame with the software renderer into an 800 by 480 picture
// and writes it as PNG. Needs no window (works in headless runs). False on failure.
bool screenshot(Stage& stage, const std::string& pngFile);

// Clears the renderer's output and draws the stage stretched over all of it (does not
// present). Textures are cached per renderer; call releaseRenderer before destroying it.
void draw(SDL_Renderer* renderer, Stage& stage);
void releaseRenderer(SDL_Renderer* renderer);

// Window point (in window coordinates of a window of w by h) to stage point: each axis is
// stretched on its own, so the stage fills the window exactly.
Point windowToStage(double wx, double wy, int windowW, int windowH);
// Touch position (0..1 across the window on each axis) to stage point.
Point touchToStage(double nx, double ny);

// ---- sound

class Mixer;

// The sound backend: `effectChannels` channels for effects plus a few for music, each play
// on its own channel, mixed by our own mixer (never clipping) into SDL's audio device. A
// file assets/sound/<asset>.ogg (.wav, .flac) replaces the asset's placeholder. Placeholders,
// files and music streams are made on a loader thread: a play never waits for them, its
// channel starts as soon as its sound is ready. Works without an audio device: then nothing
// is heard, but plays still take channels and return handles, and one-shots end after
// their length.
class SdlAudio : public AudioBackend {
public:
    struct Config {
        int effectChannels = 128;
        int musicChannels = 2;
        bool openDevice = true;  // false: the silent fallback, even when a device exists
        bool pull = false;       // no device, but the caller mixes the output with mix()
        std::string soundDir;    // "" : <executable dir>/assets/sound, else <source>/assets/sound
    };
    SdlAudio();
    explicit SdlAudio(Config config);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::optional<ChannelHandle> play(const std::string& asset, double startMs, int repeats,
                                      double level, double pan, bool music) override;
    void stop(ChannelHandle h) override;
    void setLevel(ChannelHandle h, double level) override;
    bool isPlaying(ChannelHandle h) const override;
    void stopAll() override;

    bool hasDevice() const;               // false: silent fallback
    const std::string& soundDir() const;  // where sound files are looked for

    // Pull mode: the next `frames` stereo frames of the output, as the device would get them.
    void mix(float* stereo, int frames);
    const Mixer& mixer() const;
    // Waits until the loader has made everything asked for so far; false on time-out.
    bool settle(double timeoutMs);
    // The length of an effect's sound once it is made (0 before).
    std::size_t effectFrames(const std::string& asset) const;
    // Lets go of the made sound of an effect that will not be played again (its plays
    // still sounding keep it until they end); a later play makes it anew.
    void forget(const std::string& asset);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Plays `row` once through `audio` (in pull mode, nothing else playing) at level 1 and
// returns what the mixer put out, stereo: a one-shot whole, a loop as one seamless pass (for
// a looping music, one pass with the ringing of its end folded onto its start, as it sounds
// when it goes round).
std::vector<float> renderAsPlayed(SdlAudio& audio, const SoundRow& row);

// The sound table of the game module `dir`/Vetwick.so (kept loaded, so the rows stay valid).
// Empty, with `error` set, when the module or its table cannot be found.
std::vector<SoundRow> gameSoundTable(const std::string& dir, std::string& error);

// Every asset of `rows` once, in table order: an asset on two rows counts as looping when
// either loops.
std::vector<SoundRow> soundAssets(const std::vector<SoundRow>& rows);

// Renders every asset of soundAssets(rows) as renderAsPlayed does, on a fresh pull-mode
// backend that reads no sound files, and hands each to `each` (false stops the walk). One
// sound is held at a time, so the whole table needs no more memory than its longest sound.
struct RenderedSound {
    SoundRow row;
    std::vector<float> stereo;
};
void renderTable(const std::vector<SoundRow>& rows, const std::function<bool(const RenderedSound&)>& each);

// Writes every asset of `rows` as DIR/<asset>.wav (16-bit stereo PCM at 44.1 kHz) as the game
// plays it at level 1, placeholders only (files in assets/sound/ are not read). Returns 0, or
// 2 when DIR cannot be made or written (said on `err`).
int renderSounds(const std::vector<SoundRow>& rows, const std::string& dir, std::ostream& out,
                 std::ostream& err);

// ---- app services

class SdlApp : public AppServices {
public:
    // Opens a link that passed the safety check; true when it was handed to the system.
    using Opener = std::function<bool(const std::string& url)>;
    // Shows the yes/no box; returns true for yes, false for no or when it cannot be shown.
    using Asker = std::function<bool(const DialogRequest& req)>;
    // Shows an error in a box with one button; returns when it is closed.
    using Teller = std::function<void(const std::string& title, const std::string& text)>;

    SdlApp();  // SDL_OpenURL, SDL_ShowMessageBox and the build's list of link hosts

    void setKeepAwake(bool on) override;
    void quit() override;
    std::string cpuArchitecture() const override;
    void showDialog(const DialogRequest& req, std::function<void(bool)> answer) override;
    bool openLink(const std::string& url, const std::string& window) override;
    void trackScreenView(const std::string& name) override;
    // Standard error, then a box over the window.
    void reportError(const std::string& error, const std::string& detail) override;

    bool quitRequested() const { return quit_; }
    bool keepAwake() const { return keepAwake_; }

    Opener opener;                          // replaceable (tests open nothing)
    Asker asker;                            // replaceable
    Teller teller;                          // replaceable
    std::vector<std::string> allowedHosts;  // hosts links may go to

private:
    bool quit_ = false;
    bool keepAwake_ = false;
};

}  // namespace rt::sdl
