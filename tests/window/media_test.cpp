#include "MediaSamples.h"
#include "platform/Media.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <utility>
#include <vector>

using namespace platform;
using media_samples::ChordMidi;
using media_samples::SineWave;

namespace {

// What SDL's disk driver wrote: signed 16-bit stereo at 44.1 kHz, looked at in 10 ms windows.
struct Recording {
    struct Window {
        int peak = 0;
        int crossings = 0; // of zero, left channel: 8.8 for 440 Hz, 17.6 for 880 Hz
    };
    std::vector<Window> windows;
    int peak = 0;
    double rms = 0;
    double soundingSeconds = 0; // total length of the windows that are not silent

    explicit Recording(const QString& file) {
        QFile raw(file);
        if (!raw.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = raw.readAll();
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.constData());
        const std::size_t count = std::size_t(bytes.size()) / 2;
        constexpr std::size_t window = 2 * 441;
        double sum = 0;
        for (std::size_t start = 0; start < count; start += window) {
            Window w;
            for (std::size_t i = start; i < std::min(count, start + window); ++i) {
                w.peak = std::max(w.peak, std::abs(int(samples[i])));
                sum += double(samples[i]) * samples[i];
                if (i % 2 == 0 && i >= 2 && (samples[i - 2] < 0) != (samples[i] < 0))
                    ++w.crossings;
            }
            windows.push_back(w);
            peak = std::max(peak, w.peak);
            if (Sounding(w))
                soundingSeconds += 0.01;
        }
        rms = count ? std::sqrt(sum / double(count)) : 0;
    }

    static bool Sounding(const Window& w) { return w.peak > 500; }
};

class NoticeLog : public QObject {
  public:
    std::vector<std::pair<MediaNotifyEvent::Status, QString>> notices;

  protected:
    bool event(QEvent* event) override {
        if (event->type() != MediaNotifyEvent::EventType())
            return QObject::event(event);
        const auto* notice = static_cast<MediaNotifyEvent*>(event);
        notices.emplace_back(notice->status(), notice->alias());
        return true;
    }
};

template <typename Done> bool WaitFor(Done done, int limitMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    QCoreApplication::processEvents();
    return true;
}

void Idle(int ms) {
    WaitFor([] { return false; }, ms);
}

// SDL's device threads ("SDLAudioP2" and the like): they run, and wake, while a device is open.
int AudioThreads() {
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(id + "/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudio"))
            ++count;
    }
    return count;
}

constexpr int kShortIdleCloseMs = 150;

// Each test starts with the device closed, its own asset folder as the current folder and
// its own SDL audio environment; the previous state comes back afterwards.
class MediaTest : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    QString previousFolder = QDir::currentPath();
    std::vector<std::pair<const char*, QByteArray>> savedEnvironment;
    std::vector<MediaRecord> records;
    bool letThrough = true;

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"})
            savedEnvironment.emplace_back(name, qgetenv(name));
        ShutdownMedia();
        SetMediaRecorder([this](const MediaRecord& record) {
            records.push_back(record);
            return letThrough;
        });
        QDir(folder.path()).mkpath("DAT");
        Write("DAT/tune.mid", ChordMidi());
        Write("DAT/my tune.mid", ChordMidi());
        Write("DAT/tone.wav", SineWave(440, 0.3));
        Write("DAT/long.wav", SineWave(440, 1.5));
        Write("DAT/short.wav", SineWave(880, 0.2));
        Write("DAT/broken.wav", "RIFF, but no wave after all");
        Write("DAT/broken.mid", "MThd and then nothing a synthesiser could read");
        Write("DAT/cut.mid", ChordMidi().left(30));
        QDir::setCurrent(folder.path());
    }

    void TearDown() override {
        ShutdownMedia();
        SetMediaIdleClose(0);
        SetMediaRecorder(nullptr);
        QDir::setCurrent(previousFolder);
        for (const auto& [name, value] : savedEnvironment) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void UseDriver(const char* driver) {
        qputenv("SDL_AUDIODRIVER", driver);
        qunsetenv("SDL_DISKAUDIODELAY");
    }

    // Real time unless a delay per 1024-frame buffer (normally 23 ms) is given.
    QString UseDiskAudio(const char* name, const char* delayMs = nullptr) {
        const QString file = folder.filePath(QString::fromLatin1(name));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(file));
        if (delayMs)
            qputenv("SDL_DISKAUDIODELAY", delayMs);
        else
            qunsetenv("SDL_DISKAUDIODELAY");
        return file;
    }
};

