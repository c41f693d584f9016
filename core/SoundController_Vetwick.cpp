/*
 * Builds the game's effects and music from fixed tables and plays them, with one CustomSound
 * object per filled slot. The constructor walks the slot numbers and makes an object wherever a
 * row exists; the other slots stay null. The play and stop calls fetch their object through
 * sound() or musicAt(), which answer nullptr for empty slots and bad ids, so such calls make no
 * sound and do no harm. Each volume setter updates a master transform for later starts and also
 * passes the new level to what is already playing. Music is held to one piece at a time through
 * currentMusicIndex, while effects may overlap.
 */
#include "core/SoundController_Vetwick.h"

#include <algorithm>
#include <string>

#include "runtime/Stage.h"

namespace {

using SC = SoundController_Vetwick;

// Ties a constant's number to its spelling, for lookups in both directions.
struct Named {
    int index;
    const char* name;
};

// The # operator turns the argument into text, so number and name come from one token and cannot
// drift apart: NAMED(SOUND_CLICK) gives {8, "SOUND_CLICK"}.
#define NAMED(c) Named{SC::c, #c}
// Lists every effect constant, including those that have no asset. The position in this list is
// not the index: SOUND_LAUGH is the fourth entry but has index 4, because 3 is skipped.
constexpr Named kSoundNames[] = {
    NAMED(SOUND_WATCH),
    NAMED(SOUND_TENSED),
    NAMED(SOUND_CRY),
    NAMED(SOUND_LAUGH),
    NAMED(SOUND_SOB),
    NAMED(SOUND_CLAP),
    NAMED(SOUND_NO),
    NAMED(SOUND_CLICK),
    NAMED(SOUND_DROP),
    NAMED(SOUND_TALK),
    NAMED(SOUND_OK),
    NAMED(SOUND_LIAMSOB),
    NAMED(SOUND_LIAMTENSE),
    NAMED(SOUND_JAKETENSE),
    NAMED(SOUND_JAKESOB),
    NAMED(SOUND_PEMMIHI),
    NAMED(SOUND_YES),
    NAMED(SOUND_HURRAY),
    NAMED(SOUND_LEVELUP),
    NAMED(SOUND_MOUSEBUTTON),
    NAMED(SOUND_BUNNYTENSE),
    NAMED(SOUND_TOMMYTENSE),
    NAMED(SOUND_ROXYTENSE),
    NAMED(SOUND_CHARLIETENSE),
    NAMED(SOUND_THANKS),
    NAMED(SOUND_LIAMLAUGH),
    NAMED(SOUND_JACKLAUGH),
    NAMED(SOUND_DOCTENSE),
    NAMED(SOUND_DOCLAUGH),
    NAMED(SOUND_DOOROPEN),
    NAMED(SOUND_DOORCLOSE),
    NAMED(SOUND_CARRUNNING),
    NAMED(SOUND_DOGJUMP),
    NAMED(SOUND_BARKING),
    NAMED(SOUND_FLYING),
    NAMED(SOUND_BRUSHING),
    NAMED(SOUND_SHOWER),
    NAMED(SOUND_DRYER),
    NAMED(SOUND_RUBBING),
    NAMED(SOUND_SOAP),
    NAMED(SOUND_COMB),
    NAMED(SOUND_CREAMDROP),
    NAMED(SOUND_BONELICK),
    NAMED(SOUND_STETHO),
    NAMED(SOUND_TAPWATER),
    NAMED(SOUND_SCANNING),
    NAMED(SOUND_CUTTING),
    NAMED(SOUND_AFTERSCAN),
    NAMED(SOUND_CHARLIECRYING),
    NAMED(SOUND_APPEAR),
    NAMED(SOUND_HIGHLIGHT),
    NAMED(SOUND_LIAMYES),
    NAMED(SOUND_HI),
    NAMED(SOUND_CHUTAKI),
    NAMED(SOUND_LIAMOK),
    NAMED(SOUND_EAT),
    NAMED(SOUND_BALL),
    NAMED(SOUND_GERMDANCE),
    NAMED(SOUND_HELLO),
    NAMED(SOUND_DUSTBIN),
    NAMED(SOUND_CARHORN),
    NAMED(SOUND_MERRYGO),
    NAMED(SOUND_SEESAW),
    NAMED(SOUND_SLIDE),
    NAMED(SOUND_BALLHITONE),
    NAMED(SOUND_BALLHITTWO),
    NAMED(SOUND_CHARLIEHURT),
    NAMED(SOUND_AMBIENCE),
    NAMED(SOUND_BUNNYEATING),
    NAMED(SOUND_CHARLIETOMMY),
    NAMED(SOUND_ROXYBUNNY),
    NAMED(SOUND_SKIPPING),
    NAMED(SOUND_SWING),
    NAMED(SOUND_CATMEOW),
    NAMED(SOUND_CHARLIEENTRY),
    NAMED(SOUND_INDICATOR),
    NAMED(SOUND_ROXYANGRY),
    NAMED(SOUND_SPRAYSOUND),
    NAMED(SOUND_PLUCKINGSOUND),
    NAMED(SOUND_HIGHLIGHTLOOP),
    NAMED(SOUND_ROXYENTRY),
    NAMED(SOUND_JAKEOK),
    NAMED(SOUND_CARARRIVE),
    NAMED(SOUND_CARCONSTANT),
    NAMED(SOUND_SWISH),
    NAMED(SOUND_DOCHI),
    NAMED(SOUND_BUNNYNO),
    NAMED(SOUND_INJECTION),
    NAMED(SOUND_DOCWELCOME),
    NAMED(SOUND_DIP),
    NAMED(SOUND_GERMATTACK),
    NAMED(SOUND_PEMMIBUNNY),
    NAMED(SOUND_LIAMHI),
    NAMED(SOUND_CHARLIEEAT),
    NAMED(SOUND_CHARLIENO),
    NAMED(SOUND_TOMMYEXP),
    NAMED(SOUND_TOMMYSHAKE),
    NAMED(SOUND_SPLASH),
    NAMED(SOUND_JHI),
    NAMED(SOUND_JNO),
    NAMED(SOUND_LNO),
    NAMED(SOUND_JTHANKS),
    NAMED(SOUND_LTHANKS),
    NAMED(SOUND_JAKEHARLEY),
    NAMED(SOUND_BIRDFALL),
    NAMED(SOUND_PEMMILOVE),
    NAMED(SOUND_STAR1),
    NAMED(SOUND_STAR2),
    NAMED(SOUND_STAR3),
};
// Has an entry for all twelve music slots, so musicName() finds a name even where no music object
// was made.
constexpr Named kMusicNames[] = {
    NAMED(MUSIC_WELCOME),
    NAMED(MUSIC_INGAME1),
    NAMED(MUSIC_INGAME2),
    NAMED(MUSIC_INGAME3),
    NAMED(MUSIC_YOUWIN),
    NAMED(MUSIC_GAMEOVER),
    NAMED(MUSIC_INGAME4),
    NAMED(MUSIC_PET1),
    NAMED(MUSIC_PET2),
    NAMED(MUSIC_PET3),
    NAMED(MUSIC_PET4),
    NAMED(MUSIC_SELECTION),
};
#undef NAMED

// What is needed to set up one sound object. `factor` is the sound's own volume, separate from the
// master volume; it may be above 1, as with the 4 of "BunnyEating".
struct Row {
    int index;
    const char* asset;
    double factor;
    bool loops;
};

// Rows without an asset are left out: their slots stay empty. Every music row loops.
#define MUSIC_ROW(c, asset, factor) Row{SC::c, asset, factor, true}
// Slots 2, 3 and 6 have no row here. Rows are found by their index and not by position: the third
// row fills slot 4.
constexpr Row kMusicRows[] = {
    MUSIC_ROW(MUSIC_WELCOME, "SelectionSound", 0.3),
    MUSIC_ROW(MUSIC_INGAME1, "IngameSound1", 0.4),
    MUSIC_ROW(MUSIC_YOUWIN, "WinSound", 0.5),
    MUSIC_ROW(MUSIC_GAMEOVER, "LoseSound", 0.5),
    MUSIC_ROW(MUSIC_PET1, "Petbg1", 0.3),
    MUSIC_ROW(MUSIC_PET2, "Petbg2", 0.6),
    MUSIC_ROW(MUSIC_PET3, "Petbg3", 0.6),
    MUSIC_ROW(MUSIC_PET4, "Petbg4", 0.6),
    MUSIC_ROW(MUSIC_SELECTION, "WelcomeSound", 0.6),
};
#undef MUSIC_ROW

// One asset may serve two rows (HighlightSound at 51 once, at 80 as a loop): each row gets
// its own object and channel.
#define SOUND_ROW(c, asset, factor, loops) Row{SC::c, asset, factor, loops}
// Seven named effects have no row: 11, 17, 18, 39, 40, 88 and 89. If two rows carried the same
// index, only the first would be used, since rowIn() stops at its first match. Keep the rows in
// index order, because table() hands them out as they stand here.
constexpr Row kSoundRows[] = {
    SOUND_ROW(SOUND_WATCH, "WatchSound", 1, false),
    SOUND_ROW(SOUND_TENSED, "TensedSound", 1, false),
    SOUND_ROW(SOUND_CRY, "CrySound", 1, true),
    SOUND_ROW(SOUND_LAUGH, "LaughSound", 0.8, true),
    SOUND_ROW(SOUND_SOB, "SobSound", 1, true),
    SOUND_ROW(SOUND_CLAP, "ClapSound", 0.8, true),
    SOUND_ROW(SOUND_NO, "NoSound", 0.8, false),
    SOUND_ROW(SOUND_CLICK, "ClickSound", 1, false),
    SOUND_ROW(SOUND_DROP, "DropSound", 1, false),
    SOUND_ROW(SOUND_TALK, "TalkSound", 1, true),
    SOUND_ROW(SOUND_LIAMSOB, "LiamSob", 3, false),
    SOUND_ROW(SOUND_LIAMTENSE, "LiamTense", 1, false),
    SOUND_ROW(SOUND_JAKETENSE, "JackTense", 3, false),
    SOUND_ROW(SOUND_JAKESOB, "JackSob", 3, false),
    SOUND_ROW(SOUND_PEMMIHI, "hiSound", 1, false),
    SOUND_ROW(SOUND_LEVELUP, "LevelUpSound1", 1, false),
    SOUND_ROW(SOUND_MOUSEBUTTON, "MouseOverButton", 1, false),
    SOUND_ROW(SOUND_BUNNYTENSE, "BunnyTense", 3, false),
    SOUND_ROW(SOUND_TOMMYTENSE, "TommyTense", 3, false),
    SOUND_ROW(SOUND_ROXYTENSE, "RoxyTense", 3, false),
    SOUND_ROW(SOUND_CHARLIETENSE, "CharlieTense", 3, false),
    SOUND_ROW(SOUND_THANKS, "ThanksSound", 3, false),
    SOUND_ROW(SOUND_LIAMLAUGH, "LaughLiam", 1.5, true),
    SOUND_ROW(SOUND_JACKLAUGH, "LaughJack", 1, true),
    SOUND_ROW(SOUND_DOCTENSE, "DocTense", 3, false),
    SOUND_ROW(SOUND_DOCLAUGH, "DocLaugh", 1, true),
    SOUND_ROW(SOUND_DOOROPEN, "DoorOpen", 1, false),
    SOUND_ROW(SOUND_DOORCLOSE, "DoorClose", 1, false),
    SOUND_ROW(SOUND_CARRUNNING, "CarRunning", 3, false),
    SOUND_ROW(SOUND_DOGJUMP, "DogJump", 1.5, true),
    SOUND_ROW(SOUND_BARKING, "TommyBark", 1, false),
    SOUND_ROW(SOUND_FLYING, "CharlieFlying", 1, true),
    SOUND_ROW(SOUND_BRUSHING, "Brushing", 1, false),
    SOUND_ROW(SOUND_SHOWER, "Shower", 0.5, true),
    SOUND_ROW(SOUND_DRYER, "DryerSound", 0.5, true),
    SOUND_ROW(SOUND_COMB, "CombSound", 0.7, false),
    SOUND_ROW(SOUND_CREAMDROP, "CreamDrop", 1, false),
    SOUND_ROW(SOUND_BONELICK, "BoneLick", 3, false),
    SOUND_ROW(SOUND_STETHO, "stethoSound", 3, false),
    SOUND_ROW(SOUND_TAPWATER, "TapWater", 0.4, true),
    SOUND_ROW(SOUND_SCANNING, "ScanningSound", 3, true),
    SOUND_ROW(SOUND_CUTTING, "NailSound", 3, false),
    SOUND_ROW(SOUND_AFTERSCAN, "AfterScan", 1, false),
    SOUND_ROW(SOUND_CHARLIECRYING, "CharlieCrying", 1, false),
    SOUND_ROW(SOUND_APPEAR, "AppearSound", 3, false),
    SOUND_ROW(SOUND_HIGHLIGHT, "HighlightSound", 1, false),
    SOUND_ROW(SOUND_LIAMYES, "YesLiam", 3, false),
    SOUND_ROW(SOUND_HI, "hiSoundB1", 1, false),
    SOUND_ROW(SOUND_CHUTAKI, "ChutakiSound", 3, false),
    SOUND_ROW(SOUND_LIAMOK, "LiamOk", 1, false),
    SOUND_ROW(SOUND_EAT, "EatSound", 1, true),
    SOUND_ROW(SOUND_BALL, "BallSound", 3, false),
    SOUND_ROW(SOUND_GERMDANCE, "DanceSound", 3, true),
    SOUND_ROW(SOUND_HELLO, "PemmiHello_Vetwick", 1, false),
    SOUND_ROW(SOUND_DUSTBIN, "DustbinSound", 0.5, false),
    SOUND_ROW(SOUND_CARHORN, "CarHorn", 1, false),
    SOUND_ROW(SOUND_MERRYGO, "MerryGo", 3, true),
    SOUND_ROW(SOUND_SEESAW, "SeeSaw", 3, true),
    SOUND_ROW(SOUND_SLIDE, "Slide", 3, false),
    SOUND_ROW(SOUND_BALLHITONE, "BallHitOne", 3, false),
    SOUND_ROW(SOUND_BALLHITTWO, "BallHitTwo", 3, false),
    SOUND_ROW(SOUND_CHARLIEHURT, "CharlieHurt", 3, false),
    SOUND_ROW(SOUND_AMBIENCE, "AmbienceSound", 1.5, true),
    SOUND_ROW(SOUND_BUNNYEATING, "BunnyEating", 4, true),
    SOUND_ROW(SOUND_CHARLIETOMMY, "CharlieTommy", 2, false),
    SOUND_ROW(SOUND_ROXYBUNNY, "RoxyBunny", 2, false),
    SOUND_ROW(SOUND_SKIPPING, "Skipping", 0.5, false),
    SOUND_ROW(SOUND_SWING, "Swing", 0.3, false),
    SOUND_ROW(SOUND_CATMEOW, "CatMeow", 1, false),
    SOUND_ROW(SOUND_CHARLIEENTRY, "CharlieEntry", 1, false),
    SOUND_ROW(SOUND_INDICATOR, "Indicator", 1, false),
    SOUND_ROW(SOUND_ROXYANGRY, "RoxyAngry", 1, false),
    SOUND_ROW(SOUND_SPRAYSOUND, "SpraySound", 1, true),
    SOUND_ROW(SOUND_PLUCKINGSOUND, "PluckingSound", 1, false),
    SOUND_ROW(SOUND_HIGHLIGHTLOOP, "HighlightSound", 1, true),
    SOUND_ROW(SOUND_ROXYENTRY, "RoxyEntry", 1, false),
    SOUND_ROW(SOUND_JAKEOK, "JakeOk", 1, false),
    SOUND_ROW(SOUND_CARARRIVE, "CarArrive", 3, false),
    SOUND_ROW(SOUND_CARCONSTANT, "CarConstant", 3, true),
    SOUND_ROW(SOUND_SWISH, "SwishSound", 3, false),
    SOUND_ROW(SOUND_DOCHI, "DoctorHi", 1.2, false),
    SOUND_ROW(SOUND_BUNNYNO, "BunnyNo", 3, false),
    SOUND_ROW(SOUND_DIP, "DipSound", 3, false),
    SOUND_ROW(SOUND_GERMATTACK, "GermAttackSound", 3, true),
    SOUND_ROW(SOUND_PEMMIBUNNY, "PemmiBunnySound", 1, false),
    SOUND_ROW(SOUND_LIAMHI, "LiamHi", 1, false),
    SOUND_ROW(SOUND_CHARLIEEAT, "CharlieEat", 1, true),
    SOUND_ROW(SOUND_CHARLIENO, "CharlieNo", 1, false),
    SOUND_ROW(SOUND_TOMMYEXP, "TommyExp", 2, false),
    SOUND_ROW(SOUND_TOMMYSHAKE, "TommyShake", 1, false),
    SOUND_ROW(SOUND_SPLASH, "SplashSound", 1, false),
    SOUND_ROW(SOUND_JHI, "JakeHi", 1, false),
    SOUND_ROW(SOUND_JNO, "JakeNo", 1, false),
    SOUND_ROW(SOUND_LNO, "LiamNo", 1, false),
    SOUND_ROW(SOUND_JTHANKS, "JakeThankYou", 1, false),
    SOUND_ROW(SOUND_LTHANKS, "LiamThankYou", 1, false),
    SOUND_ROW(SOUND_JAKEHARLEY, "JakeHarley", 1, false),
    SOUND_ROW(SOUND_BIRDFALL, "BirdFall", 1, false),
    SOUND_ROW(SOUND_PEMMILOVE, "PemmiLove", 1, false),
    SOUND_ROW(SOUND_STAR1, "Star1_Vetwick", 1, false),
    SOUND_ROW(SOUND_STAR2, "Star2_Vetwick", 1, false),
    SOUND_ROW(SOUND_STAR3, "Star3_Vetwick", 1, false),
};
#undef SOUND_ROW

// Scans the table from the front. The reference-to-array parameter lets N be deduced, so one
// function serves tables of different lengths.
template <std::size_t N>
const char* nameIn(const Named (&table)[N], int id) {
    for (const Named& n : table)
        if (n.index == id) return n.name;
    // An empty string and not null, so callers can use the result as text without a check.
    return "";
}

// The reverse of nameIn(). The whole name must match, case included: "SOUND_CLICK" gives 8, while
// "sound_click" or "CLICK" gives -1.
template <std::size_t N>
int indexIn(const Named (&table)[N], std::string_view name) {
    for (const Named& n : table)
        if (name == n.name) return n.index;
    return -1;
}

// The result points into a constant table that lasts for the whole run, so nobody has to free it.
// nullptr means the slot has no asset, which the create functions take as "leave it empty".
template <std::size_t N>
const Row* rowIn(const Row (&table)[N], int id) {
    for (const Row& r : table)
        if (r.index == id) return &r;
    return nullptr;
}

}  // namespace

