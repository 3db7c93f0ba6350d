#include "MediaSamples.h"
#include "ScratchAssets.h"
#include "platform/Media.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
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

// Hears how tunes end, through a context object of its own.
struct EndLog {
    QObject context;
    std::vector<TuneEnd> ends;

    std::function<void(TuneEnd)> Handler() {
        return [this](TuneEnd end) { ends.push_back(end); };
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
    ScratchAssets folder;
    std::vector<std::pair<const char*, QByteArray>> savedEnvironment;
    std::vector<MediaRecord> records;
    bool letThrough = true;

    void SetUp() override {
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"})
            savedEnvironment.emplace_back(name, qgetenv(name));
        ShutdownMedia();
        SetMediaRecorder([this](const MediaRecord& record) {
            records.push_back(record);
            return letThrough;
        });
        folder.Put("DAT/tune.mid", ChordMidi());
        folder.Put("DAT/my tune.mid", ChordMidi());
        folder.Put("DAT/tone.wav", SineWave(440, 0.3));
        folder.Put("DAT/long.wav", SineWave(440, 1.5));
        folder.Put("DAT/short.wav", SineWave(880, 0.2));
        folder.Put("DAT/broken.wav", "RIFF, but no wave after all");
        folder.Put("DAT/broken.mid", "MThd and then nothing a synthesiser could read");
        folder.Put("DAT/cut.mid", ChordMidi().left(30));
        folder.UseAsAssets();
    }

    void TearDown() override {
        ShutdownMedia();
        SetMediaIdleClose(0);
        SetMediaRecorder(nullptr);
        for (const auto& [name, value] : savedEnvironment) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    void UseDriver(const char* driver) {
        qputenv("SDL_AUDIODRIVER", driver);
        qunsetenv("SDL_DISKAUDIODELAY");
    }

    // Real time unless a delay per 1024-frame buffer (normally 23 ms) is given.
    QString UseDiskAudio(const char* name, const char* delayMs = nullptr) {
        const QString file = folder.Path(QString::fromLatin1(name));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(file));
        if (delayMs)
            qputenv("SDL_DISKAUDIODELAY", delayMs);
        else
            qunsetenv("SDL_DISKAUDIODELAY");
        return file;
    }
};

TEST_F(MediaTest, TunePlaysThroughTheSynthesiser) {
    const QString output = UseDiskAudio("music.raw");
    ASSERT_TRUE(PlayTune("DAT/tune.mid"));
    ASSERT_TRUE(MediaAudible());
    EXPECT_TRUE(TunePlaying());
    Idle(400);
    StopTune();
    EXPECT_FALSE(TunePlaying());
    ShutdownMedia();

    const Recording heard(output);
    std::printf("[ figures  ] MIDI: peak %d, RMS %.0f, %.2f s sounding\n", heard.peak, heard.rms,
                heard.soundingSeconds);
    EXPECT_GT(heard.peak, 1000);
    EXPECT_GT(heard.rms, 50);
    EXPECT_GT(heard.soundingSeconds, 0.1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, MediaRecord::Tune);
    EXPECT_EQ(records[0].given, "DAT/tune.mid");
    EXPECT_EQ(records[0].resolved, "DAT/tune.mid");
    EXPECT_EQ(records[1].kind, MediaRecord::TuneStop);
}

TEST_F(MediaTest, WaveFilePlaysAndReturnsAtOnce) {
    const QString output = UseDiskAudio("wave.raw");
    ASSERT_TRUE(PlaySoundFile("DAT/tone.wav"));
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
    EXPECT_EQ(records[0].given, "DAT/tone.wav");
    EXPECT_EQ(records[0].resolved, "DAT/tone.wav");
}

TEST_F(MediaTest, NewSoundCutsOffTheOneStillPlaying) {
    const QString output = UseDiskAudio("cut.raw");
    ASSERT_TRUE(PlaySoundFile("DAT/long.wav")); // 440 Hz for 1.5 s
    Idle(200);
    ASSERT_TRUE(PlaySoundFile("DAT/short.wav")); // 880 Hz for 0.2 s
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
    for (const char* name : {"DAT/nothing.wav", "DAT/broken.wav"}) {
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
    EXPECT_EQ(records[0].given, "DAT/nothing.wav");
    EXPECT_EQ(records[0].resolved, "DAT/nothing.wav");
}

TEST_F(MediaTest, EmptyPathStopsTheSound) {
    UseDriver("dummy");
    ASSERT_TRUE(PlaySoundFile("DAT/long.wav"));
    EXPECT_EQ(PlayingSound(), QString("DAT/long.wav"));
    ASSERT_TRUE(PlaySoundFile(""));
    EXPECT_FALSE(PlayingSound());
    EXPECT_TRUE(MediaAudible());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].resolved, "");
}

