#pragma once

// Sound files made on the spot, for the media tests and the media benchmark.

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace media_samples {

// A format-0 MIDI file: a piano C major chord held for a quarter of a second.
inline QByteArray ChordMidi() {
    const QByteArray track = QByteArray::fromHex("00FF510307A120" // tempo: 120 beats a minute
                                                 "00C000"         // piano
                                                 "00903C64"       // C, E, G on
                                                 "00904064"
                                                 "00904364"
                                                 "30803C40" // off after 48 of 96 ticks
                                                 "00804040"
                                                 "00804340"
                                                 "00FF2F00"); // end of track
    QByteArray file = QByteArray::fromHex("4D546864000000060000000100604D54726B");
    const auto size = std::uint32_t(track.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        file.append(char((size >> shift) & 0xFF));
    return file + track;
}

// 16-bit mono PCM at 22050 Hz, half of full scale.
inline QByteArray SineWave(double hertz, double seconds) {
    constexpr int rate = 22050;
    const int frames = int(rate * seconds);
    QByteArray wave;
    auto put = [&wave](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wave.append(char((value >> (8 * i)) & 0xFF));
    };
    wave.append("RIFF");
    put(36 + frames * 2, 4);
    wave.append("WAVEfmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    wave.append("data");
    put(frames * 2, 4);
    for (int i = 0; i < frames; ++i)
        put(std::uint16_t(
                std::int16_t(16000 * std::sin(2 * std::numbers::pi * hertz * i / double(rate)))),
            2);
    return wave;
}

} // namespace media_samples