// Visits every slot number and not just the rows, so the create functions only ever receive ids
// that fit their arrays.
SoundController_Vetwick::SoundController_Vetwick() {
    for (int i = 0; i < kMusicSlots; ++i) createMusicObject(i);
    for (int i = 0; i < kSoundSlots; ++i) createSoundObject(i);
}

// Writes musics[id] without a range check, so the id must lie in 0..11. The object is fully set up
// before it moves into its slot.
void SoundController_Vetwick::createMusicObject(int id) {
    const Row* row = rowIn(kMusicRows, id);
    if (!row) return;
    auto m = std::make_unique<CustomSound>(row->asset, musicName(id), true);
    m->setCustomVolume(row->factor);
    m->setLoop(true);
    musics[id] = std::move(m);
}

// The counterpart for effects, with ids 0..119. It asks for looping only where the row says so,
// whereas music loops without looking at the row.
void SoundController_Vetwick::createSoundObject(int id) {
    const Row* row = rowIn(kSoundRows, id);
    if (!row) return;
    auto s = std::make_unique<CustomSound>(row->asset, soundName(id), false);
    s->setCustomVolume(row->factor);
    if (row->loops) s->setLoop(true);
    sounds[id] = std::move(s);
}

// Reads the constant tables alone, so it works without a controller object. An asset used by two
// rows appears twice, as "HighlightSound" does, once for each loop setting.
std::vector<rt::SoundRow> SoundController_Vetwick::table() {
    std::vector<rt::SoundRow> rows;
    for (const Row& r : kMusicRows) rows.push_back({r.asset, true, r.loops, r.factor});
    for (const Row& r : kSoundRows) rows.push_back({r.asset, false, r.loops, r.factor});
    return rows;
}

