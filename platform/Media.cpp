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
// the library, opening the device and loading a tune's synthesiser take from tens to
// hundreds of milliseconds, which no window should wait for. The user-interface thread keeps
// who is to be told of a tune's end; the media thread keeps everything of the mixer.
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
    TuneEnd end;
};

// Who is told of a tune's end.
struct Listener {
    QPointer<QObject> context;
    bool hasContext;
    std::function<void(TuneEnd)> ended;
};

struct FrontState {
    std::map<std::uint64_t, Listener> listeners;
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

// Notices the media thread has settled, waiting to be handed out by the user-interface thread.
std::mutex g_noticeMutex;
std::vector<Notice> g_notices;

// Queues each settled notice's call to its listener, in the order they were settled: the
// listener hears of the end from the event loop, never from inside a media call.
void PostNotices() {
    std::vector<Notice> notices;
    {
        const std::lock_guard lock(g_noticeMutex);
        notices.swap(g_notices);
    }
    FrontState& f = Front();
    for (const Notice& notice : notices) {
        const auto found = f.listeners.find(notice.id);
        if (found == f.listeners.end())
            continue;
        const Listener listener = std::move(found->second);
        f.listeners.erase(found);
        QObject* context =
            listener.hasContext ? listener.context.data() : QCoreApplication::instance();
        if (context)
            QMetaObject::invokeMethod(
                context, [ended = listener.ended, end = notice.end] { ended(end); },
                Qt::QueuedConnection);
    }
}

void OnUiThread(std::function<void()> job) {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(job), Qt::QueuedConnection);
}

// Waits for the media thread to carry out every call so far and posts what it settled.
template <class Job> void CallAndSettle(const Job& job) {
    Thread().Call(job);
    PostNotices();
}

// ---- The media thread's side.

struct PendingNotice {
    std::uint64_t noticeId;
    std::uint64_t playId;
};

struct MediaState {
    // Idle: the device was closed for want of anything to play; the next call opens it again.
    enum class Audio { Closed, Open, Idle, Silent };
    Audio audio = Audio::Closed;
    bool subsystem = false; // SDL's audio subsystem is up (Open, Idle, or a failed reopening)
    const Mixer* mix = nullptr;
    Mix_Music* tune = nullptr; // loaded on the device, playing or played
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
void Settle(std::uint64_t noticeId, TuneEnd end) {
    if (noticeId == 0)
        return;
    {
        const std::lock_guard lock(g_noticeMutex);
        g_notices.push_back({noticeId, end});
    }
    OnUiThread(PostNotices);
}

void SettlePending(TuneEnd end) {
    MediaState& s = State();
    if (!s.pending)
        return;
    const std::uint64_t noticeId = s.pending->noticeId;
    s.pending.reset();
    Settle(noticeId, end);
}

void TuneFinished(std::uint64_t playId) {
    MediaState& s = State();
    if (s.pending && s.pending->playId == playId)
        SettlePending(TuneEnd::Finished);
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
                TuneFinished(playId);
            ArmIdleCloseLater();
        },
        false);
}

// Runs on the audio thread, or inside Mix_HaltChannel.
void SDLCALL OnChannelFinished(int) { ArmIdleCloseLater(); }

// Halts and frees the tune; its end is for the caller to tell.
void ReleaseTune() {
    MediaState& s = State();
    g_reportablePlay = 0;
    if (s.audio == MediaState::Audio::Open)
        s.mix->Mix_HaltMusic();
    if (s.tune)
        s.mix->Mix_FreeMusic(s.tune);
    s.tune = nullptr;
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

// Stops and frees everything loaded on the device before it closes.
void ReleaseLoaded();

// Closes the device when nothing sounds; a sound or tune still playing arms the timer again
// when it ends.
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

// The file was checked before: a synthesiser that cannot load it leaves the tune silent.
void StartTune(const QString& resolved, std::uint64_t noticeId, bool wantAudio) {
    MediaState& s = State();
    SettlePending(TuneEnd::Replaced);
    ReleaseTune();
    if (Audible(wantAudio))
        s.tune = s.mix->Mix_LoadMUS(FileNameBytes(resolved).constData());
    const std::uint64_t playId = ++s.lastPlayId;
    g_reportablePlay = playId;
    if (!s.tune || s.mix->Mix_PlayMusic(s.tune, 0) != 0) {
        // Nothing to hear: the tune is over as soon as it starts.
        g_reportablePlay = 0;
        Settle(noticeId, TuneEnd::Finished);
        return;
    }
    if (noticeId != 0)
        s.pending = PendingNotice{noticeId, playId};
}

void EndTune() {
    SettlePending(TuneEnd::Stopped);
    ReleaseTune();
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
    ReleaseTune();
    ReleaseSound();
    if (s.beep)
        s.mix->Mix_FreeChunk(s.beep);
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
    s.tune = nullptr;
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

bool IsMidiFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    QFile midi(path);
    constexpr qint64 largestTune = 16 << 20;
    return midi.open(QIODevice::ReadOnly) && midi.size() <= largestTune &&
           IsMidiSequence(midi.readAll());
}

bool Recorded(const MediaRecord& record) {
    const MediaRecorder& recorder = Front().recorder;
    return recorder ? recorder(record) : true;
}

} // namespace

bool PlayTune(const QString& path, QObject* context, std::function<void(TuneEnd)> ended) {
    const QString resolved = AssetPath(path);
    const bool wantAudio = Recorded({MediaRecord::Tune, path, resolved});
    if (!IsMidiFile(resolved))
        return false;
    std::uint64_t noticeId = 0;
    if (ended) {
        FrontState& f = Front();
        noticeId = ++f.lastNoticeId;
        f.listeners.emplace(noticeId, Listener{context, context != nullptr, std::move(ended)});
    }
    Post([resolved, noticeId, wantAudio] { StartTune(resolved, noticeId, wantAudio); });
    return true;
}

void StopTune() {
    Recorded({MediaRecord::TuneStop, {}, {}});
    // A thread that is not running has no tune.
    Thread().Post(EndTune, false);
}

bool PlaySoundFile(const QString& path) {
    const QString resolved = path.isEmpty() ? QString() : AssetPath(path);
    const bool wantAudio = Recorded({MediaRecord::Sound, path, resolved});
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
    f.listeners.clear();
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

bool TunePlaying() {
    bool playing = false;
    CallAndSettle([&playing] {
        const MediaState& s = State();
        playing = s.audio == MediaState::Audio::Open && s.tune && s.mix->Mix_PlayingMusic();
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

void PrepareMedia() {
    // A moment later, once the window has been drawn: sooner, the mixer's forty libraries
    // would hold the dynamic linker while the window loads what it needs.
    constexpr int MixerLoadDelayMs = 500;
    QTimer::singleShot(MixerLoadDelayMs, QCoreApplication::instance(), [] {
        if (!Thread().Running())
            Post([] {});
    });
}

} // namespace platform