TEST_F(MediaTest, EachTuneIsToldOnceHowItEnded) {
    // The synthesiser's tail runs about 3 s after the last note: let the disk run fast.
    UseDiskAudio("ends.raw", "2");
    EndLog finished;
    ASSERT_TRUE(PlayTune("DAT/tune.mid", &finished.context, finished.Handler()));
    ASSERT_TRUE(WaitFor([&] { return !finished.ends.empty(); }));
    EXPECT_FALSE(TunePlaying());
    StopTune(); // after its end: not told again

    // The media thread takes the calls in order, long before either tune could end.
    EndLog replaced, stopped;
    ASSERT_TRUE(PlayTune("DAT/tune.mid", &replaced.context, replaced.Handler()));
    ASSERT_TRUE(PlayTune("DAT/my tune.mid", &stopped.context, stopped.Handler()));
    EXPECT_TRUE(TunePlaying());
    StopTune();
    EXPECT_FALSE(TunePlaying());
    StopTune(); // with no tune: harmless, and no one is told

    // Without a context the handler is told all the same; with one that is gone, it is not.
    std::vector<TuneEnd> withoutContext;
    ASSERT_TRUE(PlayTune("DAT/tune.mid", nullptr,
                         [&withoutContext](TuneEnd end) { withoutContext.push_back(end); }));
    EndLog gone;
    auto* goneContext = new QObject;
    ASSERT_TRUE(PlayTune("DAT/tune.mid", goneContext, gone.Handler()));
    delete goneContext;
    EXPECT_TRUE(WaitFor([] { return !TunePlaying(); }));
    Idle(50);

    EXPECT_EQ(finished.ends, std::vector{TuneEnd::Finished});
    EXPECT_EQ(replaced.ends, std::vector{TuneEnd::Replaced});
    EXPECT_EQ(stopped.ends, std::vector{TuneEnd::Stopped});
    EXPECT_EQ(withoutContext, std::vector{TuneEnd::Replaced});
    EXPECT_TRUE(gone.ends.empty());
}

TEST_F(MediaTest, ShutdownStopsTheTuneWithoutTellingItsEnd) {
    UseDriver("dummy");
    EndLog log;
    ASSERT_TRUE(PlayTune("DAT/tune.mid", &log.context, log.Handler()));
    EXPECT_TRUE(TunePlaying());
    ShutdownMedia();
    Idle(50);
    EXPECT_TRUE(log.ends.empty());
    EXPECT_FALSE(TunePlaying());
}