// The range test comes before the array access, so -1, the "nothing yet" value of the current
// indexes, is a valid argument and gives nullptr.
CustomSound* SoundController_Vetwick::sound(int id) const {
    return id >= 0 && id < kSoundSlots ? sounds[id].get() : nullptr;
}

CustomSound* SoundController_Vetwick::musicAt(int id) const {
    return id >= 0 && id < kMusicSlots ? musics[id].get() : nullptr;
}

// Goes through all slots because effects can overlap and currentSoundIndex remembers just the
// latest. That index is left as it is.
void SoundController_Vetwick::stopAllSoundEffects() {
    for (auto& s : sounds)
        if (s) s->stopSound();
}

// Leaves currentMusicIndex alone, so a later playMusic() with the same id can start that piece
// again.
void SoundController_Vetwick::stopCurrentMusic() { stopMusic(currentMusicIndex); }

// Stops only the effect requested last. If 8 and then 9 were played, 9 is stopped and 8 is left to
// go on.
void SoundController_Vetwick::stopCurrentSound() {
    if (currentSoundIndex != -1) stopSound(currentSoundIndex);
}

void SoundController_Vetwick::stopSound(int id) {
    if (CustomSound* s = sound(id)) s->stopSound();
}

void SoundController_Vetwick::stopMusic(int) {
    if (CustomSound* m = musicAt(currentMusicIndex)) m->stopSound();
}

