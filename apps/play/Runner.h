#pragma once
// The headless runner behind `play`: boots the game at build index 0 and steps
// frames on a virtual clock, printing the engine log with frame numbers and a
// closing summary line.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "content/Game.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/input/TouchScript.h"

namespace play {

struct Options {
    long frames = 600;
    std::optional<double> seconds;
    int fps = 60;
    engine::RefreshRate refreshRate{60, 1};
    std::filesystem::path dataDir;
    // Keys and tokens laid over the authored SDK configuration.
    std::optional<std::filesystem::path> sdkSettings;
    bool dev = false;
    // The SDK alone: the bootstrap scene, then its demo screen.
    bool demo = false;
    // Run as on an Android device (the platform setting).
    bool android = false;
    // The consent service's stored answers: every service granted, or denied.
    bool consentGranted = false;
    // The user opted out of sale (US privacy).
    bool optOut = false;
    // Log a line for each popup shown or hidden and each button clicked.
    bool trace = false;
    int screenWidth = 1080;
    int screenHeight = 2340;
    // The ads provider: the SDK's, or the test provider answering success or failure.
    content::AdsProviderChoice ads = content::AdsProviderChoice::Trevic;
    // The part of the screen free of notches and bars (pixels, origin
    // bottom-left); the whole screen when not given.
    std::optional<engine::Rect> safeArea;
    // The touch script's events (from --touch), in time order.
    std::vector<engine::TouchScriptEvent> touches;

    // Steps to make (frames, those in the background included): from
    // --seconds when given, else --frames.
    long FrameCount() const;
};

// Parses the command line; nothing (after printing the usage or the error to
// `err`) when it is bad or asks for help. `exitCode` is 0 for help, 2 for errors.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                    int& exitCode);

// Runs the game; returns the process exit code. Each step advances the
// engine's virtual clock by 1/fps seconds and runs one frame (none while the
// app is in the background; those steps count toward --frames and --seconds
// all the same). Before each step the web requests in flight are given up to
// 5 s of real time to end, so each ends in the frame after it was sent and a
// run against a service repeats. The UTC clock, which the SDK's time keys read, follows the
// virtual clock from the launch date taken to the whole second. `afterStep`,
// when given, is called after every step (tests watch a run through it).
int Run(const Options& options, std::ostream& out,
        const std::function<void(engine::Engine&)>& afterStep = {});

// "WxH" with two whole numbers above 0.
std::optional<std::pair<int, int>> ParseScreenSize(const std::string& text);

// "X,Y,W,H" in pixels: four numbers, the width and height above 0.
std::optional<engine::Rect> ParseSafeArea(const std::string& text);

// "N/D" or "N" as a refresh-rate ratio.
std::optional<engine::RefreshRate> ParseRefreshRate(const std::string& text);

// Ad results delivered in a run: successes per type, and failures.
struct AdCounts {
    int interstitials = 0;
    int rewarded = 0;
    int fails = 0;
};

// The closing summary: "summary: key=value ...".
std::string Summary(engine::Engine& engine, const AdCounts& ads = {});

}  // namespace play
