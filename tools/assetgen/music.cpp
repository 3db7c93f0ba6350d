/*
 * Builds a tune as a format-1 standard MIDI file in memory. Each Track collects events at absolute
 * ticks (meta events, a channel set-up, and note-on/note-off pairs), and chunk() sorts them and
 * turns the ticks into variable-length deltas. tuneMidi fills a conductor track with title, metre,
 * tempo and key, then lays out one bar of harp and six four-bar phrases. In each phrase the melody
 * becomes one line, and each chord, one per half bar, drives a harp arpeggio and a bass note.
 * Finally the header and the four track chunks are joined.
 */
#include "assets.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kEighth = kTicksPerQuarter / 2;
// 8 eighths of 240 ticks make 1920 ticks, four quarter notes, matching the 4/4 metre set in
// tuneMidi.
constexpr int kBar = 8 * kEighth;
constexpr int kBeatsPerMinute = 108;

// Each int keeps only its low byte through the char cast, so callers pass values 0..255.
QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// One event before delta encoding: an absolute tick plus the raw MIDI bytes that follow the delta.
struct Event {
    int tick;
    int order; // set-up before note-offs before note-ons at the same tick
    QByteArray bytes;
};

// The track's channel is ORed into every channel message it makes; events stay in insertion order
// until chunk() sorts them.
class Track {
  public:
    explicit Track(int channel) : channel_(channel) {}

    // A meta event is 0xff, the type, a length and the data; the length goes out as one byte,
    // which reads as a variable-length number only for data under 128 bytes.
    void meta(int tick, int type, const QByteArray& data) {
        QByteArray bytes;
        bytes.append(char(0xff));
        bytes.append(char(type));
        bytes.append(char(data.size()));
        bytes.append(data);
        events_.push_back({tick, 0, bytes});
    }
    // Program change, then controllers 7, 10 and 91 (volume, pan and reverb in General MIDI), all
    // at tick 0 with order 0, so they sort before any note at tick 0.
    void setUp(int program, int volume, int pan, int reverb) {
        events_.push_back({0, 0, bytesOf({0xc0 | channel_, program})});
        for (auto [controller, value] : {std::pair{7, volume}, {10, pan}, {91, reverb}})
            events_.push_back({0, 0, bytesOf({0xb0 | channel_, controller, value})});
    }
    // The note-off gets order 1, so when another note starts on the tick this one ends, the off
    // comes first and a repeated pitch is not cut short.
    void note(int tick, int length, int pitch, int velocity) {
        events_.push_back({tick, 2, bytesOf({0x90 | channel_, pitch, velocity})});
        events_.push_back({tick + length, 1, bytesOf({0x80 | channel_, pitch, 0})});
    }

    // The MTrk chunk: events in time order with variable-length delta times.
    QByteArray chunk(int endTick) {
        // The end-of-track meta is added to the event list itself before sorting, at endTick.
        meta(endTick, 0x2f, {});
        // stable_sort keeps insertion order among events with equal tick and order, so the
        // conductor's title, metre, tempo and key stay in the order they were added.
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        QByteArray body;
        int last = 0;
        for (const Event& e : events_) {
            // After sorting each tick is at least the previous one, so the difference is never
            // negative.
            appendDelta(body, static_cast<uint32_t>(e.tick - last));
            body.append(e.bytes);
            last = e.tick;
        }
        QByteArray out("MTrk");
        // The length counts only the body, not the 8-byte "MTrk" header.
        appendBigEndian(out, static_cast<uint32_t>(body.size()), 4);
        return out + body;
    }

    static void appendBigEndian(QByteArray& out, uint32_t value, int bytes) {
        for (int i = bytes - 1; i >= 0; --i)
            out.append(char((value >> (8 * i)) & 0xff));
    }

  private:
    // Writes seven bits per byte, most significant group first, with the top bit set on every byte
    // but the last; 0 gives one zero byte. Example: 200 = 1·128 + 72 gives 0x81 0x48.
    static void appendDelta(QByteArray& out, uint32_t value) {
        QByteArray groups;
        groups.prepend(char(value & 0x7f));
        while (value >>= 7)
            groups.prepend(char((value & 0x7f) | 0x80));
        out.append(groups);
    }

