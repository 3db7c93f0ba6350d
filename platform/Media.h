#pragma once

// Over Qt: a MIDI tune that tells how it ended, sounds that cut off the last; never blocks.

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace platform {

// Every call belongs on the user-interface thread, and returns at once: the media thread
// carries the calls out in the order they came, so that neither loading the mixer library,
// opening the device nor loading a tune ever holds a window back. The audio device opens on
// the first call that needs it and closes again once nothing has sounded for a while (see
// SetMediaIdleClose); the next call that needs it opens it again. The mixer library loads on
// the media thread once the application's event loop has run for a second, or at the first
// call. Where no device can be opened every call returns as if it had played, without a
// message: PlayTune still checks its file, and the tune ends at once.

// How a tune ended: it played to its end, StopTune stopped it, or another PlayTune replaced it.
enum class TuneEnd { Finished, Stopped, Replaced };

// Plays the MIDI file once from its beginning (an asset path, written "DAT/x.mid"); one tune
// plays at a time, so a tune still playing ends as replaced. False when the file is missing or
// is no MIDI sequence: nothing plays, nothing is told, the tune before goes on. A valid file
// that the synthesiser still cannot load ends at once, as without a device. `ended` is called
// on the user-interface thread once this tune ends, whichever way; not when `context` is given
// and gone by then.
bool PlayTune(const QString& path, QObject* context = nullptr,
              std::function<void(TuneEnd)> ended = {});

// Loads the mixer on the media thread, so that the first sound finds it ready: a window that
// plays calls this as it opens. A program whose windows never play never loads it.
void PrepareMedia();

// Stops the tune; harmless when none plays.
void StopTune();

// Starts playing a wave file and returns at once; a sound still playing is cut off. A file
// that is missing or unreadable plays a short default beep instead. An empty path stops the
// sound. Returns true: the sound is on its way.
bool PlaySoundFile(const QString& path);

// Stops the tune without telling its end, stops the sound and releases the audio device. Safe
// to call at any time; the next media call opens the device again (reading the SDL_* audio
// environment afresh). Also runs by itself when the application object goes away and at exit.
void ShutdownMedia();

// The three queries below wait for the media thread to carry out the calls before them
// (for tests and benchmarks).

// True while an audio device is open; false before first use, after an idle close and in
// silent mode.
bool MediaAudible();

// What the wave channel is playing now: the resolved file, or an empty string for the
// default beep; nothing when the channel is idle or there is no audio device.
std::optional<QString> PlayingSound();

// True while a tune is sounding.
bool TunePlaying();

struct MediaRecord {
    enum Kind { Tune, TuneStop, Sound };
    Kind kind;
    QString given;    // the tune's or the sound's file as passed; empty for TuneStop
    QString resolved; // that file after the asset-path rule
};

// Tests see every tune, stop and sound through a recorder. It returns whether the call goes on
// to the audio device; when it returns false the call is carried out as with no device.
using MediaRecorder = std::function<bool(const MediaRecord&)>;
void SetMediaRecorder(MediaRecorder recorder);

// How long the device stays open with nothing sounding: 2000 ms unless set (tests shorten
// it); 0 or less restores the default. The countdown needs the application's event loop.
void SetMediaIdleClose(int ms);

} // namespace platform
