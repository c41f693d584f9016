/*
 * Turns text scores into lists of timed note events and makes sound from them. parseScore builds a
 * Score whose times are already in output frames, and placeholderScore caches one for each asset
 * name. MusicSynth::make prepares a FluidSynth instance, and each stream from MusicSynth::play
 * walks a Score's events and mixes the result into the caller's buffer. The streams share that one
 * synthesiser: the latest to begin reading takes it over, and the one before goes silent.
 * renderScore uses no synthesiser and draws the same events as simple sine tones.
 */
#include "Score.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "Synth.h"

namespace rt::sdl {

// The score files, built into the program (generated from runtime/sdl/scores/).
struct ScoreText {
    const char* name;
    const char* text;
};
extern const ScoreText kScoreTexts[];
extern const int kScoreTextCount;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kDrumChannel = 9;
constexpr double kRingSeconds = 4;  // longest ringing out after the last pass

// Drum parts all share channel 9; the other parts take the remaining channels in order and step
// over it. Parts melodic, drums, melodic get 0, 9 and 1, and a tenth melodic part gets 10. Fifteen
// melodic parts fill what is left of the 16 playing channels.
int midiChannel(const Score& s, int part) {
    if (s.parts[part].drums) return kDrumChannel;
    int ch = 0;
    for (int i = 0; i < part; ++i)
        if (!s.parts[i].drums) ++ch;
    return ch >= kDrumChannel ? ch + 1 : ch;
}

// "c4" "f#5" "bb3" "n36" -> MIDI key; -1 when it is none of these.
int parseKey(const std::string& t) {
    if (t.size() >= 2 && t[0] == 'n') {
        int k = 0;
        for (std::size_t i = 1; i < t.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(t[i]))) return -1;
            k = k * 10 + (t[i] - '0');
        }
        return k <= 127 ? k : -1;
    }
    // Semitones above C, indexed from the letter a, so a and b come first with 9 and 11.
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (t.empty() || t[0] < 'a' || t[0] > 'g') return -1;
    int key = steps[t[0] - 'a'];
    std::size_t i = 1;
    // In "bb3" the second b is a flat; in "b3" a digit follows the letter, so nothing is lowered.
    if (i < t.size() && t[i] == '#') ++key, ++i;
    else if (i < t.size() && t[i] == 'b' && i + 1 < t.size()) --key, ++i;
    // Exactly one digit, the octave, must be left here.
    if (i + 1 != t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return -1;
    // The + 1 makes c4 come out as 0 + 12 * 5 = 60; bb3 is 10 + 12 * 4 = 58. The highest key that
    // passes the range check is g9, 127.
    key += 12 * (t[i] - '0' + 1);
    return key >= 0 && key <= 127 ? key : -1;
}

}  // namespace

