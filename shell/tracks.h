#pragma once
// The 21 music tracks GameRoot creates at start-up, and which stage plays which.
#include <array>
#include <string>

namespace rt {
class Clip;
}

namespace game {

struct Track {
    const char* member;  // GameRoot's sound member
    const char* sound;   // the sound asset behind it
};

// In creation order.
extern const std::array<Track, 21> kTracks;

// The track member of stage n (1..44), e.g. "myAltered" for stage 1.
const char* stageTrack(int n);

// Creates the sound members on GameRoot: each holds the name of its sound.
void createTracks(rt::Clip& root);

// A stage track loops this many times, from its stage frame and from its music button alike.
constexpr int kStageTrackLoops = 999;

// Plays a track member of GameRoot from its start, `loops` times in a row.
void playTrack(rt::Clip& root, const std::string& member, int loops);

}  // namespace game