TEST_F(MediaTest, MidiSequencePlaysThroughTheSynthesiser) {
    const QString output = UseDiskAudio("music.raw");
    ASSERT_EQ(SendMediaCommand("open DAT\\tune.mid type sequencer alias myseq"), MEDIA_OK);
    ASSERT_TRUE(MediaAudible());
    ASSERT_EQ(SendMediaCommand("play myseq"), MEDIA_OK);
    EXPECT_TRUE(SequencePlaying("MYSEQ"));
    Idle(400);
    EXPECT_EQ(SendMediaCommand("close myseq"), MEDIA_OK);
    EXPECT_FALSE(SequencePlaying("myseq"));
    ShutdownMedia();

    const Recording heard(output);
    std::printf("[ figures  ] MIDI: peak %d, RMS %.0f, %.2f s sounding\n", heard.peak, heard.rms,
                heard.soundingSeconds);
    EXPECT_GT(heard.peak, 1000);
    EXPECT_GT(heard.rms, 50);
    EXPECT_GT(heard.soundingSeconds, 0.1);
}

TEST_F(MediaTest, WaveFilePlaysAndReturnsAtOnce) {
    const QString output = UseDiskAudio("wave.raw");
    ASSERT_TRUE(PlaySoundFile("DAT\\tone.wav"));
    ASSERT_TRUE(MediaAudible());
    EXPECT_EQ(PlayingSound(), QString("DAT/tone.wav"));
    ASSERT_TRUE(WaitFor([] { return !PlayingSound(); }));
    ShutdownMedia();

    const Recording heard(output);
    std::printf("[ figures  ] wave: peak %d, RMS %.0f, %.2f s sounding\n", heard.peak, heard.rms,
                heard.soundingSeconds);
    EXPECT_GT(heard.peak, 12000); // the file's 16000, resampled
    EXPECT_NEAR(heard.soundingSeconds, 0.3, 0.05);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, MediaRecord::Sound);
    EXPECT_EQ(records[0].given, "DAT\\tone.wav");
    EXPECT_EQ(records[0].resolved, "DAT/tone.wav");
}

TEST_F(MediaTest, NewSoundCutsOffTheOneStillPlaying) {
    const QString output = UseDiskAudio("cut.raw");
    ASSERT_TRUE(PlaySoundFile("DAT\\long.wav")); // 440 Hz for 1.5 s
    Idle(200);
    ASSERT_TRUE(PlaySoundFile("DAT\\short.wav")); // 880 Hz for 0.2 s
    EXPECT_EQ(PlayingSound(), QString("DAT/short.wav"));
    ASSERT_TRUE(WaitFor([] { return !PlayingSound(); }));
    Idle(100);
    ShutdownMedia();

    // Whole windows inside a sound (sounding neighbours) tell the pitch: low, then high only.
    const Recording heard(output);
    int low = 0, high = 0, lowAfterHigh = 0;
    for (std::size_t i = 1; i + 1 < heard.windows.size(); ++i) {
        const auto& w = heard.windows;
        if (!Recording::Sounding(w[i - 1]) || !Recording::Sounding(w[i]) ||
            !Recording::Sounding(w[i + 1]))
            continue;
        if (w[i].crossings >= 13)
            ++high;
        else if (high > 0)
            ++lowAfterHigh;
        else
            ++low;
    }
    std::printf("[ figures  ] cut: %.2f s sounding, %d low and %d high windows\n",
                heard.soundingSeconds, low, high);
    EXPECT_GT(low, 5);
    EXPECT_GT(high, 10);
    EXPECT_EQ(lowAfterHigh, 0);
    EXPECT_LT(heard.peak, 20000); // never both at once
}

