/*
 * Checks that a byte string is a whole standard MIDI file by walking its chunks, and builds the
 * default beep as a complete PCM wave file in memory.
 */
#include "platform/MediaFormats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {

namespace {

std::uint32_t BigEndian(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

} // namespace

bool IsMidiSequence(const QByteArray& bytes) {
    if (!bytes.startsWith("MThd") || bytes.size() < 14)
        return false;
    const std::uint32_t headerSize = BigEndian(bytes, 4, 4);
    if (headerSize < 6 || BigEndian(bytes, 8, 2) > 2 || BigEndian(bytes, 10, 2) == 0)
        return false;
    int tracks = 0;
    // Chunks start after the header's declared length, which may exceed six; any chunk whose tag
    // and length, or whose declared body, runs past the end rejects the file.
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

QByteArray BeepWave() {
    constexpr int rate = 22050;
    // 22050 * 18 / 100 = 3969 frames, so the data chunk holds 7938 bytes and the RIFF size field
    // is 36 + 7938 = 7974.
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
        // The level rises linearly over the first 5 ms (about 110 frames) while exp(-14t) makes it
        // decay; 0.6 keeps the peak below full scale.
        const double attack = std::min(1.0, i / (rate * 0.005));
        const double level = attack * std::exp(-t * 14.0) * 0.6;
        put16(std::uint16_t(
            std::int16_t(std::lround(32767 * level * std::sin(2 * std::numbers::pi * 880 * t)))));
    }
    return wave;
}

} // namespace platform
