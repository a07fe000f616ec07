/*
 * Feeds a tone mixer to an SDL audio device, which pulls samples through a callback on its own
 * thread. The mixer is shared with that thread, so once the device runs, calls into it from
 * outside the callback hold the device lock. The device is unpaused by play and paused again by
 * advance when no voices are left.
 */
#include "app/desktop/tone_audio.h"

#include <cstdio>

namespace app {

ToneAudio::ToneAudio() {
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &ToneAudio::fill;
    want.userdata = this;
    // No format changes are allowed, so the callback can count on mono floats.
    if (SDL_WasInit(SDL_INIT_AUDIO)) device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        std::fprintf(stderr, "monkeystages: no sound: %s\n", SDL_WasInit(SDL_INIT_AUDIO) ? SDL_GetError() : "no audio");
        return;
    }
    // Replacing the mixer needs no lock here: SDL opens devices paused, so the callback is not
    // running yet.
    mixer_ = ToneMixer(have.freq);
}

ToneAudio::~ToneAudio() {
    if (device_) SDL_CloseAudioDevice(device_);
}

void ToneAudio::fill(void* self, Uint8* stream, int len) {
    auto* audio = static_cast<ToneAudio*>(self);
    // len is in bytes: 4096 bytes are 1024 samples.
    audio->mixer_.render(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}

void ToneAudio::play(const std::string& sound, double seconds, int loops) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    mixer_.play(sound, seconds, loops);
    SDL_UnlockAudioDevice(device_);
    if (paused_) {
        SDL_PauseAudioDevice(device_, 0);
        paused_ = false;
    }
}

void ToneAudio::stopAll() {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    mixer_.stopAll();
    SDL_UnlockAudioDevice(device_);
}

void ToneAudio::setVolume(double volume) {
    // Kept even without a device, so volume() reports what was set.
    volume_ = volume;
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    mixer_.setVolume(volume);
    SDL_UnlockAudioDevice(device_);
}

void ToneAudio::advance(double) {
    if (!device_ || paused_) return;
    SDL_LockAudioDevice(device_);
    bool silent = mixer_.voices() == 0;
    SDL_UnlockAudioDevice(device_);
    if (silent) {
        SDL_PauseAudioDevice(device_, 1);
        paused_ = true;
    }
}

}  // namespace app