TEST_F(MediaTest, MissingOrUnreadableWavePlaysTheDefaultBeep) {
    for (const char* name : {"DAT\\nothing.wav", "DAT\\broken.wav"}) {
        SCOPED_TRACE(name);
        const QString output = UseDiskAudio("beep.raw");
        ASSERT_TRUE(PlaySoundFile(name));
        EXPECT_EQ(PlayingSound(), QString()); // the beep, not a file
        ASSERT_TRUE(WaitFor([] { return !PlayingSound(); }));
        ShutdownMedia();
        const Recording heard(output);
        EXPECT_GT(heard.peak, 5000);
        EXPECT_GT(heard.soundingSeconds, 0.05);
    }
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].given, "DAT\\nothing.wav");
    EXPECT_EQ(records[0].resolved, "DAT/nothing.wav");
}

TEST_F(MediaTest, CompletionNoticeGoesToTheNotifyObject) {
    // The synthesiser's tail runs about 3 s after the last note: let the disk run fast.
    UseDiskAudio("notice.raw", "2");
    NoticeLog window;
    ASSERT_EQ(SendMediaCommand("open DAT\\tune.mid type sequencer alias myseq"), MEDIA_OK);
    ASSERT_EQ(SendMediaCommand("play myseq notify", &window), MEDIA_OK);
    ASSERT_TRUE(WaitFor([&] { return !window.notices.empty(); }));
    EXPECT_FALSE(SequencePlaying("myseq"));
    ASSERT_EQ(window.notices.size(), 1u);
    EXPECT_EQ(window.notices[0].first, MediaNotifyEvent::Successful);
    EXPECT_EQ(window.notices[0].second, "myseq");

    // Played again and closed midway: aborted. A second request replaces the first.
    ASSERT_EQ(SendMediaCommand("play myseq notify", &window), MEDIA_OK);
    ASSERT_EQ(SendMediaCommand("play myseq notify", &window), MEDIA_OK);
    ASSERT_EQ(SendMediaCommand("close myseq"), MEDIA_OK);
    Idle(50);
    ASSERT_EQ(window.notices.size(), 3u);
    EXPECT_EQ(window.notices[1].first, MediaNotifyEvent::Superseded);
    EXPECT_EQ(window.notices[2].first, MediaNotifyEvent::Aborted);

    // A notify object that goes away before the end is simply not told.
    ASSERT_EQ(SendMediaCommand("open DAT\\tune.mid type sequencer alias myseq"), MEDIA_OK);
    auto* gone = new NoticeLog;
    ASSERT_EQ(SendMediaCommand("play myseq notify", gone), MEDIA_OK);
    delete gone;
    EXPECT_TRUE(WaitFor([] { return !SequencePlaying("myseq"); }));
    Idle(50);
    EXPECT_EQ(window.notices.size(), 3u);
}

TEST_F(MediaTest, DeviceClosesOnceTheSoundEndedAndOpensAgainForTheNext) {
    const QString output = UseDiskAudio("again.raw");
    SetMediaIdleClose(kShortIdleCloseMs);
    ASSERT_TRUE(PlaySoundFile("DAT\\long.wav")); // 1.5 s
    // A sound still playing keeps the device open well past the idle delay.
    Idle(3 * kShortIdleCloseMs);
    EXPECT_TRUE(MediaAudible());
    EXPECT_EQ(PlayingSound(), QString("DAT/long.wav"));
    EXPECT_EQ(AudioThreads(), 1);
    ASSERT_TRUE(WaitFor([] { return !PlayingSound(); }));

    ASSERT_TRUE(WaitFor([] { return !MediaAudible(); }, 20 * kShortIdleCloseMs));
    EXPECT_EQ(AudioThreads(), 0);
    EXPECT_FALSE(PlayingSound());

    // Reopening starts the device's recording afresh: only the new sound is in it.
    ASSERT_TRUE(PlaySoundFile("DAT\\tone.wav")); // 0.3 s at 440 Hz
    EXPECT_TRUE(MediaAudible());
    EXPECT_EQ(PlayingSound(), QString("DAT/tone.wav"));
    ASSERT_TRUE(WaitFor([] { return !PlayingSound(); }));
    ASSERT_TRUE(PlaySoundFile("DAT\\nothing.wav")); // the beep, freed at the close, comes back
    EXPECT_EQ(PlayingSound(), QString());
    ASSERT_TRUE(WaitFor([] { return !PlayingSound(); }));
    ShutdownMedia();

    // The tone (low) and the beep (high), without the 1.5 s sound before the close.
    const Recording heard(output);
    int high = 0;
    for (const auto& w : heard.windows)
        high += Recording::Sounding(w) && w.crossings >= 13;
    std::printf("[ figures  ] after reopening: peak %d, %.2f s sounding, %d high windows\n",
                heard.peak, heard.soundingSeconds, high);
    EXPECT_GT(heard.peak, 12000);
    EXPECT_GT(heard.soundingSeconds, 0.35);
    EXPECT_LT(heard.soundingSeconds, 0.8);
    EXPECT_GT(high, 5);
}

