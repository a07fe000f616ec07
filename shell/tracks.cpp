#include "shell/tracks.h"

#include "generated/game_tables.h"
#include "platform/clip.h"

namespace game {

// The tables themselves are assets/tables.py, which the build writes into generated/game_tables.h.
const std::array<Track, 21> kTracks = [] {
    std::array<Track, 21> tracks{};
    static_assert(tables::kTrackMembers.size() == tracks.size());
    for (size_t i = 0; i < tracks.size(); ++i) tracks[i] = {tables::kTrackMembers[i], tables::kTrackSounds[i]};
    return tracks;
}();

const char* stageTrack(int n) { return tables::kStageTracks.at(static_cast<size_t>(n - 1)); }

void createTracks(rt::Clip& root) {
    for (const Track& t : kTracks) root.set(t.member, t.sound);
}

void playTrack(rt::Clip& root, const std::string& member, int loops) {
    root.playSound(root.get(member).string(), loops);
}

}  // namespace game
