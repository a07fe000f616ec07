#pragma once
// The desktop's browser and application services.
#include "platform/services.h"

namespace app {

// Opens web addresses in the system browser through SDL; refuses anything that is not http or https.
class SystemBrowser : public rt::Browser {
public:
    void open(const std::string& address) override;
};

// Quit asks the main loop to end.
class LoopApplication : public rt::Application {
public:
    void quit() override { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    bool quit_ = false;
};

}  // namespace app
