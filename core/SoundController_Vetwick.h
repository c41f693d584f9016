/*
 * Gives callers numbered sounds to play and stop, and keeps the objects behind those numbers. A
 * constant's value is the slot of its object in `sounds` or `musics`, and effects and music are
 * numbered separately, so 0 is valid in both. The controller remembers the last effect and the
 * last music requested, which the "current" calls act on. The volume setters affect both running
 * sounds and later starts, so the order of setting a volume and playing does not matter.
 */
#pragma once
// The game's one sound player: the effect and music tables, indexed by the constants
// below, played under two master volumes that callers set in percent (0 off, 80 on).
// Muting is volume 0 alone: sounds still start, silently, and become audible when the
// volume comes back.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/CustomSound.h"

// Owns every sound object for as long as it lives itself. Its slots are filled once, in the
// constructor, and the methods here neither add nor replace any afterwards.
class SoundController_Vetwick {
public:
    // ---- effects (index 3 has no constant)
    static constexpr int SOUND_WATCH = 0;
    static constexpr int SOUND_TENSED = 1;
    static constexpr int SOUND_CRY = 2;
    static constexpr int SOUND_LAUGH = 4;
    static constexpr int SOUND_SOB = 5;
    static constexpr int SOUND_CLAP = 6;
    static constexpr int SOUND_NO = 7;
    static constexpr int SOUND_CLICK = 8;
    static constexpr int SOUND_DROP = 9;
    static constexpr int SOUND_TALK = 10;
    // Has a name but no asset, like SOUND_YES, SOUND_HURRAY, SOUND_RUBBING, SOUND_SOAP,
    // SOUND_INJECTION and SOUND_DOCWELCOME. Their slots hold null, so playing one of them is
    // silent.
    static constexpr int SOUND_OK = 11;
    static constexpr int SOUND_LIAMSOB = 12;
    static constexpr int SOUND_LIAMTENSE = 13;
    static constexpr int SOUND_JAKETENSE = 14;
    static constexpr int SOUND_JAKESOB = 15;
    static constexpr int SOUND_PEMMIHI = 16;
    static constexpr int SOUND_YES = 17;
    static constexpr int SOUND_HURRAY = 18;
    static constexpr int SOUND_LEVELUP = 19;
    static constexpr int SOUND_MOUSEBUTTON = 20;
    static constexpr int SOUND_BUNNYTENSE = 21;
    static constexpr int SOUND_TOMMYTENSE = 22;
    static constexpr int SOUND_ROXYTENSE = 23;
    static constexpr int SOUND_CHARLIETENSE = 24;
    static constexpr int SOUND_THANKS = 25;
    static constexpr int SOUND_LIAMLAUGH = 26;
    static constexpr int SOUND_JACKLAUGH = 27;
    static constexpr int SOUND_DOCTENSE = 28;
    static constexpr int SOUND_DOCLAUGH = 29;
    static constexpr int SOUND_DOOROPEN = 30;
    static constexpr int SOUND_DOORCLOSE = 31;
    static constexpr int SOUND_CARRUNNING = 32;
    static constexpr int SOUND_DOGJUMP = 33;
    static constexpr int SOUND_BARKING = 34;
    static constexpr int SOUND_FLYING = 35;
    static constexpr int SOUND_BRUSHING = 36;
    static constexpr int SOUND_SHOWER = 37;
    static constexpr int SOUND_DRYER = 38;
    static constexpr int SOUND_RUBBING = 39;
    static constexpr int SOUND_SOAP = 40;
    static constexpr int SOUND_COMB = 41;
    static constexpr int SOUND_CREAMDROP = 42;
    static constexpr int SOUND_BONELICK = 43;
    static constexpr int SOUND_STETHO = 44;
    static constexpr int SOUND_TAPWATER = 45;
    static constexpr int SOUND_SCANNING = 46;
    static constexpr int SOUND_CUTTING = 47;
    static constexpr int SOUND_AFTERSCAN = 48;
    static constexpr int SOUND_CHARLIECRYING = 49;
    static constexpr int SOUND_APPEAR = 50;
    static constexpr int SOUND_HIGHLIGHT = 51;
    static constexpr int SOUND_LIAMYES = 52;
    static constexpr int SOUND_HI = 53;
    static constexpr int SOUND_CHUTAKI = 54;
    static constexpr int SOUND_LIAMOK = 55;
    static constexpr int SOUND_EAT = 56;
    static constexpr int SOUND_BALL = 57;
    static constexpr int SOUND_GERMDANCE = 58;
    static constexpr int SOUND_HELLO = 59;
    static constexpr int SOUND_DUSTBIN = 60;
    static constexpr int SOUND_CARHORN = 61;
    static constexpr int SOUND_MERRYGO = 62;
    static constexpr int SOUND_SEESAW = 63;
    static constexpr int SOUND_SLIDE = 64;
    static constexpr int SOUND_BALLHITONE = 65;
    static constexpr int SOUND_BALLHITTWO = 66;
    static constexpr int SOUND_CHARLIEHURT = 67;
    static constexpr int SOUND_AMBIENCE = 68;
    static constexpr int SOUND_BUNNYEATING = 69;
    static constexpr int SOUND_CHARLIETOMMY = 70;
    static constexpr int SOUND_ROXYBUNNY = 71;
    static constexpr int SOUND_SKIPPING = 72;
    static constexpr int SOUND_SWING = 73;
    static constexpr int SOUND_CATMEOW = 74;
    static constexpr int SOUND_CHARLIEENTRY = 75;
    static constexpr int SOUND_INDICATOR = 76;
    static constexpr int SOUND_ROXYANGRY = 77;
    static constexpr int SOUND_SPRAYSOUND = 78;
    static constexpr int SOUND_PLUCKINGSOUND = 79;
    static constexpr int SOUND_HIGHLIGHTLOOP = 80;
    static constexpr int SOUND_ROXYENTRY = 81;
    static constexpr int SOUND_JAKEOK = 82;
    static constexpr int SOUND_CARARRIVE = 83;
    static constexpr int SOUND_CARCONSTANT = 84;
    static constexpr int SOUND_SWISH = 85;
    static constexpr int SOUND_DOCHI = 86;
    static constexpr int SOUND_BUNNYNO = 87;
    static constexpr int SOUND_INJECTION = 88;
    static constexpr int SOUND_DOCWELCOME = 89;
    static constexpr int SOUND_DIP = 90;
    static constexpr int SOUND_GERMATTACK = 91;
    static constexpr int SOUND_PEMMIBUNNY = 92;
    static constexpr int SOUND_LIAMHI = 93;
    static constexpr int SOUND_CHARLIEEAT = 94;
    static constexpr int SOUND_CHARLIENO = 95;
    static constexpr int SOUND_TOMMYEXP = 96;
    static constexpr int SOUND_TOMMYSHAKE = 97;
    static constexpr int SOUND_SPLASH = 98;
    static constexpr int SOUND_JHI = 99;
    static constexpr int SOUND_JNO = 100;
    static constexpr int SOUND_LNO = 101;
    static constexpr int SOUND_JTHANKS = 102;
    static constexpr int SOUND_LTHANKS = 103;
    static constexpr int SOUND_JAKEHARLEY = 104;
    static constexpr int SOUND_BIRDFALL = 105;
    static constexpr int SOUND_PEMMILOVE = 106;
    static constexpr int SOUND_STAR1 = 107;
    static constexpr int SOUND_STAR2 = 108;
    // The highest effect index in use. A further effect would take 110, and needs an entry in the
    // name table as well as a row with its asset.
    static constexpr int SOUND_STAR3 = 109;

