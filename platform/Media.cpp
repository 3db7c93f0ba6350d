#include "platform/Media.h"

#include "platform/MediaFormats.h"
#include "platform/MediaMixer.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

namespace {

constexpr int kSoundChannel = 0;

// An idle device is closed after this long: long enough that a game's sounds in quick
// succession share one opening, short enough that an idle program does not keep SDL's audio
// thread waking some forty times a second.
constexpr int kDefaultIdleCloseMs = 2000;

struct Sequence {
    Mix_Music* music = nullptr; // null when opened without a device, or while it is closed
    bool audible = false;       // opened on the device: loaded again when played after a close
    QString file;
};

struct PendingNotice {
    QPointer<QObject> target;
    QString alias;
    std::uint64_t playId;
};

struct MediaState {
    // Idle: the device was closed for want of anything to play; the next call opens it again.
    enum class Audio { Closed, Open, Idle, Silent };
    Audio audio = Audio::Closed;
    bool subsystem = false; // SDL's audio subsystem is up (Open, Idle, or a failed reopening)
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
    QPointer<QTimer> idleTimer; // single shot, on the UI thread
    int idleCloseMs = kDefaultIdleCloseMs;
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

void ArmIdleClose();

// Runs on the audio thread, or inside Mix_HaltMusic.
void SDLCALL OnMusicFinished() {
    const std::uint64_t playId = g_reportablePlay.load();
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app,
            [playId] {
                if (playId != 0)
                    MusicEnded(playId);
                ArmIdleClose();
            },
            Qt::QueuedConnection);
}

// Runs on the audio thread, or inside Mix_HaltChannel.
void SDLCALL OnChannelFinished(int) {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, ArmIdleClose, Qt::QueuedConnection);
}

// Loading SDL2_mixer and its libraries takes tens of milliseconds; a thread of its own does
// it ahead of the first sound. Only LoadMixer runs there; the UI thread joins the thread
// before it calls into the mixer, which also makes the loaded table visible to it.
struct MixerLoader {
    std::mutex mutex;
    std::thread thread;
    bool started = false;
};

MixerLoader& Loader() {
    static auto* loader = new MixerLoader; // never destroyed: no joinable thread at exit
    return *loader;
}

void JoinMixerLoader() {
    MixerLoader& loader = Loader();
    const std::lock_guard lock(loader.mutex);
    if (loader.thread.joinable())
        loader.thread.join();
}

void StartLoadingMixer() {
    MixerLoader& loader = Loader();
    const std::lock_guard lock(loader.mutex);
    if (loader.started)
        return;
    loader.started = true;
    loader.thread = std::thread([] { LoadMixer(); });
    // Not left running into the program's exit, where it would load libraries while others
    // are being torn down.
    if (QCoreApplication::instance())
        qAddPostRoutine(JoinMixerLoader);
}

const Mixer* ReadyMixer() {
    StartLoadingMixer();
    JoinMixerLoader();
    return LoadMixer();
}

// A while after the event loop starts, once the first window has been drawn, the mixer loads
// in the background, so that no window waits for it later. Sooner, its forty libraries would
// hold the dynamic linker while the first window loads what it needs.
constexpr int MixerLoadDelayMs = 1000;

void StartLoadingWithTheEventLoop() {
    QTimer::singleShot(MixerLoadDelayMs, QCoreApplication::instance(), StartLoadingMixer);
}
Q_COREAPP_STARTUP_FUNCTION(StartLoadingWithTheEventLoop)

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

