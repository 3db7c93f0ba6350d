#pragma once

#include "core/MediaCommand.h"

#include <QEvent>
#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace platform {

// Results of SendMediaCommand; 0 is success.
using core::MediaError;
using enum core::MediaError;

// Every call belongs on the user-interface thread, and returns at once: the media thread
// carries the calls out in the order they came, so that neither loading the mixer library,
// opening the device nor loading a sequence ever holds a window back. The audio device opens
// on the first call that needs it and closes again once nothing has sounded for a while (see
// SetMediaIdleClose); the next call that needs it opens it again, and opened sequences stay
// open meanwhile. The mixer library loads on the media thread once the application's event
// loop has run for a second, or at the first call. Where no device can be opened every call
// returns as if it had played, without a message: "open" still checks its file, "play …
// notify" reports the end at once.

// Sends one command of the media command language, read by core::ParseMediaCommand:
//   open <file> type sequencer [alias <alias>]   loads a MIDI file (path written "DAT\x.mid")
//   play <alias> [notify]                        plays once to its end
//   close <alias>
// Words are separated by any run of spaces; a file name may be double-quoted; aliases and
// keywords are case-insensitive. "open" checks the file itself; a valid file that the
// synthesiser still cannot load stays silent, as without a device. With "notify", a
// MediaNotifyEvent is posted to `notify` when the piece ends (successful), is closed
// (aborted) or is played again (superseded).
int SendMediaCommand(const QString& command, QObject* notify = nullptr);

// Starts playing a wave file and returns at once; a sound still playing is cut off. A file
// that is missing or unreadable plays a short default beep instead. An empty path stops the
// sound. Returns true: the sound is on its way.
bool PlaySoundFile(const QString& path);

// The completion notice of "play … notify", posted to the notify object.
class MediaNotifyEvent : public QEvent {
  public:
    enum Status { Successful = 1, Superseded = 2, Aborted = 4 };

    MediaNotifyEvent(Status status, const QString& alias);
    static QEvent::Type EventType();

    Status status() const { return status_; }
    QString alias() const { return alias_; }

  private:
    Status status_;
    QString alias_;
};

// Closes every sequence, stops the sound and releases the audio device. Safe to call at any
// time; the next media call opens the device again (reading the SDL_* audio environment
// afresh). Also runs by itself when the application object goes away and at exit.
void ShutdownMedia();

// The three queries below wait for the media thread to carry out the calls before them
// (for tests and benchmarks).

// True while an audio device is open; false before first use, after an idle close and in
// silent mode.
bool MediaAudible();

// What the wave channel is playing now: the resolved file, or an empty string for the
// default beep; nothing when the channel is idle or there is no audio device.
std::optional<QString> PlayingSound();

// True while the sequence opened under this alias is sounding.
bool SequencePlaying(const QString& alias);

struct MediaRecord {
    enum Kind { Command, Sound };
    Kind kind;
    QString given;    // the command, or the sound's file name as passed
    QString resolved; // the file the command or sound refers to, after the asset-path rule
    QObject* notify;  // commands only
};

// Tests see every command and sound through a recorder. It returns whether the call goes on
// to the audio device; when it returns false the call is carried out as with no device.
using MediaRecorder = std::function<bool(const MediaRecord&)>;
void SetMediaRecorder(MediaRecorder recorder);

// How long the device stays open with nothing sounding: 2000 ms unless set (tests shorten
// it); 0 or less restores the default. The countdown needs the application's event loop.
void SetMediaIdleClose(int ms);

} // namespace platform
