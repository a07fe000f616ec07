#include "shell/tracks.h"

#include "platform/clip.h"

namespace game {

const std::array<Track, 21> kTracks{{
    {"myMylost", "MyLost"},     {"myGlorious", "Glorious"}, {"myVoices", "Voices"},
    {"myQuiet", "Quiet"},       {"myXmas", "Xmas"},         {"myAltered", "Altered"},
    {"myBeaming", "Beaming"},   {"myCalming", "Calming"},   {"myEthnic", "Ethnic"},
    {"myFuture", "Future"},     {"myHaunting", "Haunting"}, {"myHypnotic", "Hypnotic"},
    {"myMild", "Mild"},         {"myNatural", "Natural"},   {"myOriental", "Oriental"},
    {"mySilence", "Silence"},   {"mySpatial", "Spatial"},   {"mySpeaking", "Speaking"},
    {"myWaves", "Waves"},       {"myWorldly", "Worldly"},   {"myScary", "Scary"},
}};

namespace {

// Stage n's track at index n - 1.
constexpr std::array<const char*, 44> kStageTracks{
    "myAltered",  "myScary",    "myEthnic",   "myNatural",  "mySpeaking", "myQuiet",    "myWorldly",
    "myEthnic",   "myNatural",  "myBeaming",  "mySilence",  "myBeaming",  "myQuiet",    "myWorldly",
    "myScary",    "myHaunting", "myWaves",    "mySpatial",  "myEthnic",   "myNatural",  "myMild",
    "myFuture",   "myCalming",  "myHypnotic", "mySpeaking", "myXmas",     "myAltered",  "myQuiet",
    "myHaunting", "myFuture",   "myHypnotic", "myNatural",  "myMild",     "mySpeaking", "myBeaming",
    "myScary",    "myHaunting", "myCalming",  "myXmas",     "mySilence",  "myBeaming",  "mySpeaking",
    "myXmas",     "myQuiet",
};

}  // namespace

const char* stageTrack(int n) { return kStageTracks.at(static_cast<size_t>(n - 1)); }

void createTracks(rt::Clip& root) {
    for (const Track& t : kTracks) root.set(t.member, t.sound);
}

void playTrack(rt::Clip& root, const std::string& member, int loops) {
    root.playSound(root.get(member).string(), loops);
}

}  // namespace game
