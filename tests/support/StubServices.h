#pragma once

// Services that do nothing but hand out a data directory; tests override what they need.
#include <filesystem>
#include <string>

#include "platform/Errors.h"
#include "platform/Services.h"

namespace testing_support {

class StubServices : public plat::Services {
public:
    std::string LoadTextResource(const std::string& name) override {
        throw plat::ResourceError("no text resource " + name);
    }
    std::filesystem::path DataDirectory() override { return dataDir; }
    void Quit() override {}
    [[nodiscard]] bool QuitRequested() const override { return false; }
    void OpenUrl(const std::string& /*url*/) override {}
    void SaveScreenshot(const std::string& /*fileName*/) override {}
    std::int64_t LocalTimeTicks() override { return 0; }
    [[nodiscard]] bool KeyWentDown(plat::Key /*key*/) const override { return false; }

    std::filesystem::path dataDir;
};

}  // namespace testing_support