// Works in a local Score and moves it to `out` only at the end, so a failed parse leaves `out` as
// it was. Notes are kept in beats until the whole text is read, because a tempo line may come
// anywhere and the last one holds for the entire tune.
bool parseScore(const std::string& name, const std::string& text, Score& out, std::string& error) {
    Score s;
    s.name = name;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    struct Note {
        double beat, length;
        int part, key, velocity;
    };
    std::vector<Note> notes;
    // How many beats each part has written so far, in step with s.parts; also the place where its
    // next note starts.
    std::vector<double> partBeats;
    // Length and velocity carry over from note to note and from line to line until the next part
    // resets them.
    double lastLength = 1;
    int velocity = 90;
    double barBeats = 0, barStart = 0;  // beats to a bar, when the score says
    // Returns false so that a caller can report and leave in one statement.
    auto fail = [&](const std::string& why) {
        error = name + " line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // A '#' that starts a word starts a comment (in f#4 it is a sharp).
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
                line.erase(i);
                break;
            }
        std::istringstream words(line);
        std::string w;
        if (!(words >> w)) continue;
        if (w == "tempo") {
            // The lower limit also keeps the division by tempo further down away from zero.
            if (!(words >> s.tempo) || s.tempo < 20 || s.tempo > 400) return fail("bad tempo");
        } else if (w == "beats") {
            if (!(words >> barBeats) || barBeats <= 0) return fail("bad beats");
        } else if (w == "gain") {
            if (!(words >> s.gainDb) || std::abs(s.gainDb) > 40) return fail("bad gain");
        } else if (w == "part") {
            Score::Part p;
            if (!(words >> p.name)) return fail("part needs a name");
            // Settings come in any order as a name and a number; only "drums" stands alone.
            for (std::string k; words >> k;) {
                if (k == "drums") {
                    p.drums = true;
                    continue;
                }
                double v;
                if (!(words >> v)) return fail("'" + k + "' needs a value");
                // Fractions are cut off here. Volume, pan and reverb are not range-checked until
                // takeSynth clamps them.
                if (k == "program") p.program = static_cast<int>(v);
                else if (k == "volume") p.volume = static_cast<int>(v);
                else if (k == "pan") p.pan = static_cast<int>(v);
                else if (k == "reverb") p.reverb = static_cast<int>(v);
                else if (k == "legato") p.legato = v;
                else return fail("unknown part setting '" + k + "'");
            }
            s.parts.push_back(p);
            partBeats.push_back(0);
            barStart = 0;
            lastLength = 1;
            velocity = 90;
        } else {
            if (s.parts.empty()) return fail("notes before the first part");
            const int part = static_cast<int>(s.parts.size()) - 1;
            // Reading the first word of a one-word line reaches the end of the stream, and str()
            // does not reset that state, so without clear() the notes would not be read. Setting
            // the text again also brings back the first word, which is itself a note here.
            words.clear();
            words.str(line);
            while (words >> w) {
                if (w == "|") {
                    // A '|' with no beats since the last one is accepted, so a line may both end
                    // and begin with a bar mark. The tolerance absorbs rounding from lengths such
                    // as .333333. A bar may run over several lines, as barStart outlives the line.
                    if (barBeats > 0 && partBeats[part] > barStart + 1e-6 &&
                        std::abs(partBeats[part] - barStart - barBeats) > 1e-6)
                        return fail("a bar of " + std::to_string(partBeats[part] - barStart) + " beats");
                    barStart = partBeats[part];
                    continue;
                }
                if (w[0] == 'v' && w.size() > 1 && std::isdigit(static_cast<unsigned char>(w[1]))) {
                    // The floor is 1 because velocity 0 marks a note off in the events: v0 plays
                    // as 1.
                    velocity = std::clamp(std::stoi(w.substr(1)), 1, 127);
                    continue;
                }
                std::string body = w;
                // The length stays for the words that follow, rests included: after "r:2 c4" the
                // c4 lasts two beats as well.
                if (auto colon = w.find(':'); colon != std::string::npos) {
                    body = w.substr(0, colon);
                    // std::stod throws when there is no number or it is out of range; both become
                    // an ordinary parse error.
                    try {
                        lastLength = std::stod(w.substr(colon + 1));
                    } catch (...) {
                        return fail("bad length in '" + w + "'");
                    }
                    if (lastLength <= 0 || lastLength > 64) return fail("bad length in '" + w + "'");
                }
                // The notes of a chord share one start and length, and the part moves on once for
                // the whole chord. A rest only moves it on.
                if (body != "r") {
                    std::stringstream chord(body);
                    for (std::string k; std::getline(chord, k, '+');) {
                        int key = parseKey(k);
                        if (key < 0) return fail("bad note '" + k + "'");
                        notes.push_back({partBeats[part], lastLength, part, key, velocity});
                    }
                }
                partBeats[part] += lastLength;
            }
        }
    }
    // Must come before max_element, whose result could not be dereferenced for an empty list.
    if (s.parts.empty()) return fail("no parts");
    const double beats = *std::max_element(partBeats.begin(), partBeats.end());
    for (std::size_t i = 0; i < partBeats.size(); ++i)
        if (std::abs(partBeats[i] - beats) > 1e-6) {
            lineNo = 0;
            return fail("part " + s.parts[i].name + " spans " + std::to_string(partBeats[i]) +
                        " beats, the longest " + std::to_string(beats));
        }
    // At tempo 120 and 44100 frames a second a beat is 22050 frames.
    const double framesPerBeat = 60.0 / s.tempo * kMixRate;
    s.loopFrames = static_cast<std::int64_t>(std::llround(beats * framesPerBeat));
    for (const Note& n : notes) {
        // Each time is rounded from its beat directly, so rounding errors do not add up along the
        // tune.
        const auto on = static_cast<std::int64_t>(std::llround(n.beat * framesPerBeat));
        // A drum hit is held for half a beat at most. Other notes are shortened by legato: at the
        // default 0.92 and tempo 120, a one-beat note is held for 20286 frames, which leaves a
        // small gap before the next.
        const double sounding = s.parts[n.part].drums ? std::min(n.length, 0.5) : n.length * s.parts[n.part].legato;
        auto off = static_cast<std::int64_t>(std::llround((n.beat + sounding) * framesPerBeat));
        // Keeps a note at the end of the tune from being released beyond the loop point, where a
        // stream starts again from the first event.
        off = std::min(off, s.loopFrames - 1);
        s.events.push_back({on, n.part, n.key, n.velocity});
        // However short the note, its release comes at least one frame after its start.
        s.events.push_back({std::max(off, on + 1), n.part, n.key, 0});
    }
    // When a key is struck again just as it is released, the release must go first or it would
    // silence the new note. The stable sort keeps notes of a chord in written order.
    std::stable_sort(s.events.begin(), s.events.end(), [](const Score::Event& a, const Score::Event& b) {
        if (a.frame != b.frame) return a.frame < b.frame;
        return a.velocity == 0 && b.velocity != 0;
    });
    out = std::move(s);
    return true;
}