    // ---- music
    static constexpr int MUSIC_WELCOME = 0;
    static constexpr int MUSIC_INGAME1 = 1;
    // No asset here, nor for MUSIC_INGAME3 and MUSIC_INGAME4. Asking for one of these still ends
    // the music that was playing.
    static constexpr int MUSIC_INGAME2 = 2;
    static constexpr int MUSIC_INGAME3 = 3;
    static constexpr int MUSIC_YOUWIN = 4;
    static constexpr int MUSIC_GAMEOVER = 5;
    static constexpr int MUSIC_INGAME4 = 6;
    static constexpr int MUSIC_PET1 = 7;
    static constexpr int MUSIC_PET2 = 8;
    static constexpr int MUSIC_PET3 = 9;
    static constexpr int MUSIC_PET4 = 10;
    static constexpr int MUSIC_SELECTION = 11;

    // Must stay above the largest effect constant: the constructor fills slots below this number
    // only, and sound() rejects the rest.
    static constexpr int kSoundSlots = 120;  // slots 110..119 stay empty
    // Exactly one more than MUSIC_SELECTION, so there is no spare slot; a new music constant means
    // raising this too.
    static constexpr int kMusicSlots = 12;

    // Creates all sound objects up front, so later calls only look them up.
    SoundController_Vetwick();
    // Copying is ruled out because the slots are sole owners of their objects. Declaring this also
    // leaves the class without a move, so hand it around by pointer or reference.
    SoundController_Vetwick(const SoundController_Vetwick&) = delete;
    SoundController_Vetwick& operator=(const SoundController_Vetwick&) = delete;

