#pragma once
// The game's sound on the desktop: the placeholder tones through the default SDL audio device.
#include <SDL.h>

#include "app/desktop/tone_mixer.h"
#include "platform/services.h"

namespace app {

class ToneAudio : public rt::Audio {
public:
    // Opens the default output (SDL's audio subsystem must be started); without one the game is silent.
    ToneAudio();
    ~ToneAudio() override;
    ToneAudio(const ToneAudio&) = delete;
    ToneAudio& operator=(const ToneAudio&) = delete;

    void play(const std::string& sound, double seconds, int loops) override;
    void stopAll() override;
    void setVolume(double volume) override;
    double volume() const override { return volume_; }
    // Pauses the device while no voice sounds, so a quiet screen costs nothing.
    void advance(double seconds) override;

    bool deviceOpen() const { return device_ != 0; }

private:
    static void fill(void* self, Uint8* stream, int len);

    SDL_AudioDeviceID device_ = 0;
    ToneMixer mixer_{48000};
    double volume_ = 1;
    bool paused_ = true;
};

}  // namespace app