    int channel_;
    std::vector<Event> events_;
};

// Pitches of the C major pentatonic melody.
enum : int { G4 = 67, A4 = 69, C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81, C6 = 84 };
// Pitch classes as semitones above C, used as chord roots.
enum : int { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9 };

struct Note {
    int pitch;
    int eighths;
};

// The melody's eighths must add up to 32, since tuneMidi advances each section by four bars
// whatever the melody's length.
struct Phrase {
    std::vector<Note> melody;                 // four bars
    std::vector<std::pair<int, bool>> chords; // root and minor, one per half bar
};

Phrase phraseA() {
    return {{{E5, 2},
             {G5, 2},
             {A5, 2},
             {C6, 1},
             {A5, 1},
             {G5, 3},
             {E5, 1},
             {G5, 4},
             {A5, 2},
             {C6, 2},
             {A5, 2},
             {G5, 1},
             {E5, 1},
             {D5, 3},
             {E5, 1},
             {D5, 4}},
            {{C, false},
             {C, false},
             {A, true},
             {A, true},
             {F, false},
             {F, false},
             {G, false},
             {G, false}}};
}

Phrase phraseA2() {
    return {{{E5, 2},
             {G5, 2},
             {A5, 2},
             {C6, 1},
             {A5, 1},
             {G5, 3},
             {E5, 1},
             {D5, 2},
             {C5, 2},
             {D5, 2},
             {E5, 2},
             {G5, 2},
             {D5, 2},
             {C5, 8}},
            {{C, false},
             {C, false},
             {A, true},
             {A, true},
             {F, false},
             {G, false},
             {C, false},
             {C, false}}};
}

Phrase phraseB() {
    return {{{A5, 3},
             {C6, 1},
             {A5, 2},
             {G5, 2},
             {E5, 3},
             {G5, 1},
             {E5, 2},
             {D5, 2},
             {C5, 2},
             {D5, 2},
             {E5, 2},
             {G5, 2},
             {A5, 4},
             {G5, 4}},
            {{A, true},
             {A, true},
             {E, true},
             {E, true},
             {F, false},
             {F, false},
             {G, false},
             {G, false}}};
}

Phrase phraseB2() {
    return {{{C6, 3},
             {A5, 1},
             {G5, 2},
             {A5, 2},
             {E5, 3},
             {D5, 1},
             {E5, 2},
             {G5, 2},
             {D5, 2},
             {C5, 1},
             {D5, 1},
             {E5, 2},
             {D5, 2},
             {C5, 8}},
            {{A, true},
             {A, true},
             {E, true},
             {E, true},
             {F, false},
             {G, false},
             {C, false},
             {C, false}}};
}

// Root of a chord between G2 and F#3, under the melody.
int lowRoot(int root) { return 43 + (root - G + 12) % 12; }

// Four eighth notes: root, fifth, octave, and the octave plus a minor (3) or major (4) third, each
// held two eighths so neighbours overlap; all but the first are 8 softer. Example: A minor has
// lowRoot 45, giving 45, 52, 57, 60.
void harpHalfBar(Track& harp, int tick, std::pair<int, bool> chord, int velocity) {
    const int base = lowRoot(chord.first);
    const int third = chord.second ? 3 : 4;
    const int pattern[] = {base, base + 7, base + 12, base + 12 + third};
    for (int i = 0; i < 4; ++i)
        harp.note(tick + i * kEighth, 2 * kEighth, pattern[i], velocity - (i == 0 ? 0 : 8));
}

} // namespace