std::vector<std::string> scoreNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kScoreTextCount; ++i) names.push_back(kScoreTexts[i].name);
    return names;
}

// The lock is held through the parse, so threads asking for the same name at once share one Score.
// The cache keeps every entry until the program ends.
std::shared_ptr<const Score> placeholderScore(const std::string& asset) {
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<const Score>> made;
    std::lock_guard<std::mutex> g(lock);
    if (auto it = made.find(asset); it != made.end()) return it->second;
    auto score = std::make_shared<Score>();
    std::string error;
    const ScoreText* own = nullptr;
    for (int i = 0; i < kScoreTextCount; ++i)
        if (asset == kScoreTexts[i].name) own = &kScoreTexts[i];
    if (own) {
        if (!parseScore(own->name, own->text, *score, error)) {
            std::fprintf(stderr, "sound: score %s\n", error.c_str());
            // A score without parts is how failure travels on: MusicSynth::play answers it with
            // null and renderScore with an empty buffer.
            score->parts.clear();
        }
    } else if (kScoreTextCount > 0) {
        // Another tune for another name: a built-in one in another key and tempo.
        const std::uint32_t h = fnv1a(asset);
        // Separate bits of the hash choose the tune, the key and the tempo, so a name gets the
        // same result each time.
        const ScoreText& base = kScoreTexts[h % kScoreTextCount];
        if (parseScore(asset, base.text, *score, error)) {
            // From -3 to +3 semitones: a remainder of 5 gives +2.
            const int shift = static_cast<int>((h >> 8) % 7) - 3;
            // From 0.88 to 1.12 times the length: a remainder of 20 gives 1.08.
            const double stretch = 0.88 + ((h >> 16) % 25) / 100.0;
            for (Score::Event& e : score->events) {
                // A drum's key selects the instrument rather than a pitch, so it must not move.
                if (!score->parts[e.part].drums) e.key = std::clamp(e.key + shift, 0, 127);
                // Scaling every frame by the same positive factor keeps them in ascending order,
                // so no new sort is needed.
                e.frame = static_cast<std::int64_t>(e.frame * stretch);
            }
            score->loopFrames = static_cast<std::int64_t>(score->loopFrames * stretch);
            score->tempo /= stretch;
        }
    }
    made[asset] = score;
    return score;
}

