// Costs of the media back end as a game sees them: how long the first and later
// PlaySoundFile calls hold the GUI thread and how soon the sound plays, what the process costs
// while idle after a sound (CPU ticks and wake-ups, every thread counted), and how long a sound or
// a tune takes to start once the device has been idle. Usage: bench_media
// [--head-start-ms N] [--idle-seconds N] [--settle-ms N]
//   head start: time the program runs its event loop before the first sound (a player reaching
//   a game); idle seconds: length of the idle measurement, 0 to skip it; settle: wait after the
//   sound ended before measuring idle.
#include "platform/Media.h"
#include "MediaSamples.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>

namespace {

using media_samples::ChordMidi;
using media_samples::SineWave;

QByteArray ReadProc(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One thread's counters from /proc.
struct Counters {
    long long ticks = 0;   // utime + stime
    long long wakeups = 0; // voluntary + nonvoluntary context switches
};

Counters ThreadCounters(const QString& task) {
    Counters c;
    // Fields after the command name, which is in parentheses and may hold spaces.
    const QByteArray stat = ReadProc(task + "/stat");
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 12)
        c.ticks = fields[11].toLongLong() + fields[12].toLongLong(); // utime, stime
    for (const QByteArray& line : ReadProc(task + "/status").split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:") ||
            line.startsWith("nonvoluntary_ctxt_switches:"))
            c.wakeups += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    return c;
}

// By thread id, with the thread's name.
std::map<QString, std::pair<QString, Counters>> Snapshot() {
    std::map<QString, std::pair<QString, Counters>> threads;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString task = tasks.filePath(id);
        threads[id] = {QString::fromLatin1(ReadProc(task + "/comm").trimmed()),
                       ThreadCounters(task)};
    }
    return threads;
}

// Runs the event loop for this long, asleep unless an event comes.
void RunEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void WaitForSilence() {
    QElapsedTimer clock;
    clock.start();
    while (platform::PlayingSound() && clock.elapsed() < 5000)
        RunEvents(5);
}

// The time the call holds the GUI thread; `sounding` gets the time until the sound plays.
double TimedPlay(const char* file, double* sounding = nullptr) {
    QElapsedTimer clock;
    clock.start();
    const bool played = platform::PlaySoundFile(QString::fromLatin1(file));
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const bool playing = bool(platform::PlayingSound()); // waits for the media thread
    if (sounding)
        *sounding = double(clock.nsecsElapsed()) / 1e6;
    if (!played || !playing)
        std::printf("   (the sound did not start)\n");
    return ms;
}

// The time PlayTune holds the GUI thread; `sounding` gets the time until the tune plays. Its
// end is waited for afterwards.
double TimedTunePlay(double* sounding = nullptr) {
    QElapsedTimer clock;
    clock.start();
    const bool played = platform::PlayTune(QStringLiteral("DAT/tune.mid"));
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const bool playing = platform::TunePlaying(); // waits for the media thread
    if (sounding)
        *sounding = double(clock.nsecsElapsed()) / 1e6;
    if (!played || !playing)
        std::printf("   (the tune did not start)\n");
    return ms;
}

void WaitForTuneEnd() {
    QElapsedTimer clock;
    clock.start();
    while (platform::TunePlaying() && clock.elapsed() < 10000)
        RunEvents(20);
}

QString AudioThreads() {
    QStringList names;
    for (const auto& [id, thread] : Snapshot())
        if (thread.first.startsWith(QStringLiteral("SDL")))
            names << thread.first;
    return names.isEmpty() ? QStringLiteral("none") : names.join(QLatin1Char(' '));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int headStartMs = 500, idleSeconds = 10, settleMs = 3000;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const int value = args[i + 1].toInt();
        if (args[i] == "--head-start-ms")
            headStartMs = value;
        else if (args[i] == "--idle-seconds")
            idleSeconds = value;
        else if (args[i] == "--settle-ms")
            settleMs = value;
    }
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("DAT");
    for (const auto& [name, bytes] :
         {std::pair{"DAT/tone.wav", SineWave(440, 0.3)}, {"DAT/tune.mid", ChordMidi()}}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    QDir::setCurrent(folder.path());

    RunEvents(headStartMs);
    double firstSounding = 0, laterSounding = 0;
    const double first = TimedPlay("DAT/tone.wav", &firstSounding);
    WaitForSilence();
    const double later = TimedPlay("DAT/tone.wav", &laterSounding);
    WaitForSilence();
    std::printf("PlaySoundFile on the GUI thread (%d ms head start): first %.2f ms, later %.2f "
                "ms; sounding after %.2f ms, %.2f ms\n",
                headStartMs, first, later, firstSounding, laterSounding);
    if (idleSeconds <= 0)
        return 0;

    double tuneSounding = 0;
    const double firstTune = TimedTunePlay(&tuneSounding);
    WaitForTuneEnd();
    std::printf("tune: PlayTune %.2f ms; sounding after %.2f ms\n", firstTune, tuneSounding);

    RunEvents(settleMs);
    std::printf("idle %d ms after the sound: device %s, SDL threads: %s\n", settleMs,
                platform::MediaAudible() ? "open" : "closed", qPrintable(AudioThreads()));
    // The query above runs on the media thread: it is back asleep before the count starts.
    RunEvents(100);
    const auto before = Snapshot();
    RunEvents(idleSeconds * 1000);
    const auto after = Snapshot();
    Counters total;
    std::map<QString, Counters> byName;
    for (const auto& [id, thread] : after) {
        Counters c = thread.second;
        if (const auto was = before.find(id); was != before.end()) {
            c.ticks -= was->second.second.ticks;
            c.wakeups -= was->second.second.wakeups;
        }
        total.ticks += c.ticks;
        total.wakeups += c.wakeups;
        byName[thread.first].ticks += c.ticks;
        byName[thread.first].wakeups += c.wakeups;
    }
    std::printf("idle for %d s: %lld CPU ticks, %lld wake-ups (", idleSeconds, total.ticks,
                total.wakeups);
    const char* separator = "";
    for (const auto& [name, c] : byName) {
        std::printf("%s%s %lld", separator, qPrintable(name), c.wakeups);
        separator = ", ";
    }
    std::printf(")\n");

    const double reopen = TimedPlay("DAT/tone.wav");
    std::printf("sound after the idle time: PlaySoundFile %.2f ms, then %s\n", reopen,
                platform::PlayingSound() ? "playing" : "not playing");
    WaitForSilence();
    RunEvents(settleMs);
    const double replay = TimedTunePlay();
    std::printf("tune after the idle time: PlayTune %.2f ms\n", replay);
    WaitForTuneEnd();
    platform::ShutdownMedia();
    return 0;
}
