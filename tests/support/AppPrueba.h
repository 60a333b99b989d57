#pragma once

// A fixture over a headless app on a tree the test builds, or on the shipped
// scene: Arrancar loads it and runs its first frame, which must log no error,
// and the launch state is cleared after every test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AAValores.h"
#include "platform/Log.h"
#include "platform/UiNode.h"
#include "platform/headless/ScriptRunner.h"
#include "support/TestApp.h"

namespace testing_support {

class AppPrueba : public ::testing::Test {
protected:
    void Arrancar(std::unique_ptr<plat::UiNode> root, const std::string& tag) {
        app = std::make_unique<TestApp>(std::move(root), tag);
        app->App().Load();
        app->Frames(1);
        ASSERT_TRUE(plat::Log::Errors().empty()) << plat::Log::Errors().front();
    }
    void TearDown() override {
        app.reset();
        AAValores::Reset();
    }
    plat::UiNode& Nodo(const std::string& path) const { return plat::ScriptRunner::Resolve(app->Root(), path); }

    std::unique_ptr<TestApp> app;
};

}  // namespace testing_support