// ---- the synthesiser

struct MusicSynth::Impl {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int font = -1;
    // Stream numbers begin at 1, so 0 means that no stream has taken the synthesiser yet.
    std::uint64_t owner = 0;               // the stream that sounds now (audio thread only)
    // Atomic because streams may be created on a different thread from the one that reads them.
    std::atomic<std::uint64_t> streams{0};  // numbers the streams

    // The synthesiser uses the settings, so it goes first. Either may still be null when make()
    // gives up early.
    ~Impl() {
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

namespace {

// FluidSynth's log functions are set for the whole process, so once is enough.
void quietFluidLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
    });
}

// One playing of a score. It keeps the Score alive but only refers to the Impl, so the MusicSynth
// must outlive its streams.
class ScoreStream : public Stream {
public:
    ScoreStream(MusicSynth::Impl& m, std::shared_ptr<const Score> s, int repeats, std::size_t start)
        : m_(m), id_(++m.streams), s_(std::move(s)), passesLeft_(repeats), gain_(std::pow(10.0, s_->gainDb / 20)) {
        // A start beyond the loop wraps round: 250000 in a loop of 100000 frames begins at 50000.
        // Events before that point are skipped, so a note already under way there is not heard.
        // The max avoids a remainder by zero.
        at_ = static_cast<std::int64_t>(start) % std::max<std::int64_t>(1, s_->loopFrames);
        while (next_ < s_->events.size() && s_->events[next_].frame < at_) ++next_;
    }
    // Adds to what is in `stereo` instead of overwriting it. Each round sends the events that are
    // due, then renders no further than the next one, so notes start on their exact frame whatever
    // the block size.
    int read(float* stereo, int frames) override {
        // The synthesiser is claimed at the first read, not on creation. A stream that has lost it
        // never claims it back, and leaves the buffer untouched.
        if (m_.owner != id_) {
            if (started_) return frames;  // another score took the synthesiser: silent
            takeSynth();
        }
        int done = 0;
        while (done < frames) {
            if (!ringing_) {
                while (next_ < s_->events.size() && s_->events[next_].frame <= at_) send(s_->events[next_++]);
                if (at_ >= s_->loopFrames) {
                    at_ = 0;
                    next_ = 0;
                    // With repeats 1 the first end finds 1 and goes round again, the second finds
                    // 0 and stops the notes: two passes.
                    if (passesLeft_-- <= 0) {
                        ringing_ = true;
                        // Releases the held notes so that they die away naturally, instead of
                        // cutting them.
                        for (int ch = 0; ch < 16; ++ch) fluid_synth_all_notes_off(m_.synth, ch);
                    }
                    // Goes back to send the events at frame 0 before anything of the new pass is
                    // rendered.
                    continue;
                }
            }
            std::int64_t until = ringing_ ? at_ + 4096
                                 : next_ < s_->events.size() ? s_->events[next_].frame
                                                             : s_->loopFrames;
            // Bounded by the room left in the caller's block, the distance to the next event, and
            // the size of l_ and r_.
            int n = static_cast<int>(std::min<std::int64_t>({frames - done, until - at_, 4096}));
            if (n <= 0) n = 1;
            fluid_synth_write_float(m_.synth, n, l_, 0, 1, r_, 0, 1);
            for (int i = 0; i < n; ++i) {
                stereo[2 * (done + i)] += static_cast<float>(l_[i] * gain_);
                stereo[2 * (done + i) + 1] += static_cast<float>(r_[i] * gain_);
            }
            done += n;
            at_ += n;
            if (ringing_ && (fluid_synth_get_active_voice_count(m_.synth) == 0 ||
                             at_ > kRingSeconds * kMixRate))
                return done;
        }
        return done;
    }

private:
    // Cuts whatever the previous score left sounding, then sets up this score's channels. Only
    // channels 0 to 15 are silenced; the ones above hold the instruments parked by make().
    void takeSynth() {
        m_.owner = id_;
        started_ = true;
        for (int ch = 0; ch < 16; ++ch) fluid_synth_all_sounds_off(m_.synth, ch);
        for (int i = 0; i < static_cast<int>(s_->parts.size()); ++i) {
            const Score::Part& p = s_->parts[i];
            const int ch = midiChannel(*s_, i);
            // Bank 128 is where FluidSynth keeps drum kits; a drum part uses kit 0 whatever its
            // program says.
            fluid_synth_program_select(m_.synth, ch, m_.font, p.drums ? 128 : 0, p.drums ? 0 : p.program);
            fluid_synth_cc(m_.synth, ch, 7, std::clamp(p.volume, 0, 127));
            fluid_synth_cc(m_.synth, ch, 10, std::clamp(p.pan, 0, 127));
            fluid_synth_cc(m_.synth, ch, 91, std::clamp(p.reverb, 0, 127));
            fluid_synth_cc(m_.synth, ch, 93, 0);
        }
    }
    void send(const Score::Event& e) {
        const int ch = midiChannel(*s_, e.part);
        if (e.velocity > 0) fluid_synth_noteon(m_.synth, ch, e.key, e.velocity);
        else fluid_synth_noteoff(m_.synth, ch, e.key);
    }

