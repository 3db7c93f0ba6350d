#include "platform/Media.h"

#include "platform/MediaFormats.h"
#include "platform/MediaMixer.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>

namespace platform {

namespace {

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

QString Key(const QString& alias) { return alias.toLower(); }

int Open(const QString& alias, const QString& resolved, bool wantAudio) {
    MediaState& s = State();
    if (s.sequences.count(Key(alias)))
        return MEDIA_ERR_DUPLICATE_ALIAS;
    if (!QFileInfo(resolved).isFile())
        return MEDIA_ERR_FILE_NOT_FOUND;
    QFile midi(resolved);
    if (!midi.open(QIODevice::ReadOnly))
        return MEDIA_ERR_FILE_NOT_FOUND;
    constexpr qint64 largestSequence = 16 << 20;
    if (midi.size() > largestSequence || !IsMidiSequence(midi.readAll()))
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

int Play(const QString& alias, bool notify, QObject* notifyTarget, bool wantAudio) {
    MediaState& s = State();
    const QString key = Key(alias);
    const auto found = s.sequences.find(key);
    if (found == s.sequences.end())
        return MEDIA_ERR_INVALID_DEVICE_NAME;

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

int Close(const QString& alias) {
    MediaState& s = State();
    const QString key = Key(alias);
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
    const core::MediaCommand parsed = core::ParseMediaCommand(command.toStdString());
    const QString resolved =
        parsed.file ? AssetPath(QString::fromStdString(*parsed.file)) : QString();

    MediaState& s = State();
    const bool wantAudio =
        s.recorder ? s.recorder({MediaRecord::Command, command, resolved, notify}) : true;
    if (parsed.error != MEDIA_OK)
        return parsed.error;
    const QString alias = QString::fromStdString(parsed.alias);
    switch (parsed.verb) {
    case core::MediaCommand::Verb::Open:
        return Open(alias, resolved, wantAudio);
    case core::MediaCommand::Verb::Play:
        return Play(alias, parsed.notify, notify, wantAudio);
    case core::MediaCommand::Verb::Close:
        return Close(alias);
    case core::MediaCommand::Verb::Unknown:
        break;
    }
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
