// The numbered sound cues: cue n plays one of twenty wave files from the
// "oto" folder beside the program. A new cue replaces the one playing; while
// sound is off (the first second after start-up) cues are opened but silent.
#pragma once

#include <QString>

struct PracticeState;
class SoundOutput;
class Dialogs;

// The cues by what they mean on the screens.
namespace Cue {
inline constexpr int NewProblem =
    11; // "次へ" on some screens, a new drill problem, the "&" of a list
inline constexpr int Screen = 12; // showing, menu, mode, a finished solution, a drill's verdict
inline constexpr int Wrong = 13;
inline constexpr int Right = 14;
inline constexpr int Panel = 15;       // a hint panel opens
inline constexpr int PanelClosed = 11; // and closes
inline constexpr int Chime = 16;       // the opening chime
inline constexpr int Pick = 17;        // a wheel turned, an entry taken, a step shown
inline constexpr int RunOver = 19;     // a drill run ends
} // namespace Cue

class SoundCues {
public:
    SoundCues(PracticeState& state, SoundOutput& output, Dialogs& dialogs);

    // Plays cue n (1 … 20). Any other n plays the previous cue's file again.
    // A missing or broken file never stops the caller: the first failure of
    // a run is shown in a message box naming the file, and every failure
    // goes to standard error with the file's full path. When the player
    // itself cannot be loaded, the box names the player, once, and every
    // cue after it is silent.
    void PlaySoundCue(int n);

    // The file of cue n relative to the program folder, e.g. "oto/poon.wav";
    // empty when n is outside 1 … 20.
    static QString cueFile(int n);

    // The file the player holds now (full path), empty before the first cue.
    QString currentFile() const { return current_; }

private:
    PracticeState& state_;
    SoundOutput& output_;
    Dialogs& dialogs_;
    QString current_;
    QString currentName_; // current_ within the program folder, e.g. "oto/poon.wav"
    bool failureShown_ = false;
    bool playerFailureShown_ = false;
};