    MusicSynth::Impl& m_;
    const std::uint64_t id_;
    // Must stay declared before gain_, whose initialiser reads it after the constructor's argument
    // has been moved from.
    std::shared_ptr<const Score> s_;
    int passesLeft_;
    double gain_;
    // Frames into the current pass, or since the last pass ended once ringing_ is set.
    std::int64_t at_ = 0;
    // Index of the first event not yet sent in this pass.
    std::size_t next_ = 0;
    bool started_ = false, ringing_ = false;
    // Their size must match the 4096 limit on a chunk in read().
    float l_[4096], r_[4096];
};

}  // namespace

std::string MusicSynth::soundFont() {
    std::error_code ec;
    for (const char* f : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                          "/usr/share/sounds/sf3/default-GM.sf3"})
        if (std::filesystem::exists(f, ec)) return f;
    return "";
}

// On each early return the Impl's destructor frees whatever was created up to that point.
std::shared_ptr<MusicSynth> MusicSynth::make(std::string& error) {
    quietFluidLog();
    const std::string font = soundFont();
    if (font.empty()) {
        error = "no General MIDI sound font in /usr/share/sounds/sf2";
        return nullptr;
    }
    auto m = std::make_unique<Impl>();
    m->settings = new_fluid_settings();
    if (!m->settings) {
        error = "FluidSynth has no settings";
        return nullptr;
    }
    // The settings are filled in before new_fluid_synth, which builds the synthesiser from them.
    fluid_settings_setnum(m->settings, "synth.sample-rate", kMixRate);
    // Turns off FluidSynth's own locking, so calls on this synthesiser must not overlap between
    // threads.
    fluid_settings_setint(m->settings, "synth.threadsafe-api", 0);
    fluid_settings_setint(m->settings, "synth.polyphony", 96);
    // 16 channels to play on and 48 for parked instruments.
    fluid_settings_setint(m->settings, "synth.midi-channels", 64);
    fluid_settings_setint(m->settings, "synth.chorus.active", 0);
    fluid_settings_setnum(m->settings, "synth.gain", 1.0);  // the scores' own gains trim it
    // Only the instruments the scores use are read from the sound font.
    fluid_settings_setint(m->settings, "synth.dynamic-sample-loading", 1);
    m->synth = new_fluid_synth(m->settings);
    if (!m->synth) {
        error = "FluidSynth cannot start";
        return nullptr;
    }
    m->font = fluid_synth_sfload(m->synth, font.c_str(), 1);
    if (m->font < 0) {
        error = "FluidSynth cannot read " + font;
        return nullptr;
    }
    // Every instrument of every score stays selected on a channel of its own above the 16
    // the scores play on, so that starting a score never reads the sound font.
    std::set<std::pair<int, int>> used;
    // The set drops instruments that several parts share. Asking for each score here also fills
    // placeholderScore's cache before playing begins.
    for (const std::string& n : scoreNames())
        if (auto s = placeholderScore(n))
            for (const Score::Part& p : s->parts) used.insert({p.drums ? 128 : 0, p.drums ? 0 : p.program});
    int park = 16;
    for (auto [bank, program] : used) {
        // Instruments beyond the 48 spare channels are not parked, so they are loaded when a score
        // selects them.
        if (park >= 64) break;
        if (bank == 128) fluid_synth_set_channel_type(m->synth, park, CHANNEL_TYPE_DRUM);
        fluid_synth_program_select(m->synth, park++, m->font, bank, program);
    }
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<MusicSynth>(new MusicSynth(std::move(m)));
}

