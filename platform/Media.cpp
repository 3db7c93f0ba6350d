#include "platform/Media.h"

#include "platform/MediaFormats.h"
#include "platform/MediaMixer.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr int kSoundChannel = 0;

// An idle device is closed after this long: long enough that a game's sounds in quick
// succession share one opening, short enough that an idle program does not keep SDL's audio
// thread waking some forty times a second.
constexpr int kDefaultIdleCloseMs = 2000;

// Every call into the mixer runs on one media thread, in the order the calls came: loading
// the library, opening the device and loading a sequence's synthesiser take from tens to
// hundreds of milliseconds, which no window should wait for. The user-interface thread keeps
// what decides a call's result (the open aliases) and the notify objects; the media thread
// keeps everything of the mixer.
class MediaThread {
  public:
    using Job = std::function<void()>;

    // Queues a job, starting the thread first if `start` (user-interface thread only).
    void Post(Job job, bool start = true) {
        std::unique_lock lock(mutex_);
        if (!running_) {
            if (!start)
                return;
            running_ = true;
            stopping_ = false;
            thread_ = std::thread([this] {
                pthread_setname_np(pthread_self(), "melvo-media");
                Run();
            });
        }
        jobs_.push_back(std::move(job));
        wake_.notify_one();
    }

    // Runs a job after every one queued before it and waits for it; false, without running
    // it, when the thread is not running.
    bool Call(const Job& job) {
        std::promise<void> done;
        {
            std::unique_lock lock(mutex_);
            if (!running_)
                return false;
            jobs_.push_back([&job, &done] {
                job();
                done.set_value();
            });
            wake_.notify_one();
        }
        done.get_future().wait();
        return true;
    }

    bool Running() {
        const std::lock_guard lock(mutex_);
        return running_;
    }

    // Runs what is queued, then ends the thread.
    void Stop() {
        {
            std::unique_lock lock(mutex_);
            if (!running_)
                return;
            stopping_ = true;
            wake_.notify_one();
        }
        thread_.join();
        const std::lock_guard lock(mutex_);
        running_ = false;
        jobs_.clear(); // what an audio callback queued as the thread ended
    }

  private:
    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (jobs_.empty())
                    return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::thread thread_;
    bool running_ = false;
    bool stopping_ = false;
};

MediaThread& Thread() {
    static auto* thread = new MediaThread; // never destroyed: stopped by ShutdownMedia
    return *thread;
}

// ---- The user-interface thread's side.

struct Notice {
    std::uint64_t id;
    MediaNotifyEvent::Status status;
    QString alias;
};

struct FrontState {
    std::set<QString> aliases; // the open sequences, by lower-case alias
    std::map<std::uint64_t, QPointer<QObject>> noticeTargets;
    std::uint64_t lastNoticeId = 0;
    MediaRecorder recorder;
    bool exitHookInstalled = false;
    QPointer<QTimer> idleTimer; // single shot
    int idleCloseMs = kDefaultIdleCloseMs;
};

FrontState& Front() {
    static FrontState state;
    return state;
}

// Notices the media thread has settled, waiting to be posted by the user-interface thread.
std::mutex g_noticeMutex;
std::vector<Notice> g_notices;

// Posts the settled notices to their objects, in the order they were settled.
void PostNotices() {
    std::vector<Notice> notices;
    {
        const std::lock_guard lock(g_noticeMutex);
        notices.swap(g_notices);
    }
    FrontState& f = Front();
    for (const Notice& notice : notices) {
        const auto target = f.noticeTargets.find(notice.id);
        if (target == f.noticeTargets.end())
            continue;
        if (QObject* object = target->second)
            QCoreApplication::postEvent(object, new MediaNotifyEvent(notice.status, notice.alias));
        f.noticeTargets.erase(target);
    }
}

// Queues a job and its notices' posting on the user-interface thread.
void OnUiThread(std::function<void()> job) {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(job), Qt::QueuedConnection);
}

// Waits for the media thread to carry out every call so far and posts what it settled.
template <class Job> void CallAndSettle(const Job& job) {
    Thread().Call(job);
    PostNotices();
}

QString Key(const QString& alias) { return alias.toLower(); }

