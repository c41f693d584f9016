#pragma once
// A fresh runtime with a recording app service that accepts the build's link hosts, and a
// freshly constructed link handler.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "GameURL/URLHandler.h"
#include "runtime/Stage.h"

// Pages several links lead to, as the tests expect them.
inline const std::string kFamilyHome = "https://family.example.com/";
inline const std::string kMakerHome = "https://games.example.com/";
inline const std::string kMakerFamilyGames = "https://games.example.com/games/baby-pemmi-games.html";
inline const std::string kFamilyCategory = "https://family.example.com/doctor-games";
inline const std::string kDeveloperPage = "https://play.google.com/store/apps/developer?id=Example+Studio";
inline const std::string kArtistPage = "https://apps.apple.com/us/artist/example-studio/id1000000000";

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.allowedHosts = settings::kLinkHosts;
        rt::resetRuntime(&audio, &app);
        URLHandler handler;
        (void)handler;
    }
    void TearDown() override { rt::resetRuntime(nullptr, nullptr); }

    // What `action` opens: "" when nothing. Fails when more than one link opens or when
    // the opener refuses one (every link the game makes must pass it).
    std::string opens(const std::function<void()>& action) {
        app.opened.clear();
        app.refused.clear();
        action();
        EXPECT_TRUE(app.refused.empty()) << "refused: " << app.refused.front();
        EXPECT_LE(app.opened.size(), 1u);
        return app.opened.empty() ? std::string() : app.opened.front();
    }

    rt::RecordingAudio audio;
    rt::RecordingApp app;
};
