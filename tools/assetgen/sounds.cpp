#include "assets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Scales to a peak of `peak` full scale, with short fades at both ends against clicks.
std::vector<int16_t> finish(std::vector<double> wave, double peak) {
    const size_t fadeIn = kSampleRate / 1000, fadeOut = kSampleRate / 100;
    for (size_t i = 0; i < wave.size(); ++i) {
        if (i < fadeIn)
            wave[i] *= static_cast<double>(i) / fadeIn;
        const size_t left = wave.size() - 1 - i;
        if (left < fadeOut)
            wave[i] *= static_cast<double>(left) / fadeOut;
    }
    double loudest = 1e-9;
    for (double v : wave)
        loudest = std::max(loudest, std::abs(v));
    std::vector<int16_t> samples;
    samples.reserve(wave.size());
    for (double v : wave)
        samples.push_back(static_cast<int16_t>(std::lround(v / loudest * peak * 32767)));
    return samples;
}

// Plain linear congruential noise: the same every build, whatever the library.
class Noise {
  public:
    double next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / (1u << 24) * 2 - 1;
    }

  private:
    uint32_t state = 0x5eed;
};

} // namespace

std::vector<int16_t> strikeSound() {
    // A wooden knock: a short noisy click over a few quickly damped low modes.
    const size_t n = kSampleRate * 15 / 100;
    std::vector<double> wave(n);
    Noise noise;
    double click = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double body = 175 - 40 * (1 - std::exp(-t / 0.03)); // pitch drops as it dies
        double v = 0.65 * std::exp(-t / 0.035) * std::sin(kTwoPi * body * t);
        v += 0.35 * std::exp(-t / 0.018) * std::sin(kTwoPi * 433 * t + 0.5);
        v += 0.22 * std::exp(-t / 0.008) * std::sin(kTwoPi * 1170 * t + 1.1);
        click += 0.35 * (noise.next() - click); // one-pole low-pass
        v += 0.9 * std::exp(-t / 0.004) * click;
        wave[i] = v;
    }
    return finish(wave, 0.85);
}

std::vector<int16_t> zapSound() {
    // A rising energy sweep that turns into a shimmering chime.
    const size_t n = kSampleRate / 2;
    std::vector<double> wave(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double rise = std::min(t / 0.16, 1.0);
        const double freq = 320 + 1500 * rise * rise + 40 * std::sin(kTwoPi * 22 * t);
        phase += kTwoPi * freq / kSampleRate;
        double v = std::exp(-t / 0.1) * (std::sin(phase) + 0.3 * std::sin(3 * phase));

        const double c = t - 0.06;
        if (c > 0) {
            const double shimmer = 1 + 0.35 * std::sin(kTwoPi * 27 * c);
            double chime = std::exp(-c / 0.17) * std::sin(kTwoPi * 1318.5 * c);
            chime += 0.6 * std::exp(-c / 0.11) * std::sin(kTwoPi * 1975.5 * c);
            chime += 0.35 * std::exp(-c / 0.07) * std::sin(kTwoPi * 2637 * c);
            v += 0.9 * shimmer * std::min(c / 0.01, 1.0) * chime;
        }
        wave[i] = v;
    }
    return finish(wave, 0.8);
}
