// The part of the sound output that needs Qt Multimedia. It lives in a module
// of its own, libsorvelin-sound.so beside the program, which is loaded when
// the first cue is heard: the program starts without the sound libraries.
#pragma once

#include <QString>

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Plays the wave file `path` (already checked as a whole), stopping the
    // one still playing. False, with the reason in Japanese, when Qt's own
    // reader cannot take the file; nothing is heard then.
    virtual bool play(const QString& path, QString* error) = 0;
};

// The module's file name and the function that makes its backend. Beside it
// lies its record, "<size> <sha256>" (written by core/sound/ModuleRecord.cmake).
inline constexpr char SoundModuleFile[] = "libsorvelin-sound.so";
inline constexpr char SoundModuleRecord[] = "libsorvelin-sound.so.sha256";
inline constexpr char SoundModuleEntry[] = "sorvelinMakeSoundBackend";
extern "C" {
using MakeSoundBackend = SoundBackend* (*)();
}
