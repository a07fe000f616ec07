#pragma once
// Placeholder sound: each sound name becomes a short tone of its own pitch and shape, each music track
// a quiet repeating pattern of notes. Every play is a voice of its own; voices overlap.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace app {

class ToneMixer {
public:
    explicit ToneMixer(int sampleRate) : rate_(sampleRate) {}

    // Sounds longer than this are music tracks.
    static constexpr double musicSeconds = 20;

    // Plays `seconds` of the sound, `loops` times in a row (1 = once).
    void play(const std::string& sound, double seconds, int loops);
    void stopAll() { voices_.clear(); }
    void setVolume(double v) { volume_ = v; }
    double volume() const { return volume_; }
    size_t voices() const { return voices_.size(); }

    // Writes `frames` mono samples in [-1, 1] and moves every voice on; finished voices end.
    void render(float* out, int frames);

private:
    struct Voice {
        bool music = false;
        std::int64_t length = 1;  // samples of one play
        std::int64_t pos = 0;     // within the current play
        int loopsLeft = 1;
        double pitch = 440;       // tones: start frequency
        double bend = 1;          // tones: frequency ratio reached at the end
        double tremolo = 0;       // tones: tremolo depth
        std::array<double, 8> notes{};  // music: the pattern's frequencies
        std::int64_t noteLength = 1;
    };
    float sample(const Voice& v) const;

    int rate_;
    double volume_ = 1;
    std::vector<Voice> voices_;
};

}  // namespace app