TEST_F(MediaTest, OpenedSequenceOutlivesAnIdleCloseAndPlaysAfterIt) {
    // The piece with its synthesiser tail lasts about 3.3 s of sound, here some 1.4 s.
    const QString output = UseDiskAudio("sequence.raw", "10");
    SetMediaIdleClose(kShortIdleCloseMs);
    NoticeLog window;
    ASSERT_EQ(SendMediaCommand("open DAT\\tune.mid type sequencer alias myseq"), MEDIA_OK);
    ASSERT_TRUE(WaitFor([] { return !MediaAudible(); }, 20 * kShortIdleCloseMs));
    EXPECT_EQ(AudioThreads(), 0);
    EXPECT_EQ(SendMediaCommand("open DAT\\tune.mid type sequencer alias MYSEQ"),
              MEDIA_ERR_DUPLICATE_ALIAS);
    ASSERT_TRUE(WaitFor([] { return !MediaAudible(); }, 20 * kShortIdleCloseMs));

    // Played after the close: the device opens again and the piece loads again.
    ASSERT_EQ(SendMediaCommand("play myseq notify", &window), MEDIA_OK);
    EXPECT_TRUE(MediaAudible());
    EXPECT_TRUE(SequencePlaying("myseq"));
    // Sounding, it keeps the device open past the idle delay, up to its end.
    Idle(3 * kShortIdleCloseMs);
    EXPECT_TRUE(SequencePlaying("myseq"));
    EXPECT_TRUE(MediaAudible());
    EXPECT_TRUE(window.notices.empty());
    ASSERT_TRUE(WaitFor([&] { return !window.notices.empty(); }));
    EXPECT_EQ(window.notices[0].first, MediaNotifyEvent::Successful);
    ASSERT_TRUE(WaitFor([] { return !MediaAudible(); }, 20 * kShortIdleCloseMs));

    // Closed while the device is closed: the alias goes, and the device stays closed.
    EXPECT_EQ(SendMediaCommand("close myseq"), MEDIA_OK);
    EXPECT_EQ(SendMediaCommand("play myseq"), MEDIA_ERR_INVALID_DEVICE_NAME);
    EXPECT_FALSE(MediaAudible());
    ShutdownMedia();

    const Recording heard(output);
    std::printf("[ figures  ] sequence after reopening: peak %d, %.2f s sounding\n", heard.peak,
                heard.soundingSeconds);
    EXPECT_GT(heard.peak, 1000);
    EXPECT_GT(heard.soundingSeconds, 0.1);
    EXPECT_EQ(window.notices.size(), 1u);
}

struct CommandCase {
    const char* command;
    int result;
};

