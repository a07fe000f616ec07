#pragma once
// The services the game reaches outside its clip tree. Each has a headless implementation
// (platform/headless.h) and a real one in the desktop front end.
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Audio {
public:
    virtual ~Audio() = default;
    // Starts a channel of its own; `loops` is how many times it plays in a row (1 = once).
    virtual void play(const std::string& sound, double seconds, int loops) = 0;
    virtual void stopAll() = 0;
    virtual void setVolume(double volume) = 0;  // 0 or 1, for every channel, playing or later
    virtual double volume() const = 0;
    // Game time passes (headless channels end by it; real audio may ignore it).
    virtual void advance(double seconds) { (void)seconds; }
};

class Store {
public:
    virtual ~Store() = default;
    virtual std::optional<bool> get(const std::string& field) const = 0;
    // Seen at once through every handle to the store; on its way to persistent storage at once, and
    // there before the stores close (a frame never waits for the disk).
    virtual void set(const std::string& field, bool value) = 0;
};

class Stores {
public:
    virtual ~Stores() = default;
    // The same name gives the same store within a run.
    virtual Store& open(const std::string& name) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& address) = 0;
};

class Application {
public:
    virtual ~Application() = default;
    virtual void quit() = 0;
};

class Advertising {
public:
    virtual ~Advertising() = default;
    virtual void optIn(const std::vector<std::string>& networks) = 0;
    virtual bool interstitialReady() = 0;
    virtual void showInterstitial() = 0;
};

struct Services {
    Audio& audio;
    Stores& stores;
    Browser& browser;
    Application& app;
    Advertising& ads;
};

// Only http and https addresses may reach a browser.
bool isWebAddress(const std::string& address);

}  // namespace rt