MusicSynth::MusicSynth(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because the unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
MusicSynth::~MusicSynth() = default;

// Null for a score without parts; a negative repeat count plays one pass.
std::unique_ptr<Stream> MusicSynth::play(std::shared_ptr<const Score> score, int repeats,
                                         std::size_t startFrame) {
    if (!score || score->parts.empty()) return nullptr;
    return std::make_unique<ScoreStream>(*impl_, std::move(score), std::max(0, repeats), startFrame);
}

std::vector<float> renderScore(const Score& s, bool loop) {
    if (s.parts.empty() || s.loopFrames <= 0) return {};
    // Each note a soft tone with overtones that dies away, enough to carry the tune.
    const std::size_t ring = static_cast<std::size_t>(1.5 * kMixRate);
    std::vector<float> out(2 * (static_cast<std::size_t>(s.loopFrames) + ring), 0.f);
    // For each part and key now held, the index of the event that started it. The note is drawn at
    // its release, when its length is known.
    std::map<std::pair<int, int>, std::int64_t> on;
    auto play = [&](const Score::Event& start, std::int64_t end) {
        const Score::Part& p = s.parts[start.part];
        // Key 69 is the A at 440 Hz and each semitone multiplies by the twelfth root of two: key
        // 60 gives about 261.6 Hz.
        const double f = 440 * std::pow(2.0, (start.key - 69) / 12.0);
        // The 0.2 leaves headroom for notes that sound together: velocity 90 at volume 100 gives
        // about 0.11.
        const double amp = start.velocity / 127.0 * p.volume / 127.0 * 0.2;
        // Melodic notes run a quarter of a second past their release; drum hits stop at it.
        const std::int64_t len = (end - start.frame) + (p.drums ? 0 : kMixRate / 4);
        for (std::int64_t i = 0; i < len && (start.frame + i) * 2 + 1 < std::int64_t(out.size()); ++i) {
            const double t = double(i) / kMixRate;
            // Rises over the first 5 ms to avoid a click, then decays, ten times faster for drums.
            double env = std::min(1.0, t * 200) * std::exp(-t * (p.drums ? 30 : 3));
            // Fades the tail in a straight line to zero, so the note does not break off.
            if (start.frame + i > end) env *= std::max(0.0, 1 - double(start.frame + i - end) / (kMixRate / 4));
            // A drum is a thump that starts near 180 Hz and drops quickly towards 60, whatever its
            // key. Other notes add an octave overtone at 0.3.
            double v = p.drums ? std::sin(2 * kPi * 60 * t * (1 + 2 * std::exp(-t * 40)))
                               : std::sin(2 * kPi * f * t) + 0.3 * std::sin(4 * kPi * f * t);
            v *= env * amp;
            out[2 * (start.frame + i)] += static_cast<float>(v);
            out[2 * (start.frame + i) + 1] += static_cast<float>(v);
        }
    };
    for (const Score::Event& e : s.events) {
        auto key = std::make_pair(e.part, e.key);
        if (e.velocity > 0) on[key] = static_cast<std::int64_t>(&e - s.events.data());
        else if (auto it = on.find(key); it != on.end()) {
            play(s.events[it->second], e.frame);
            on.erase(it);
        }
    }
    // The pass length is given in floats, two to a frame.
    if (loop) wrapLoop(out, 2 * static_cast<std::size_t>(s.loopFrames));
    return out;
}

}  // namespace rt::sdl