QByteArray tuneMidi() {
    // The conductor shares channel 0 with the melody but carries only meta events.
    Track conductor(0), melody(0), harp(1), bass(2);
    conductor.meta(0, 0x03, "Orvane");
    conductor.meta(0, 0x58, bytesOf({4, 2, 24, 8})); // 4/4
    QByteArray tempo;
    // Tempo data is microseconds per quarter note in three bytes: 60,000,000 / 108 = 555,555 after
    // integer division.
    Track::appendBigEndian(tempo, 60'000'000 / kBeatsPerMinute, 3);
    conductor.meta(0, 0x51, tempo);
    conductor.meta(0, 0x59, bytesOf({0, 0})); // C major
    melody.setUp(73, 100, 70, 50);            // flute
    harp.setUp(46, 84, 50, 60);               // orchestral harp
    bass.setUp(32, 96, 64, 30);               // acoustic bass

    // One bar of harp alone, then A A' B B' A A'.
    int tick = 0;
    // Lead-in bar: two C major half-bar arpeggios, the second a little softer.
    harpHalfBar(harp, tick, {C, false}, 70);
    harpHalfBar(harp, tick + kBar / 2, {C, false}, 66);
    tick += kBar;
    const Phrase form[] = {phraseA(), phraseA2(), phraseB(), phraseB2(), phraseA(), phraseA2()};
    for (size_t section = 0; section < std::size(form); ++section) {
        const Phrase& phrase = form[section];
        // Only the final section holds its last note and ends on a rolled chord.
        const bool last = section + 1 == std::size(form);
        int at = tick;
        for (const Note& n : phrase.melody) {
            // Velocity 104 for notes that start a bar within the section, 92 elsewhere.
            const bool downbeat = (at - tick) % kBar == 0;
            // The last note of the last section is held two bars; all others last their written
            // eighths.
            const int length = last && &n == &phrase.melody.back() ? 2 * kBar : n.eighths * kEighth;
            // Shortening by 24 ticks leaves a small gap before the next note.
            melody.note(at, length - 24, n.pitch, downbeat ? 104 : 92);
            at += n.eighths * kEighth;
        }
        for (size_t half = 0; half < phrase.chords.size(); ++half) {
            const int start = tick + static_cast<int>(half) * kBar / 2;
            const auto chord = phrase.chords[half];
            // In the final section, half bars 6 and 7 are closing: half 6 starts a chord held
            // through both, and half 7 is skipped.
            const bool closing = last && half + 2 >= phrase.chords.size();
            if (closing) {
                if (half + 1 == phrase.chords.size())
                    continue;
                // Final chord, rolled and held.
                const int base = lowRoot(chord.first);
                // This voicing is root, fifth, octave and major tenth whatever the chord's flag;
                // 40 ticks between the harp notes roll the chord upwards.
                const int voicing[] = {0, 7, 12, 16};
                for (int i = 0; i < 4; ++i)
                    harp.note(start + i * 40, 2 * kBar, base + voicing[i], 72);
                bass.note(start, 2 * kBar, base - 12, 90);
                continue;
            }
            harpHalfBar(harp, start, chord, half % 2 == 0 ? 70 : 64);
            // In the second half of a bar whose chord repeats, the bass moves to the fifth.
            // Example: C, C gives lowRoot 48, so bass 36 and then 43.
            const bool sameAsBefore = half % 2 == 1 && phrase.chords[half - 1] == chord;
            const int bassPitch = lowRoot(chord.first) - 12 + (sameAsBefore ? 7 : 0);
            // Each bass note stops 30 ticks before the next half bar.
            bass.note(start, kBar / 2 - 30, bassPitch, half % 2 == 0 ? 92 : 80);
        }
        tick += 4 * kBar;
    }
    // The final chord starts at the last section's third bar and lasts two bars, so it ends one
    // bar after tick; one more quarter note leaves room before end-of-track.
    const int end = tick + kBar + kTicksPerQuarter;

    QByteArray file("MThd");
    // Header data: length 6, format 1, four tracks, and 480 ticks per quarter note as the
    // division.
    Track::appendBigEndian(file, 6, 4);
    Track::appendBigEndian(file, 1, 2); // format 1: conductor and three parts
    Track::appendBigEndian(file, 4, 2);
    Track::appendBigEndian(file, kTicksPerQuarter, 2);
    for (Track* track : {&conductor, &melody, &harp, &bass})
        file += track->chunk(end);
    return file;
}
