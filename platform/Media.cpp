#include "platform/Media.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <QStringList>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numbers>
#include <utility>

namespace platform {

namespace {

// SDL2_mixer drags in some forty libraries (FluidSynth, PulseAudio, JACK, codecs); loading
// it on first use instead of at program start keeps the program's start-up as it was.
#define MEDIA_MIXER_API(X)                                                                         \
    X(SDL_SetHint)                                                                                 \
    X(SDL_InitSubSystem)                                                                           \
    X(SDL_QuitSubSystem)                                                                           \
    X(SDL_WasInit)                                                                                 \
    X(SDL_Quit)                                                                                    \
    X(SDL_RWFromFile)                                                                              \
    X(SDL_RWFromConstMem)                                                                          \
    X(Mix_OpenAudio)                                                                               \
    X(Mix_CloseAudio)                                                                              \
    X(Mix_Quit)                                                                                    \
    X(Mix_AllocateChannels)                                                                        \
    X(Mix_SetSoundFonts)                                                                           \
    X(Mix_HookMusicFinished)                                                                       \
    X(Mix_LoadMUS)                                                                                 \
    X(Mix_FreeMusic)                                                                               \
    X(Mix_PlayMusic)                                                                               \
    X(Mix_HaltMusic)                                                                               \
    X(Mix_PlayingMusic)                                                                            \
    X(Mix_LoadWAV_RW)                                                                              \
    X(Mix_FreeChunk)                                                                               \
    X(Mix_PlayChannelTimed)                                                                        \
    X(Mix_HaltChannel)                                                                             \
    X(Mix_Playing)

struct Mixer {
#define MEDIA_DECLARE(name) decltype(&::name) name = nullptr;
    MEDIA_MIXER_API(MEDIA_DECLARE)
#undef MEDIA_DECLARE
};

// Null when the library is not installed; looked up once per process.
const Mixer* LoadMixer() {
    static const Mixer* loaded = []() -> const Mixer* {
        static Mixer mixer;
        for (const auto& [name, version] : {std::pair{"SDL2_mixer-2.0", 0}, {"SDL2_mixer", -1}}) {
            // Never unloaded: the library stays for the rest of the process.
            QLibrary library(QString::fromLatin1(name), version);
            if (!library.load())
                continue;
            bool complete = true;
#define MEDIA_RESOLVE(name)                                                                        \
    mixer.name = reinterpret_cast<decltype(mixer.name)>(library.resolve(#name));                   \
    complete = complete && mixer.name;
            MEDIA_MIXER_API(MEDIA_RESOLVE)
#undef MEDIA_RESOLVE
            return complete ? &mixer : nullptr;
        }
        return nullptr;
    }();
    return loaded;
}

constexpr int kSoundChannel = 0;

struct Sequence {
    Mix_Music* music = nullptr; // null when opened without a device
};

struct PendingNotice {
    QPointer<QObject> target;
    QString alias;
    std::uint64_t playId;
};

struct MediaState {
    enum class Audio { Closed, Open, Silent };
    Audio audio = Audio::Closed;
    const Mixer* mix = nullptr;
    std::map<QString, Sequence> sequences; // by lower-case alias
    QString musicAlias;                    // the sequence the mixer's music slot holds, if any
    std::optional<PendingNotice> pending;
    std::uint64_t lastPlayId = 0;
    Mix_Chunk* sound = nullptr; // the loaded wave on the channel (not the beep)
    QString soundFile;
    bool soundIsBeep = false;
    Mix_Chunk* beep = nullptr;
    MediaRecorder recorder;
    bool exitHookInstalled = false;
};

MediaState& State() {
    static MediaState state;
    return state;
}

// Written by the UI thread, read by the audio thread's music-finished hook: the play whose
// end should be reported, 0 while none.
std::atomic<std::uint64_t> g_reportablePlay{0};

QEvent::Type RegisteredNotifyType() {
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void PostNotice(QObject* target, MediaNotifyEvent::Status status, const QString& alias) {
    if (target)
        QCoreApplication::postEvent(target, new MediaNotifyEvent(status, alias));
}

void SettlePending(MediaNotifyEvent::Status status) {
    MediaState& s = State();
    if (!s.pending)
        return;
    const PendingNotice notice = *s.pending;
    s.pending.reset();
    PostNotice(notice.target, status, notice.alias);
}

void MusicEnded(std::uint64_t playId) {
    MediaState& s = State();
    if (s.pending && s.pending->playId == playId)
        SettlePending(MediaNotifyEvent::Successful);
}

// Runs on the audio thread, or inside Mix_HaltMusic.
void SDLCALL OnMusicFinished() {
    const std::uint64_t playId = g_reportablePlay.load();
    if (playId == 0)
        return;
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [playId] { MusicEnded(playId); }, Qt::QueuedConnection);
}

void HaltMusic() {
    MediaState& s = State();
    g_reportablePlay = 0;
    if (s.audio == MediaState::Audio::Open)
        s.mix->Mix_HaltMusic();
    s.musicAlias.clear();
}

QByteArray FileNameBytes(const QString& path) { return QFile::encodeName(path); }

// A short decaying 880 Hz tone as a 16-bit mono wave file in memory.
QByteArray BeepWave() {
    constexpr int rate = 22050;
    constexpr int frames = rate * 18 / 100;
    QByteArray wave;
    auto put32 = [&wave](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wave.append(char((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&wave](std::uint16_t v) {
        wave.append(char(v & 0xFF));
        wave.append(char(v >> 8));
    };
    wave.append("RIFF");
    put32(36 + frames * 2);
    wave.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wave.append("data");
    put32(frames * 2);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const double attack = std::min(1.0, i / (rate * 0.005));
        const double level = attack * std::exp(-t * 14.0) * 0.6;
        put16(std::uint16_t(
            std::int16_t(std::lround(32767 * level * std::sin(2 * std::numbers::pi * 880 * t)))));
    }
    return wave;
}

Mix_Chunk* Beep() {
    MediaState& s = State();
    if (!s.beep) {
        const QByteArray wave = BeepWave();
        s.beep =
            s.mix->Mix_LoadWAV_RW(s.mix->SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1);
    }
    return s.beep;
}

void ChooseSoundFont(const Mixer& mix) {
    if (!qEnvironmentVariableIsEmpty("SDL_SOUNDFONTS"))
        return;
    for (const char* font :
         {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
          "/usr/share/sounds/sf2/TimGM6mb.sf2"}) {
        if (QFileInfo::exists(QString::fromLatin1(font))) {
            mix.Mix_SetSoundFonts(font);
            return;
        }
    }
}

void InstallExitHooks() {
    MediaState& s = State();
    if (!s.exitHookInstalled) {
        std::atexit(ShutdownMedia);
        s.exitHookInstalled = true;
    }
    // Before the application object goes, while posted calls can still be dropped safely.
    if (QCoreApplication::instance()) {
        qRemovePostRoutine(ShutdownMedia);
        qAddPostRoutine(ShutdownMedia);
    }
}

// Opens the device on first use; on any failure the module stays silent until shut down.
bool EnsureAudio() {
    MediaState& s = State();
    if (s.audio != MediaState::Audio::Closed)
        return s.audio == MediaState::Audio::Open;
    s.audio = MediaState::Audio::Silent;
    InstallExitHooks();
    s.mix = LoadMixer();
    if (!s.mix)
        return false;
    const Mixer& mix = *s.mix;
    // Ctrl+C and termination stay with the application.
    mix.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (mix.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (mix.SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            mix.SDL_Quit();
        return false;
    }
    if (mix.Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        mix.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (mix.SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            mix.SDL_Quit();
        return false;
    }
    mix.Mix_AllocateChannels(1);
    ChooseSoundFont(mix);
    mix.Mix_HookMusicFinished(OnMusicFinished);
    s.audio = MediaState::Audio::Open;
    return true;
}

bool Audible(bool wanted) { return wanted && EnsureAudio(); }

// Words separated by runs of blanks; a double-quoted word may hold blanks.
bool Tokenize(const QString& command, QStringList& words) {
    int i = 0;
    const int n = int(command.size());
    while (i < n) {
        if (command[i].isSpace()) {
            ++i;
            continue;
        }
        if (command[i] == QLatin1Char('"')) {
            const int close = int(command.indexOf(QLatin1Char('"'), i + 1));
            if (close < 0)
                return false;
            words << command.mid(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        int end = i;
        while (end < n && !command[end].isSpace())
            ++end;
        words << command.mid(i, end - i);
        i = end;
    }
    return true;
}

bool Is(const QString& word, const char* keyword) {
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

QString Key(const QString& alias) { return alias.toLower(); }

std::uint32_t BigEndian(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

// A standard MIDI file whose chunks are all complete and that holds at least one track. The
// synthesiser itself only finds out when it plays.
bool IsMidi(const QByteArray& bytes) {
    if (!bytes.startsWith("MThd") || bytes.size() < 14)
        return false;
    const std::uint32_t headerSize = BigEndian(bytes, 4, 4);
    if (headerSize < 6 || BigEndian(bytes, 8, 2) > 2 || BigEndian(bytes, 10, 2) == 0)
        return false;
    int tracks = 0;
    for (qsizetype at = 8 + qsizetype(headerSize); at < bytes.size();) {
        if (at + 8 > bytes.size())
            return false;
        const qsizetype end = at + 8 + qsizetype(BigEndian(bytes, at + 4, 4));
        if (end > bytes.size())
            return false;
        if (bytes.mid(at, 4) == "MTrk")
            ++tracks;
        at = end;
    }
    return tracks > 0;
}

int Open(const QStringList& words, const QString& resolved, bool wantAudio) {
    if (words.size() < 2)
        return MEDIA_ERR_MISSING_PARAMETER;
    const QString& file = words[1];
    QString alias = file;
    for (int i = 2; i < words.size(); i += 2) {
        if (i + 1 >= words.size())
            return Is(words[i], "type") || Is(words[i], "alias") ? MEDIA_ERR_MISSING_PARAMETER
                                                                 : MEDIA_ERR_UNRECOGNIZED_KEYWORD;
        if (Is(words[i], "type")) {
            if (!Is(words[i + 1], "sequencer"))
                return MEDIA_ERR_INVALID_DEVICE_NAME;
        } else if (Is(words[i], "alias")) {
            alias = words[i + 1];
        } else {
            return MEDIA_ERR_UNRECOGNIZED_KEYWORD;
        }
    }
    MediaState& s = State();
    if (s.sequences.count(Key(alias)))
        return MEDIA_ERR_DUPLICATE_ALIAS;
    if (!QFileInfo(resolved).isFile())
        return MEDIA_ERR_FILE_NOT_FOUND;
    QFile midi(resolved);
    if (!midi.open(QIODevice::ReadOnly))
        return MEDIA_ERR_FILE_NOT_FOUND;
    constexpr qint64 largestSequence = 16 << 20;
    if (midi.size() > largestSequence || !IsMidi(midi.readAll()))
        return MEDIA_ERR_INVALID_FILE;
    Sequence sequence;
    if (Audible(wantAudio)) {
        sequence.music = s.mix->Mix_LoadMUS(FileNameBytes(resolved).constData());
        if (!sequence.music)
            return MEDIA_ERR_INVALID_FILE;
    }
    s.sequences.emplace(Key(alias), sequence);
    return MEDIA_OK;
}

int Play(const QStringList& words, QObject* notifyTarget, bool wantAudio) {
    if (words.size() < 2)
        return MEDIA_ERR_MISSING_PARAMETER;
    bool notify = false;
    for (int i = 2; i < words.size(); ++i) {
        if (!Is(words[i], "notify"))
            return MEDIA_ERR_UNRECOGNIZED_KEYWORD;
        notify = true;
    }
    MediaState& s = State();
    const QString key = Key(words[1]);
    const auto found = s.sequences.find(key);
    if (found == s.sequences.end())
        return MEDIA_ERR_INVALID_DEVICE_NAME;
    const QString alias = words[1];

    if (!found->second.music || !Audible(wantAudio)) {
        // Nothing to hear: the piece is over as soon as it starts.
        if (notify)
            PostNotice(notifyTarget, MediaNotifyEvent::Successful, alias);
        return MEDIA_OK;
    }
    const Mixer& mix = *s.mix;
    if (s.musicAlias == key && mix.Mix_PlayingMusic()) {
        // Already sounding: it goes on; a new notice request replaces the old one.
        if (notify) {
            SettlePending(MediaNotifyEvent::Superseded);
            s.pending = PendingNotice{notifyTarget, alias, s.lastPlayId};
        }
        return MEDIA_OK;
    }
    // One sequence sounds at a time: another one playing is stopped.
    SettlePending(s.musicAlias == key ? MediaNotifyEvent::Superseded : MediaNotifyEvent::Aborted);
    HaltMusic();
    const std::uint64_t playId = ++s.lastPlayId;
    g_reportablePlay = playId;
    if (mix.Mix_PlayMusic(found->second.music, 0) != 0) {
        g_reportablePlay = 0;
        return MEDIA_ERR_INVALID_FILE;
    }
    s.musicAlias = key;
    if (notify)
        s.pending = PendingNotice{notifyTarget, alias, playId};
    return MEDIA_OK;
}

int Close(const QStringList& words) {
    if (words.size() < 2)
        return MEDIA_ERR_MISSING_PARAMETER;
    if (words.size() > 2)
        return MEDIA_ERR_UNRECOGNIZED_KEYWORD;
    MediaState& s = State();
    const QString key = Key(words[1]);
    const auto found = s.sequences.find(key);
    if (found == s.sequences.end())
        return MEDIA_ERR_INVALID_DEVICE_NAME;
    if (s.musicAlias == key) {
        SettlePending(MediaNotifyEvent::Aborted);
        HaltMusic();
    }
    if (found->second.music)
        s.mix->Mix_FreeMusic(found->second.music);
    s.sequences.erase(found);
    return MEDIA_OK;
}

void ReleaseSound() {
    MediaState& s = State();
    if (s.audio == MediaState::Audio::Open)
        s.mix->Mix_HaltChannel(kSoundChannel);
    if (s.sound)
        s.mix->Mix_FreeChunk(s.sound);
    s.sound = nullptr;
    s.soundFile.clear();
    s.soundIsBeep = false;
}

} // namespace

MediaNotifyEvent::MediaNotifyEvent(Status status, const QString& alias)
    : QEvent(RegisteredNotifyType()), status_(status), alias_(alias) {}

QEvent::Type MediaNotifyEvent::EventType() { return RegisteredNotifyType(); }

int SendMediaCommand(const QString& command, QObject* notify) {
    QStringList words;
    const bool wellFormed = Tokenize(command, words);
    QString resolved;
    if (wellFormed && words.size() > 1 && Is(words[0], "open"))
        resolved = AssetPath(words[1]);

    MediaState& s = State();
    const bool wantAudio =
        s.recorder ? s.recorder({MediaRecord::Command, command, resolved, notify}) : true;
    if (!wellFormed)
        return MEDIA_ERR_NO_CLOSING_QUOTE;
    if (words.isEmpty())
        return MEDIA_ERR_UNRECOGNIZED_COMMAND;
    if (Is(words[0], "open"))
        return Open(words, resolved, wantAudio);
    if (Is(words[0], "play"))
        return Play(words, notify, wantAudio);
    if (Is(words[0], "close"))
        return Close(words);
    return MEDIA_ERR_UNRECOGNIZED_COMMAND;
}

bool PlaySoundFile(const QString& path) {
    const QString resolved = path.isEmpty() ? QString() : AssetPath(path);
    MediaState& s = State();
    const bool wantAudio =
        s.recorder ? s.recorder({MediaRecord::Sound, path, resolved, nullptr}) : true;
    if (!Audible(wantAudio))
        return true;
    ReleaseSound();
    if (path.isEmpty())
        return true;
    const Mixer& mix = *s.mix;
    Mix_Chunk* chunk = nullptr;
    if (QFileInfo(resolved).isFile())
        chunk =
            mix.Mix_LoadWAV_RW(mix.SDL_RWFromFile(FileNameBytes(resolved).constData(), "rb"), 1);
    if (chunk) {
        s.sound = chunk;
        s.soundFile = resolved;
    } else {
        chunk = Beep();
        s.soundIsBeep = true;
    }
    return chunk && mix.Mix_PlayChannelTimed(kSoundChannel, chunk, 0, -1) >= 0;
}

void ShutdownMedia() {
    MediaState& s = State();
    s.pending.reset();
    g_reportablePlay = 0;
    if (s.audio == MediaState::Audio::Open) {
        const Mixer& mix = *s.mix;
        mix.Mix_HookMusicFinished(nullptr);
        mix.Mix_HaltMusic();
        ReleaseSound();
        for (auto& [alias, sequence] : s.sequences)
            if (sequence.music)
                mix.Mix_FreeMusic(sequence.music);
        if (s.beep)
            mix.Mix_FreeChunk(s.beep);
        s.beep = nullptr;
        mix.Mix_CloseAudio();
        mix.Mix_Quit();
        mix.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (mix.SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            mix.SDL_Quit();
    }
    s.sequences.clear();
    s.musicAlias.clear();
    s.sound = nullptr;
    s.soundFile.clear();
    s.soundIsBeep = false;
    s.audio = MediaState::Audio::Closed;
}

bool MediaAudible() { return State().audio == MediaState::Audio::Open; }

std::optional<QString> PlayingSound() {
    const MediaState& s = State();
    if (s.audio != MediaState::Audio::Open || !s.mix->Mix_Playing(kSoundChannel))
        return std::nullopt;
    return s.soundIsBeep ? QString() : s.soundFile;
}

bool SequencePlaying(const QString& alias) {
    const MediaState& s = State();
    return s.audio == MediaState::Audio::Open && s.musicAlias == Key(alias) &&
           s.mix->Mix_PlayingMusic();
}

void SetMediaRecorder(MediaRecorder recorder) { State().recorder = std::move(recorder); }

} // namespace platform