TEST_F(MediaTest, DeviceClosesOnceTheSoundEndedAndOpensAgainForTheNext) {
    const QString output = UseDiskAudio("again.raw");
    SetMediaIdleClose(kShortIdleCloseMs);
    ASSERT_TRUE(PlaySoundFile("DAT/long.wav")); // 1.5 s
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
    ASSERT_TRUE(PlaySoundFile("DAT/tone.wav")); // 0.3 s at 440 Hz
    EXPECT_TRUE(MediaAudible());
    EXPECT_EQ(PlayingSound(), QString("DAT/tone.wav"));
    ASSERT_TRUE(WaitFor([] { return !PlayingSound(); }));
    ASSERT_TRUE(PlaySoundFile("DAT/nothing.wav")); // the beep, freed at the close, comes back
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

TEST_F(MediaTest, TuneKeepsTheDeviceOpenToItsEndAndReopensItAfterAnIdleClose) {
    // The tune with its synthesiser tail lasts about 3.3 s of sound, here some 1.4 s.
    const QString output = UseDiskAudio("tune-again.raw", "10");
    SetMediaIdleClose(kShortIdleCloseMs);
    EndLog first, second;
    ASSERT_TRUE(PlayTune("DAT/tune.mid", &first.context, first.Handler()));
    Idle(3 * kShortIdleCloseMs);
    EXPECT_TRUE(TunePlaying());
    EXPECT_TRUE(MediaAudible());
    EXPECT_TRUE(first.ends.empty());
    ASSERT_TRUE(WaitFor([&] { return !first.ends.empty(); }));
    ASSERT_TRUE(WaitFor([] { return !MediaAudible(); }, 20 * kShortIdleCloseMs));
    EXPECT_EQ(AudioThreads(), 0);

    // Played after the close: the device opens again and the tune loads again.
    ASSERT_TRUE(PlayTune("DAT/tune.mid", &second.context, second.Handler()));
    EXPECT_TRUE(MediaAudible());
    EXPECT_TRUE(TunePlaying());
    ASSERT_TRUE(WaitFor([&] { return !second.ends.empty(); }));
    ASSERT_TRUE(WaitFor([] { return !MediaAudible(); }, 20 * kShortIdleCloseMs));

    // Stopped while the device is closed: the device stays closed.
    StopTune();
    EXPECT_FALSE(MediaAudible());
    ShutdownMedia();

    const Recording heard(output);
    std::printf("[ figures  ] tune after reopening: peak %d, %.2f s sounding\n", heard.peak,
                heard.soundingSeconds);
    EXPECT_GT(heard.peak, 1000);
    EXPECT_GT(heard.soundingSeconds, 0.1);
    EXPECT_EQ(first.ends, std::vector{TuneEnd::Finished});
    EXPECT_EQ(second.ends, std::vector{TuneEnd::Finished});
}

TEST_F(MediaTest, OnlyAMidiFileFoundByTheAssetRulePlays) {
    UseDriver("dummy");
    struct Case {
        const char* path;
        bool plays;
    };
    const Case cases[] = {
        {"DAT/my tune.mid", true}, // a blank belongs to the name
        {"DAT/vrn1.mid", true},    // not here, but beside the executable
        {"DAT/missing.mid", false},
        {"DAT/tone.wav", false},   // a wave file
        {"DAT/broken.mid", false}, // a header with nothing a synthesiser could read after it
        {"DAT/cut.mid", false},    // cut short inside its track
        {"DAT", false},            // a folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EndLog before, tried;
        ASSERT_TRUE(PlayTune("DAT/tune.mid", &before.context, before.Handler()));
        EXPECT_EQ(PlayTune(QString::fromLatin1(c.path), &tried.context, tried.Handler()), c.plays);
        // Either the tune before goes on, untold, or the new one replaces it.
        EXPECT_TRUE(TunePlaying());
        StopTune();
        EXPECT_FALSE(TunePlaying());
        Idle(20);
        EXPECT_EQ(before.ends,
                  c.plays ? std::vector{TuneEnd::Replaced} : std::vector{TuneEnd::Stopped});
        EXPECT_EQ(tried.ends, c.plays ? std::vector{TuneEnd::Stopped} : std::vector<TuneEnd>{});
    }
    ASSERT_EQ(records.size(), 3 * std::size(cases));
    EXPECT_EQ(records[4].resolved, BesideExecutable("DAT/vrn1.mid"));
}

TEST_F(MediaTest, SoundAndTuneWithoutADeviceReturnAsIfPlayedAndTheTuneEndsAtOnce) {
    struct Case {
        const char* what;
        const char* driver;
        bool letThrough;
    };
    const Case cases[] = {
        {"no device", "melvo-no-such-driver", true},
        {"held back by the recorder", "dummy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShutdownMedia();
        records.clear();
        UseDriver(c.driver);
        letThrough = c.letThrough;
        EndLog log;
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(PlaySoundFile("DAT/tone.wav"));
        EXPECT_TRUE(PlaySoundFile("DAT/nothing.wav"));
        EXPECT_TRUE(PlayTune("DAT/tune.mid", &log.context, log.Handler()));
        EXPECT_FALSE(PlayTune("DAT/missing.mid")); // a missing file is still missing
        StopTune();
        std::printf("[ figures  ] five calls, %s: %lld ms\n", c.what,
                    static_cast<long long>(clock.elapsed()));

        EXPECT_FALSE(MediaAudible());
        EXPECT_FALSE(PlayingSound());
        EXPECT_FALSE(TunePlaying());
        EXPECT_TRUE(log.ends.empty()) << "told from the event loop, not inside a call";
        QCoreApplication::processEvents();
        EXPECT_EQ(log.ends, std::vector{TuneEnd::Finished});

        const std::vector<std::pair<MediaRecord::Kind, QString>> expected = {
            {MediaRecord::Sound, "DAT/tone.wav"}, {MediaRecord::Sound, "DAT/nothing.wav"},
            {MediaRecord::Tune, "DAT/tune.mid"},  {MediaRecord::Tune, "DAT/missing.mid"},
            {MediaRecord::TuneStop, ""},
        };
        std::vector<std::pair<MediaRecord::Kind, QString>> recorded;
        for (const MediaRecord& record : records)
            recorded.emplace_back(record.kind, record.resolved);
        EXPECT_EQ(recorded, expected);
    }
}

} // namespace
