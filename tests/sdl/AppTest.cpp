// The desktop app services: the link opener's safety rule, the dialog and quitting.
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/Stage.h"
#include "runtime/sdl/Sdl.h"

namespace {

// Runs the real SdlApp with its contacts with the desktop swapped for callbacks: `opener` launches
// a link, `asker` answers a dialog and `teller` shows an error. The fixture collects the urls
// handed to the opener and the lines sent to the runtime's trace sink, so a test can compare what
// the desktop was asked to do with what was logged. SetUp installs the opener and the sink; a test
// that needs another callback sets it on `app_` before its call.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::resetRuntime(&audio_, &app_);
        rt::runtime().traceSink = [this](std::uint64_t, const std::string& line) { trace_.push_back(line); };
        // Reports success for whatever it is given, so a false from openLink comes from the link
        // check and not from a failed launch.
        app_.opener = [this](const std::string& url) {
            opened_.push_back(url);
            return true;
        };
    }
    // The sink captures this fixture, while the runtime is shared between tests, so it must be
    // dropped before `trace_` is destroyed.
    void TearDown() override { rt::runtime().traceSink = nullptr; }
    rt::RecordingAudio audio_;
    rt::sdl::SdlApp app_;
    std::vector<std::string> opened_, trace_;
};

TEST_F(AppTest, OnlyHttpsLinksToListedHostsAreOpened) {
    struct Case {
        const char* what;
        std::string url;
        bool opens;
        // The whole expected line, control characters escaped: the newline case expects a
        // backslash and an n, which keeps a refusal on one line.
        const char* traced;
    } cases[] = {
        {"store page", "https://play.google.com/store/apps/details?id=com.example.vet", true,
         "link open https://play.google.com/store/apps/details?id=com.example.vet"},
        {"social page", "https://www.facebook.com/examplegames", true,
         "link open https://www.facebook.com/examplegames"},
        {"host in capitals", "https://PLAY.google.com/store", true, "link open https://PLAY.google.com/store"},
        {"plain http", "http://play.google.com/store", false, "link refused http://play.google.com/store"},
        {"local file", "file:///etc/passwd", false, "link refused file:///etc/passwd"},
        {"script", "javascript:alert(1)", false, "link refused javascript:alert(1)"},
        {"leading dash", "-https://play.google.com/store", false, "link refused -https://play.google.com/store"},
        {"option-like", "--help", false, "link refused --help"},
        {"space", "https://play.google.com/store apps", false, "link refused https://play.google.com/store apps"},
        {"newline", "https://play.google.com/store\nrm -rf", false, "link refused https://play.google.com/store\\nrm -rf"},
        {"tab", "https://play.google.com/\tx", false, "link refused https://play.google.com/\\tx"},
        {"unknown host", "https://games.example.org/", false, "link refused https://games.example.org/"},
        {"listed host as a prefix", "https://play.google.com.example.org/", false,
         "link refused https://play.google.com.example.org/"},
        {"user part", "https://play.google.com@example.org/", false, "link refused https://play.google.com@example.org/"},
        {"scheme only", "https://", false, "link refused https://"},
        {"empty", "", false, "link refused "},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the sizes below count this link alone.
        opened_.clear();
        trace_.clear();
        EXPECT_EQ(app_.openLink(c.url, "_blank"), c.opens) << c.what;
        EXPECT_EQ(opened_.size(), c.opens ? 1u : 0u) << c.what;
        // The size check above does not end the test when it fails, so emptiness is tested again
        // before indexing.
        if (c.opens && !opened_.empty()) {
            EXPECT_EQ(opened_[0], c.url) << c.what;
        }
        ASSERT_EQ(trace_.size(), 1u) << c.what;
        EXPECT_EQ(trace_[0], c.traced) << c.what;
    }
}

TEST_F(AppTest, DialogAnswersWithTheButtonChosenAndCountsAFailedBoxAsNo) {
    rt::DialogRequest req{"Do you realy want to exit?", "Yes or no?", "YES!", "NO!"};
    for (bool choice : {true, false}) {
        // Starts empty, which tells a callback that never ran from one that answered no.
        std::optional<bool> got;
        rt::DialogRequest seen;
        app_.asker = [&](const rt::DialogRequest& r) {
            seen = r;
            return choice;
        };
        // The callback has to run before showDialog returns: `got` is read straight after, and the
        // lambdas refer to locals of this round.
        app_.showDialog(req, [&](bool yes) { got = yes; });
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, choice);
        EXPECT_EQ(seen.title, req.title);
        EXPECT_EQ(seen.message, req.message);
        EXPECT_EQ(seen.yes, req.yes);
        EXPECT_EQ(seen.no, req.no);
    }
    EXPECT_EQ(trace_.back(), "dialog \"Do you realy want to exit?\" \"Yes or no?\" \"YES!\" \"NO!\"");
}

TEST_F(AppTest, DialogThatCannotBeShownCountsAsNo) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "a display is present: the real box would wait for a person";
    rt::DialogRequest req{"Do you realy want to exit?", "Yes or no?", "YES!", "NO!"};
    rt::sdl::SdlApp plain;
    std::optional<bool> got;
    // No `asker` is set on `plain`, so this takes the path of the real box, which cannot open
    // without a display.
    plain.showDialog(req, [&](bool yes) { got = yes; });
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(*got);
    EXPECT_FALSE(plain.quitRequested());
}

// A detail goes in brackets on standard error and after a blank line in the box; an empty one
// leaves out both.
TEST_F(AppTest, ErrorsGoToStandardErrorAndIntoABox) {
    std::vector<std::pair<std::string, std::string>> boxes;
    app_.teller = [&](const std::string& title, const std::string& text) { boxes.emplace_back(title, text); };
    testing::internal::CaptureStderr();
    app_.reportError("Cannot load the specified file.", "/opt/vetwick/Vetwick.so: no such file");
    app_.reportError("Vetwick definition not found in Vetwick.so", "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vetwick: Cannot load the specified file. (/opt/vetwick/Vetwick.so: no such file)\n"
              "vetwick: Vetwick definition not found in Vetwick.so\n");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].first, "Vetwick");
    EXPECT_EQ(boxes[0].second, "Cannot load the specified file.\n\n/opt/vetwick/Vetwick.so: no such file");
    EXPECT_EQ(boxes[1].second, "Vetwick definition not found in Vetwick.so");
}

TEST_F(AppTest, QuitKeepAwakeAndScreenViews) {
    app_.setKeepAwake(true);
    EXPECT_TRUE(app_.keepAwake());
    app_.trackScreenView("Vetwick");
    app_.quit();
    EXPECT_TRUE(app_.quitRequested());
    // Comparing the whole list also shows that setKeepAwake leaves no trace line.
    EXPECT_EQ(trace_, (std::vector<std::string>{"analytics screenview Vetwick", "quit"}));
}

}  // namespace