void QuitSubsystem() {
    MediaState& s = State();
    if (!s.subsystem)
        return;
    const Mixer& mix = *s.mix;
    mix.Mix_Quit();
    mix.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (mix.SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        mix.SDL_Quit();
    s.subsystem = false;
}

bool OpenDevice() {
    const Mixer& mix = *State().mix;
    if (mix.Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
        return false;
    mix.Mix_AllocateChannels(1);
    mix.Mix_HookMusicFinished(OnMusicFinished);
    mix.Mix_ChannelFinished(OnChannelFinished);
    return true;
}

// Opens the device on first use and after an idle close; on any failure the module stays
// silent until shut down.
bool EnsureAudio() {
    MediaState& s = State();
    if (s.audio == MediaState::Audio::Idle) {
        s.audio = OpenDevice() ? MediaState::Audio::Open : MediaState::Audio::Silent;
        return s.audio == MediaState::Audio::Open;
    }
    if (s.audio != MediaState::Audio::Closed)
        return s.audio == MediaState::Audio::Open;
    s.audio = MediaState::Audio::Silent;
    InstallExitHooks();
    s.mix = ReadyMixer();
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
    s.subsystem = true;
    if (!OpenDevice()) {
        QuitSubsystem();
        return false;
    }
    ChooseSoundFont(mix);
    s.audio = MediaState::Audio::Open;
    return true;
}

// Stops and frees everything loaded on the device before it closes; the sequences stay open
// and load again when played.
void ReleaseLoaded();

// Closes the device when nothing sounds; a sound or sequence still playing arms the timer
// again when it ends.
void CloseIdleDevice() {
    MediaState& s = State();
    if (s.audio != MediaState::Audio::Open || s.mix->Mix_Playing(kSoundChannel) ||
        s.mix->Mix_PlayingMusic())
        return;
    ReleaseLoaded();
    s.mix->Mix_CloseAudio();
    s.audio = MediaState::Audio::Idle;
}

// (Re)starts the idle countdown; called after every use of the device and at every end.
void ArmIdleClose() {
    MediaState& s = State();
    if (s.audio != MediaState::Audio::Open || !QCoreApplication::instance())
        return;
    if (!s.idleTimer) {
        s.idleTimer = new QTimer(QCoreApplication::instance());
        s.idleTimer->setSingleShot(true);
        QObject::connect(s.idleTimer, &QTimer::timeout, CloseIdleDevice);
    }
    s.idleTimer->start(s.idleCloseMs);
}

bool Audible(bool wanted) {
    if (!wanted || !EnsureAudio())
        return false;
    ArmIdleClose();
    return true;
}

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
    sequence.file = resolved;
    if (Audible(wantAudio)) {
        sequence.music = s.mix->Mix_LoadMUS(FileNameBytes(resolved).constData());
        if (!sequence.music)
            return MEDIA_ERR_INVALID_FILE;
        sequence.audible = true;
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

    Sequence& sequence = found->second;
    if (!sequence.audible || !Audible(wantAudio)) {
        // Nothing to hear: the piece is over as soon as it starts.
        if (notify)
            PostNotice(notifyTarget, MediaNotifyEvent::Successful, alias);
        return MEDIA_OK;
    }
    const Mixer& mix = *s.mix;
    if (!sequence.music) {
        // Freed when the device closed for idleness.
        sequence.music = mix.Mix_LoadMUS(FileNameBytes(sequence.file).constData());
        if (!sequence.music)
            return MEDIA_ERR_INVALID_FILE;
    }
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
    if (mix.Mix_PlayMusic(sequence.music, 0) != 0) {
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

void ReleaseLoaded() {
    MediaState& s = State();
    const Mixer& mix = *s.mix;
    HaltMusic();
    ReleaseSound();
    for (auto& [alias, sequence] : s.sequences)
        if (sequence.music) {
            mix.Mix_FreeMusic(sequence.music);
            sequence.music = nullptr;
        }
    if (s.beep)
        mix.Mix_FreeChunk(s.beep);
    s.beep = nullptr;
}

} // namespace

MediaNotifyEvent::MediaNotifyEvent(Status status, const QString& alias)
    : QEvent(RegisteredNotifyType()), status_(status), alias_(alias) {}

QEvent::Type MediaNotifyEvent::EventType() { return RegisteredNotifyType(); }

int SendMediaCommand(const QString& command, QObject* notify) {
    StartLoadingMixer();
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
    StartLoadingMixer();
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
    if (s.idleTimer)
        s.idleTimer->stop();
    if (s.audio == MediaState::Audio::Open) {
        const Mixer& mix = *s.mix;
        mix.Mix_HookMusicFinished(nullptr);
        mix.Mix_ChannelFinished(nullptr);
        ReleaseLoaded();
        mix.Mix_CloseAudio();
    }
    QuitSubsystem();
    JoinMixerLoader();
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

void SetMediaIdleClose(int ms) {
    MediaState& s = State();
    s.idleCloseMs = ms > 0 ? ms : kDefaultIdleCloseMs;
    if (s.idleTimer && s.idleTimer->isActive())
        s.idleTimer->start(s.idleCloseMs);
}

} // namespace platform
