/*
 * Synthesises placeholder audio from sound names: play hashes the name into a voice's parameters,
 * and render sums the voices sample by sample until their loops run out. The same name and length
 * class always give the same sound, since nothing random is involved. There is no locking here, so
 * a caller that renders on another thread must serialise its calls.
 */
#include "app/desktop/tone_mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {
namespace {

constexpr double kToneLevel = 0.25;
constexpr double kMusicLevel = 0.06;

// A 32-bit FNV-1a hash; the multiplication is meant to wrap.
std::uint32_t fnv1a(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

double semitones(double base, int n) { return base * std::pow(2.0, n / 12.0); }

}  // namespace

void ToneMixer::play(const std::string& sound, double seconds, int loops) {
    Voice v;
    std::uint32_t h = fnv1a(sound);
    v.music = seconds > musicSeconds;
    // At least one sample, because render ends a play when pos reaches length after an increment.
    // Half a second at 48000 Hz is 24000 samples.
    v.length = std::max<std::int64_t>(1, std::llround(seconds * rate_));
    v.loopsLeft = std::max(1, loops);
    if (v.music) {
        // A pentatonic pattern from the name, a note every 0.2 to 0.35 seconds.
        static constexpr int scale[] = {0, 2, 4, 7, 9, 12, 14, 16};
        double root = semitones(196.0, static_cast<int>(h % 12));
        for (size_t i = 0; i < v.notes.size(); ++i) {
            // A linear congruential step per note; the pick uses the upper bits, as the low bits
            // of such a sequence repeat quickly.
            h = h * 1664525u + 1013904223u;
            v.notes[i] = semitones(root, scale[(h >> 16) % 8]);
        }
        v.noteLength = std::llround((0.2 + 0.05 * static_cast<double>((h >> 8) % 4)) * rate_);
    } else {
        // Pitch anywhere over three octaves, with one of four shapes: plain, rising, falling, trembling.
        v.pitch = 220.0 * std::pow(2.0, 3.0 * static_cast<double>(h % 1000) / 1000.0);
        switch ((h >> 12) % 4) {
            case 1: v.bend = 1.5; break;
            case 2: v.bend = 0.66; break;
            case 3: v.tremolo = 0.6; break;
            default: break;
        }
    }
    voices_.push_back(v);
}

float ToneMixer::sample(const Voice& v) const {
    const double t = static_cast<double>(v.pos) / rate_;
    const double twoPi = 2 * std::numbers::pi;
    if (v.music) {
        std::int64_t note = v.pos / v.noteLength;
        double inNote = static_cast<double>(v.pos % v.noteLength) / static_cast<double>(v.noteLength);
        double f = v.notes[static_cast<size_t>(note % static_cast<std::int64_t>(v.notes.size()))];
        // The note rises over its first fortieth and falls to zero at its end, so note changes do
        // not click.
        double env = std::min(1.0, inNote * 40) * (1 - inNote);  // soft pluck
        return static_cast<float>(kMusicLevel * env * std::sin(twoPi * f * t));
    }
    double len = static_cast<double>(v.length) / rate_;
    double k = std::log(v.bend) / len;  // exponential glide from pitch to pitch * bend
    // Phase is the integral of the gliding frequency; multiplying the current frequency by t would
    // overshoot the glide. With no bend k is 0, and the plain product avoids dividing by it.
    double phase = k == 0 ? v.pitch * t : v.pitch * (std::exp(k * t) - 1) / k;
    double attack = std::min(1.0, t / 0.004);
    // The fade takes the last 40 ms, or a third of a shorter sound: 20 ms for one of 60 ms.
    double release = std::min(1.0, (len - t) / std::min(0.04, len / 3));
    double trem = 1 - v.tremolo * 0.5 * (1 + std::sin(twoPi * 12 * t));
    double s = std::sin(twoPi * phase) + 0.3 * std::sin(2 * twoPi * phase);
    // The two sines can add up to at most 1.3, so dividing by it keeps a voice within kToneLevel.
    return static_cast<float>(kToneLevel * attack * std::max(0.0, release) * trem * s / 1.3);
}

void ToneMixer::render(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    for (int i = 0; i < frames && !voices_.empty(); ++i) {
        float mix = 0;
        for (Voice& v : voices_) {
            // A voice that ends mid-buffer stays in the list, silent, until the erase after the
            // loop.
            if (v.loopsLeft == 0) continue;
            mix += sample(v);
            if (++v.pos == v.length) {
                v.pos = 0;
                --v.loopsLeft;
            }
        }
        // Overlapping voices can exceed full scale: five tones at 0.25 could reach 1.25.
        out[i] = std::clamp(static_cast<float>(mix * volume_), -1.0f, 1.0f);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.loopsLeft == 0; });
}

}  // namespace app