QEvent::Type RegisteredNotifyType() {
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// ---- The media thread's side.

struct Sequence {
    Mix_Music* music = nullptr; // null when opened without a device, or while it is closed
    bool audible = false;       // opened on the device: loaded again when played after a close
    QString file;
};

struct PendingNotice {
    std::uint64_t noticeId;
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
};

MediaState& State() {
    static MediaState state;
    return state;
}

// Written by the media thread, read by the audio thread's music-finished hook: the play whose
// end should be reported, 0 while none.
std::atomic<std::uint64_t> g_reportablePlay{0};
// Whether the device is open, for the user-interface thread's idle countdown.
std::atomic<bool> g_deviceOpen{false};

// Hands a settled notice to the user-interface thread.
void Settle(std::uint64_t noticeId, MediaNotifyEvent::Status status, const QString& alias) {
    if (noticeId == 0)
        return;
    {
        const std::lock_guard lock(g_noticeMutex);
        g_notices.push_back({noticeId, status, alias});
    }
    OnUiThread(PostNotices);
}

void SettlePending(MediaNotifyEvent::Status status) {
    MediaState& s = State();
    if (!s.pending)
        return;
    const PendingNotice notice = *s.pending;
    s.pending.reset();
    Settle(notice.noticeId, status, notice.alias);
}

void MusicEnded(std::uint64_t playId) {
    MediaState& s = State();
    if (s.pending && s.pending->playId == playId)
        SettlePending(MediaNotifyEvent::Successful);
}

void ArmIdleClose();

// Starts the idle countdown on the user-interface thread.
void ArmIdleCloseLater() { OnUiThread(ArmIdleClose); }

// Runs on the audio thread, or inside Mix_HaltMusic.
void SDLCALL OnMusicFinished() {
    const std::uint64_t playId = g_reportablePlay.load();
    Thread().Post(
        [playId] {
            if (playId != 0)
                MusicEnded(playId);
            ArmIdleCloseLater();
        },
        false);
}

// Runs on the audio thread, or inside Mix_HaltChannel.
void SDLCALL OnChannelFinished(int) { ArmIdleCloseLater(); }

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

void SetAudio(MediaState::Audio audio) {
    State().audio = audio;
    g_deviceOpen = audio == MediaState::Audio::Open;
}

// Opens the device on first use and after an idle close; on any failure the module stays
// silent until shut down.
bool EnsureAudio() {
    MediaState& s = State();
    if (s.audio == MediaState::Audio::Idle) {
        SetAudio(OpenDevice() ? MediaState::Audio::Open : MediaState::Audio::Silent);
        return s.audio == MediaState::Audio::Open;
    }
    if (s.audio != MediaState::Audio::Closed)
        return s.audio == MediaState::Audio::Open;
    SetAudio(MediaState::Audio::Silent);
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
    s.subsystem = true;
    if (!OpenDevice()) {
        QuitSubsystem();
        return false;
    }
    ChooseSoundFont(mix);
    SetAudio(MediaState::Audio::Open);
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
    g_deviceOpen = false; // the ends the closing itself reports start no countdown
    ReleaseLoaded();
    s.mix->Mix_CloseAudio();
    SetAudio(MediaState::Audio::Idle);
}

// (Re)starts the idle countdown; called after every use of the device and at every end.
void ArmIdleClose() {
    FrontState& f = Front();
    if (!g_deviceOpen || !QCoreApplication::instance())
        return;
    if (!f.idleTimer) {
        f.idleTimer = new QTimer(QCoreApplication::instance());
        f.idleTimer->setSingleShot(true);
        QObject::connect(f.idleTimer, &QTimer::timeout,
                         [] { Thread().Post(CloseIdleDevice, false); });
    }
    f.idleTimer->start(f.idleCloseMs);
}

bool Audible(bool wanted) {
    if (!wanted || !EnsureAudio())
        return false;
    ArmIdleCloseLater();
    return true;
}

// The file was checked before: a synthesiser that cannot load it leaves the sequence silent.
void Open(const QString& key, const QString& resolved, bool wantAudio) {
    MediaState& s = State();
    Sequence sequence;
    sequence.file = resolved;
    if (Audible(wantAudio)) {
        sequence.music = s.mix->Mix_LoadMUS(FileNameBytes(resolved).constData());
        sequence.audible = sequence.music != nullptr;
    }
    s.sequences[key] = sequence;
}

void Play(const QString& key, const QString& alias, std::uint64_t noticeId, bool wantAudio) {
    MediaState& s = State();
    const auto found = s.sequences.find(key);
    if (found == s.sequences.end())
        return;

    Sequence& sequence = found->second;
    const auto silent = [&] {
        // Nothing to hear: the piece is over as soon as it starts.
        Settle(noticeId, MediaNotifyEvent::Successful, alias);
    };
    if (!sequence.audible || !Audible(wantAudio))
        return silent();
    const Mixer& mix = *s.mix;
    if (!sequence.music) {
        // Freed when the device closed for idleness.
        sequence.music = mix.Mix_LoadMUS(FileNameBytes(sequence.file).constData());
        if (!sequence.music)
            return silent();
    }
    if (s.musicAlias == key && mix.Mix_PlayingMusic()) {
        // Already sounding: it goes on; a new notice request replaces the old one.
        if (noticeId != 0) {
            SettlePending(MediaNotifyEvent::Superseded);
            s.pending = PendingNotice{noticeId, alias, s.lastPlayId};
        }
        return;
    }
    // One sequence sounds at a time: another one playing is stopped.
    SettlePending(s.musicAlias == key ? MediaNotifyEvent::Superseded : MediaNotifyEvent::Aborted);
    HaltMusic();
    const std::uint64_t playId = ++s.lastPlayId;
    g_reportablePlay = playId;
    if (mix.Mix_PlayMusic(sequence.music, 0) != 0) {
        g_reportablePlay = 0;
        return silent();
    }
    s.musicAlias = key;
    if (noticeId != 0)
        s.pending = PendingNotice{noticeId, alias, playId};
}

void Close(const QString& key) {
    MediaState& s = State();
    const auto found = s.sequences.find(key);
    if (found == s.sequences.end())
        return;
    if (s.musicAlias == key) {
        SettlePending(MediaNotifyEvent::Aborted);
        HaltMusic();
    }
    if (found->second.music)
        s.mix->Mix_FreeMusic(found->second.music);
    s.sequences.erase(found);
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

void PlaySound(const QString& path, const QString& resolved, bool wantAudio) {
    MediaState& s = State();
    if (!Audible(wantAudio))
        return;
    ReleaseSound();
    if (path.isEmpty())
        return;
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
    if (chunk)
        mix.Mix_PlayChannelTimed(kSoundChannel, chunk, 0, -1);
}

void Shutdown() {
    MediaState& s = State();
    s.pending.reset();
    g_reportablePlay = 0;
    if (s.audio == MediaState::Audio::Open) {
        const Mixer& mix = *s.mix;
        mix.Mix_HookMusicFinished(nullptr);
        mix.Mix_ChannelFinished(nullptr);
        ReleaseLoaded();
        mix.Mix_CloseAudio();
    }
    QuitSubsystem();
    s.sequences.clear();
    s.musicAlias.clear();
    s.sound = nullptr;
    s.soundFile.clear();
    s.soundIsBeep = false;
    SetAudio(MediaState::Audio::Closed);
}

// ---- Starting the media thread.

void InstallExitHooks() {
    FrontState& f = Front();
    if (!f.exitHookInstalled) {
        std::atexit(ShutdownMedia);
        f.exitHookInstalled = true;
    }
    // Before the application object goes, while posted calls can still be dropped safely.
    if (QCoreApplication::instance()) {
        qRemovePostRoutine(ShutdownMedia);
        qAddPostRoutine(ShutdownMedia);
    }
}

// Queues a call, starting the thread with the mixer's loading when it is not running.
void Post(MediaThread::Job job) {
    if (!Thread().Running()) {
        InstallExitHooks();
        Thread().Post([] { LoadMixer(); });
    }
    Thread().Post(std::move(job));
}

// A while after the event loop starts, once the first window has been drawn, the mixer loads
// on the media thread, so that the first sound finds it loaded. Sooner, its forty libraries
// would hold the dynamic linker while the first window loads what it needs.
constexpr int MixerLoadDelayMs = 1000;

void StartLoadingWithTheEventLoop() {
    QTimer::singleShot(MixerLoadDelayMs, QCoreApplication::instance(), [] {
        if (!Thread().Running())
            Post([] {});
    });
}
Q_COREAPP_STARTUP_FUNCTION(StartLoadingWithTheEventLoop)

int OpenCommand(const QString& alias, const QString& resolved, bool wantAudio) {
    FrontState& f = Front();
    const QString key = Key(alias);
    if (f.aliases.count(key))
        return MEDIA_ERR_DUPLICATE_ALIAS;
    if (!QFileInfo(resolved).isFile())
        return MEDIA_ERR_FILE_NOT_FOUND;
    QFile midi(resolved);
    if (!midi.open(QIODevice::ReadOnly))
        return MEDIA_ERR_FILE_NOT_FOUND;
    constexpr qint64 largestSequence = 16 << 20;
    if (midi.size() > largestSequence || !IsMidiSequence(midi.readAll()))
        return MEDIA_ERR_INVALID_FILE;
    f.aliases.insert(key);
    Post([key, resolved, wantAudio] { Open(key, resolved, wantAudio); });
    return MEDIA_OK;
}

int PlayCommand(const QString& alias, bool notify, QObject* notifyTarget, bool wantAudio) {
    FrontState& f = Front();
    const QString key = Key(alias);
    if (!f.aliases.count(key))
        return MEDIA_ERR_INVALID_DEVICE_NAME;
    std::uint64_t noticeId = 0;
    if (notify) {
        noticeId = ++f.lastNoticeId;
        f.noticeTargets.emplace(noticeId, notifyTarget);
    }
    Post([key, alias, noticeId, wantAudio] { Play(key, alias, noticeId, wantAudio); });
    return MEDIA_OK;
}

int CloseCommand(const QString& alias) {
    FrontState& f = Front();
    const QString key = Key(alias);
    if (!f.aliases.erase(key))
        return MEDIA_ERR_INVALID_DEVICE_NAME;
    Post([key] { Close(key); });
    return MEDIA_OK;
}

} // namespace

MediaNotifyEvent::MediaNotifyEvent(Status status, const QString& alias)
    : QEvent(RegisteredNotifyType()), status_(status), alias_(alias) {}

QEvent::Type MediaNotifyEvent::EventType() { return RegisteredNotifyType(); }

int SendMediaCommand(const QString& command, QObject* notify) {
    const core::MediaCommand parsed = core::ParseMediaCommand(command.toStdString());
    const QString resolved =
        parsed.file ? AssetPath(QString::fromStdString(*parsed.file)) : QString();

    FrontState& f = Front();
    const bool wantAudio =
        f.recorder ? f.recorder({MediaRecord::Command, command, resolved, notify}) : true;
    if (parsed.error != MEDIA_OK)
        return parsed.error;
    const QString alias = QString::fromStdString(parsed.alias);
    switch (parsed.verb) {
    case core::MediaCommand::Verb::Open:
        return OpenCommand(alias, resolved, wantAudio);
    case core::MediaCommand::Verb::Play:
        return PlayCommand(alias, parsed.notify, notify, wantAudio);
    case core::MediaCommand::Verb::Close:
        return CloseCommand(alias);
    case core::MediaCommand::Verb::Unknown:
        break;
    }
    return MEDIA_ERR_UNRECOGNIZED_COMMAND;
}

bool PlaySoundFile(const QString& path) {
    const QString resolved = path.isEmpty() ? QString() : AssetPath(path);
    FrontState& f = Front();
    const bool wantAudio =
        f.recorder ? f.recorder({MediaRecord::Sound, path, resolved, nullptr}) : true;
    Post([path, resolved, wantAudio] { PlaySound(path, resolved, wantAudio); });
    return true;
}

void ShutdownMedia() {
    FrontState& f = Front();
    if (f.idleTimer)
        f.idleTimer->stop();
    if (Thread().Running()) {
        Thread().Post(Shutdown);
        Thread().Stop();
    }
    f.aliases.clear();
    f.noticeTargets.clear();
    const std::lock_guard lock(g_noticeMutex);
    g_notices.clear();
}

bool MediaAudible() {
    bool open = false;
    CallAndSettle([&open] { open = State().audio == MediaState::Audio::Open; });
    return open;
}

std::optional<QString> PlayingSound() {
    std::optional<QString> playing;
    CallAndSettle([&playing] {
        const MediaState& s = State();
        if (s.audio == MediaState::Audio::Open && s.mix->Mix_Playing(kSoundChannel))
            playing = s.soundIsBeep ? QString() : s.soundFile;
    });
    return playing;
}

bool SequencePlaying(const QString& alias) {
    bool playing = false;
    CallAndSettle([&playing, key = Key(alias)] {
        const MediaState& s = State();
        playing =
            s.audio == MediaState::Audio::Open && s.musicAlias == key && s.mix->Mix_PlayingMusic();
    });
    return playing;
}

void SetMediaRecorder(MediaRecorder recorder) { Front().recorder = std::move(recorder); }

void SetMediaIdleClose(int ms) {
    FrontState& f = Front();
    f.idleCloseMs = ms > 0 ? ms : kDefaultIdleCloseMs;
    if (f.idleTimer && f.idleTimer->isActive())
        f.idleTimer->start(f.idleCloseMs);
}

} // namespace platform