    void stopAllSoundEffects();  // every effect, slots 0..119; music goes on
    // The index of the stopped piece is kept, so playMusic() with the same id starts it again.
    void stopCurrentMusic();
    void stopCurrentSound();     // the effect last asked for, if any
    // Leaves other effects alone; an empty or out-of-range id does nothing.
    void stopSound(int id);
    void stopMusic(int id);      // stops the current music whatever the index
    void playMusic(int id);      // one music at a time; the current one, playing, goes on
    // Also makes `id` the current effect, whether or not its slot holds a sound.
    void playSound(int id);
    void setMusicVolume(int percent);  // clamped to 0..100
    void setSoundVolume(int percent);  // negative becomes 0; no upper limit

    // The constant's name ("SOUND_CLICK", "MUSIC_WELCOME"); "" for an index without one.
    static const char* soundName(int id);
    static const char* musicName(int id);
    // The index of a constant's name; -1 when there is no such constant.
    static int soundIndex(std::string_view name);
    static int musicIndex(std::string_view name);

    // Every filled row of both tables, music first, in index order.
    static std::vector<rt::SoundRow> table();

    // The pointer is borrowed: the controller keeps ownership, so callers must not delete it or
    // use it once the controller is gone.
    CustomSound* sound(int id) const;  // nullptr for an empty or out-of-range slot
    CustomSound* musicAt(int id) const;

    // Indexed directly by the SOUND_ constants. Entries may be null, so test each one when walking
    // the array.
    std::array<std::unique_ptr<CustomSound>, kSoundSlots> sounds;
    std::array<std::unique_ptr<CustomSound>, kMusicSlots> musics;
    // Starts at 0.6, which is 60 percent. The on position of the switches sets 80, so the level
    // becomes 0.8 once a switch has been turned on.
    SoundTransform soundTransform{0.6, 0};  // master effects volume, 0..1 (may exceed 1)
    SoundTransform musicTransform{0.6, 0};  // master music volume, 0..1
    // The last id given to playSound(), or -1 before the first call. It is not reset when the
    // effect ends or is stopped.
    int currentSoundIndex = -1;
    // The last id given to playMusic(), or -1 before the first call. It may name a stopped piece
    // or an empty slot, so it does not prove that music is playing.
    int currentMusicIndex = -1;
    bool isSoundOn = true;
    bool isMusicOn = true;

private:
    // Both helpers expect an id within their array and do nothing if the tables have no row for
    // it.
    void createMusicObject(int id);
    void createSoundObject(int id);
};