// Run in order: each line sees the state the lines before it left.
const CommandCase kCommandTable[] = {
    {"open DAT\\tune.mid type sequencer alias myseq", MEDIA_OK},
    {"open DAT\\tune.mid type sequencer alias MYSEQ", MEDIA_ERR_DUPLICATE_ALIAS},
    {"  play   MySeq   notify ", MEDIA_OK},
    {"PLAY myseq", MEDIA_OK},
    {"play other", MEDIA_ERR_INVALID_DEVICE_NAME},
    {"play myseq from 0", MEDIA_ERR_UNRECOGNIZED_KEYWORD},
    {"play", MEDIA_ERR_MISSING_PARAMETER},
    {"close MYSEQ", MEDIA_OK},
    {"close myseq", MEDIA_ERR_INVALID_DEVICE_NAME},
    {"close", MEDIA_ERR_MISSING_PARAMETER},
    {"open DAT\\missing.mid type sequencer alias myseq", MEDIA_ERR_FILE_NOT_FOUND},
    {"open DAT\\tone.wav type sequencer alias myseq", MEDIA_ERR_INVALID_FILE},
    {"open DAT\\tune.mid type waveaudio alias myseq", MEDIA_ERR_INVALID_DEVICE_NAME},
    {"open DAT\\tune.mid type sequencer alias", MEDIA_ERR_MISSING_PARAMETER},
    {"open DAT\\tune.mid type sequencer shareable x", MEDIA_ERR_UNRECOGNIZED_KEYWORD},
    {"open", MEDIA_ERR_MISSING_PARAMETER},
    {"open \"DAT\\my tune.mid\" type sequencer alias spaced", MEDIA_OK},
    {"play spaced", MEDIA_OK},
    {"close spaced", MEDIA_OK},
    {"open \"DAT\\my tune.mid type sequencer", MEDIA_ERR_NO_CLOSING_QUOTE},
    {"open DAT\\tune.mid type sequencer", MEDIA_OK}, // the file name is its alias
    {"close DAT\\TUNE.MID", MEDIA_OK},
    {"open DAT\\broken.mid type sequencer alias b", MEDIA_ERR_INVALID_FILE},
    {"open DAT\\cut.mid type sequencer alias b", MEDIA_ERR_INVALID_FILE},
    {"stop myseq", MEDIA_ERR_UNRECOGNIZED_COMMAND},
    {"", MEDIA_ERR_UNRECOGNIZED_COMMAND},
    {"   ", MEDIA_ERR_UNRECOGNIZED_COMMAND},
};

void RunCommandTable() {
    for (const CommandCase& row : kCommandTable)
        EXPECT_EQ(SendMediaCommand(QString::fromLatin1(row.command)), row.result) << row.command;
}

TEST_F(MediaTest, EveryCommandGivesItsResultCodeOnAnAudioDevice) {
    UseDriver("dummy");
    RunCommandTable();
    EXPECT_TRUE(MediaAudible());
}

TEST_F(MediaTest, HeldBackCommandsGiveTheSameResultsAndReachTheRecorder) {
    UseDriver("dummy");
    letThrough = false;
    RunCommandTable();
    EXPECT_FALSE(MediaAudible()); // the device was never opened

    ASSERT_EQ(records.size(), std::size(kCommandTable));
    EXPECT_EQ(records[0].kind, MediaRecord::Command);
    EXPECT_EQ(records[0].given, "open DAT\\tune.mid type sequencer alias myseq");
    EXPECT_EQ(records[0].resolved, "DAT/tune.mid");
    EXPECT_EQ(records[16].resolved, "DAT/my tune.mid");
    EXPECT_EQ(records[2].resolved, "");
}

TEST_F(MediaTest, WithoutAudioDeviceEveryCallReturnsAsIfPlayed) {
    UseDriver("melvo-no-such-driver");
    NoticeLog window;
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(PlaySoundFile("DAT\\tone.wav"));
    EXPECT_TRUE(PlaySoundFile("DAT\\nothing.wav"));
    EXPECT_EQ(SendMediaCommand("open DAT\\tune.mid type sequencer alias myseq"), MEDIA_OK);
    EXPECT_EQ(SendMediaCommand("play myseq notify", &window), MEDIA_OK);
    EXPECT_EQ(SendMediaCommand("close myseq"), MEDIA_OK);
    // A missing file is still missing.
    EXPECT_EQ(SendMediaCommand("open DAT\\missing.mid type sequencer alias myseq"),
              MEDIA_ERR_FILE_NOT_FOUND);
    std::printf("[ figures  ] six calls without a device: %lld ms\n",
                static_cast<long long>(clock.elapsed()));

    EXPECT_FALSE(MediaAudible());
    EXPECT_FALSE(PlayingSound());
    EXPECT_FALSE(SequencePlaying("myseq"));
    QCoreApplication::processEvents();
    ASSERT_EQ(window.notices.size(), 1u);
    EXPECT_EQ(window.notices[0].first, MediaNotifyEvent::Successful);
    EXPECT_EQ(records.size(), 6u);
}

} // namespace