// From silence, playMusic(1) starts slot 1; calling it again while it holds its channel does
// nothing, so the tune is not cut back to its start. playMusic(4) then stops 1 and starts 4. An id
// whose slot is empty, such as 2, still stops the old music and becomes the current index, leaving
// silence.
void SoundController_Vetwick::playMusic(int id) {
    if (currentMusicIndex != -1 && currentMusicIndex != id) stopMusic(currentMusicIndex);
    CustomSound* m = musicAt(id);
    if (m && id != currentMusicIndex) m->playSound(musicTransform);
    // Restarts the current music after a stop, or retries a start that got no channel.
    if (m && !m->holdsChannel()) m->playSound(musicTransform);
    // Must come last: both tests above compare against the previous index, and stopMusic() reads
    // this field to find the piece to stop.
    currentMusicIndex = id;
}

// The index is recorded even if the slot is empty; a following stopCurrentSound() then finds
// nothing to stop. Effects already playing are not stopped here.
void SoundController_Vetwick::playSound(int id) {
    currentSoundIndex = id;
    if (CustomSound* s = sound(id)) s->playSound(soundTransform);
}

// Two scales are in use: the transform takes a fraction, setVolume() takes the percent. 80 becomes
// 0.8, and 250 is first cut to 100 and becomes 1.0. Dividing by 100.0 matters, as 80 / 100 in
// integers would be 0.
void SoundController_Vetwick::setMusicVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    musicTransform.volume = percent / 100.0;
    // Only the current piece needs the new level at once; any other picks it up from the transform
    // when playMusic() starts it.
    if (CustomSound* m = musicAt(currentMusicIndex)) m->setVolume(percent);
    isMusicOn = true;
    rt::trace("volume music " + std::to_string(percent));
}

// Works like setMusicVolume() but without a ceiling: 150 gives a transform volume of 1.5, while -5
// gives 0.
void SoundController_Vetwick::setSoundVolume(int percent) {
    percent = std::max(percent, 0);
    soundTransform.volume = percent / 100.0;
    isSoundOn = true;
    // Several effects may be sounding, so each one that holds a channel is adjusted. The rest get
    // the new level from soundTransform at their next playSound().
    for (auto& s : sounds)
        if (s && s->holdsChannel()) s->setVolume(percent);
    rt::trace("volume sound " + std::to_string(percent));
}

const char* SoundController_Vetwick::soundName(int id) { return nameIn(kSoundNames, id); }
const char* SoundController_Vetwick::musicName(int id) { return nameIn(kMusicNames, id); }
int SoundController_Vetwick::soundIndex(std::string_view name) { return indexIn(kSoundNames, name); }
int SoundController_Vetwick::musicIndex(std::string_view name) { return indexIn(kMusicNames, name); }
