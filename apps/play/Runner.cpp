/*
 * Turns the command line into checked options, then boots the engine with them and steps it frame
 * by frame on a virtual clock. Parsing finishes before an engine exists, so bad input ends with a
 * message and an exit code and starts nothing. During the run, log entries go to the given stream,
 * ad results are counted and, with tracing on, display and partner changes are written after each
 * step. The run ends with one summary line, read from the live objects while the engine still
 * exists.
 */
#include "apps/play/Runner.h"

#include "apps/play/LabSummary.h"
#include "apps/play/PartnerTrace.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/ads/AdsManager.h"
#include "app/devtools/FPSCounter.h"
#include "app/flow/GameManager.h"
#include "app/input/JoystickManager.h"
#include "apps/play/QuestSummary.h"
#include "content/Game.h"
#include "game/base/FarmController.h"
#include "game/base/InteractableAccessor.h"
#include "game/dungeon/DungeonChestManager.h"
#include "game/dungeon/DungeonManager.h"
#include "game/economy/CurrencyCollectibleMovementSystem.h"
#include "game/economy/ResourceManager.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerHealthBar.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerUnit.h"
#include "game/ui/OfferController.h"
#include "kit/console/LogDisplayManager.h"
#include "kit/version/GameVersionHandler.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/Screen.h"
#include "platform/engine/io/WallClock.h"
#include "platform/engine/io/WebClient.h"
#include "platform/engine/ui/EventSystemComponent.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/partners/AdvertisingId.h"
#include "platform/partners/PurchasePlugin.h"
#include "platform/partners/Usercentrics.h"
#include "sdk/TrevicBootstrapSceneLoadingHandler.h"
#include "sdk/TrevicLifetime.h"
#include "sdk/analytics/TrevicTreviclytics.h"
#include "sdk/partners/TrevicMaxSdk.h"

namespace play {

long Options::FrameCount() const {
    if (seconds) return static_cast<long>(std::llround(*seconds * fps));
    return frames;
}

// Accepts "N/D" or a bare "N", which means N/1: "120000/1001" gives that fraction and "60" gives
// 60/1. "60/" is refused, because its denominator is present but empty.
std::optional<engine::RefreshRate> ParseRefreshRate(const std::string& text) {
    const auto slash = text.find('/');
    const std::string num = text.substr(0, slash);
    const std::string den = slash == std::string::npos ? "1" : text.substr(slash + 1);
    auto parse = [](const std::string& s, unsigned& v) {
        if (s.empty()) return false;
        const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // Both tests are needed: from_chars succeeds on a leading number alone, so "60fps" parses
        // as 60 and is refused only because the end pointer stops at the "f". A minus sign fails,
        // as the target is unsigned.
        return ec == std::errc() && p == s.data() + s.size();
    };
    engine::RefreshRate r;
    if (!parse(num, r.numerator) || !parse(den, r.denominator)) return std::nullopt;
    return r;
}

// Splits at the first "x" and wants a whole number above 0 on both sides. "1080x2340" gives 1080
// and 2340; "1080x2340x1" fails because the second part is then "2340x1", and "0x100" fails on the
// range.
std::optional<std::pair<int, int>> ParseScreenSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto parse = [](std::string_view s, int& v) {
        if (s.empty()) return false;
        const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        return ec == std::errc() && p == s.data() + s.size() && v > 0;
    };
    std::pair<int, int> size;
    const std::string_view all(text);
    if (!parse(all.substr(0, x), size.first) || !parse(all.substr(x + 1), size.second)) return std::nullopt;
    return size;
}

// Takes exactly four comma-separated numbers, consuming the text from the left. Fractions are
// allowed, and x and y may be zero or negative; just the width and height must be above 0.
std::optional<engine::Rect> ParseSafeArea(const std::string& text) {
    float v[4];
    std::string_view rest(text);
    for (int i = 0; i < 4; ++i) {
        const auto comma = rest.find(',');
        // A comma has to follow the first three numbers and must not follow the fourth. "0,0,1080"
        // fails at i = 2, where no comma is left, and a fifth number fails at i = 3, where one is
        // still found.
        if ((comma == std::string_view::npos) != (i == 3)) return std::nullopt;
        const std::string_view part = rest.substr(0, comma);
        const auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v[i]);
        // The finite check is there because from_chars reads "inf" and "nan" as valid
        // floating-point values.
        if (part.empty() || ec != std::errc() || p != part.data() + part.size() || !std::isfinite(v[i]))
            return std::nullopt;
        if (i < 3) rest.remove_prefix(comma + 1);
    }
    if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return engine::Rect{v[0], v[1], v[2], v[3]};
}

// Returns the options with exit code 0, or nothing when the program should end at once: code 0
// after printing the help, 2 after a usage error or an unusable touch script. Values that need
// converting are first read as text into locals, and are checked after the library has accepted
// the command line as a whole.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                    int& exitCode) {
    Options o;
    CLI::App cli{"Boots the game at build index 0 and plays it headless on a virtual clock."};
    cli.name("play");
    // Optional, so that a count left out can be told from one given; the default in Options is
    // overwritten only when the user passed a value.
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string refresh = "60/1";
    std::string dataDir;
    std::string screen = "1080x2340";
    std::string touchFile;
    std::string sdkSettings;
    std::string ads = "trevic";
    std::string safeArea;
    cli.add_option("--frames", frames, "Frames to step (default 600), those in the background included")
        ->check(CLI::PositiveNumber);
    cli.add_option("--seconds", seconds, "Seconds of virtual time to run, time in the background included")
        ->check(CLI::PositiveNumber);
    cli.add_option("--fps", o.fps, "Virtual frame rate (default 60)")->check(CLI::Range(1, 10000));
    cli.add_option("--refresh-rate", refresh, "The screen's refresh rate as N/D, e.g. 120000/1001");
    cli.add_option("--data-dir", dataDir, "Folder of saves and preferences (default: the user's data home)");
    cli.add_option("--sdk-settings", sdkSettings,
                   "JSON file of SDK keys and tokens laid over the authored configuration "
                   "(default: trevic_settings.json in the data folder, if present)")
        ->check(CLI::ExistingFile);
    cli.add_flag("--dev", o.dev, "Run as a development build");
    cli.add_flag("--demo", o.demo, "Run the SDK alone: the bootstrap scene, then the SDK's demo screen");
    cli.add_flag("--android", o.android, "Run as on an Android device");
    std::string consent = "denied";
    cli.add_option("--consent", consent, "The consent service's stored answers: granted or denied (default)")
        ->check(CLI::IsMember({"granted", "denied"}));
    cli.add_flag("--opt-out", o.optOut, "The user opted out of sale (US privacy)");
    cli.add_option("--screen", screen, "Screen size in pixels as WxH (default 1080x2340, portrait)");
    cli.add_option(
        "--safe-area", safeArea,
        "The screen's safe area in pixels as X,Y,W,H, origin bottom-left (default the whole screen)");
    cli.add_option("--touch", touchFile, "Touch script to play (see the README)");
    cli.add_option("--ads", ads,
                   "Ads provider: trevic (the SDK, default), success or fail (the test provider)")
        ->check(CLI::IsMember({"trevic", "success", "fail"}));
    cli.add_flag("--trace", o.trace, "Log each popup shown or hidden and each button clicked");
    // FrameCount would silently prefer the seconds if both were given, so the combination is
    // refused here.
    cli.get_option("--frames")->excludes(cli.get_option("--seconds"));
    try {
        // In CLI11 the help request is also a ParseError, so its handler has to come first; in the
        // other order, asking for help would be reported as an error with code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        err << "play: " << e.what() << "\n" << cli.help();
        exitCode = 2;
        return std::nullopt;
    }
    const auto rate = ParseRefreshRate(refresh);
    if (!rate) {
        err << "play: --refresh-rate wants N/D with whole numbers, got '" << refresh << "'\n" << cli.help();
        exitCode = 2;
        return std::nullopt;
    }
    o.refreshRate = *rate;
    const auto size = ParseScreenSize(screen);
    if (!size) {
        err << "play: --screen wants WxH with whole numbers above 0, got '" << screen << "'\n" << cli.help();
        exitCode = 2;
        return std::nullopt;
    }
    o.screenWidth = size->first;
    o.screenHeight = size->second;
    // An empty text means the option was not used: safeArea then stays unset, and Run leaves the
    // screen's safe area alone.
    if (!safeArea.empty()) {
        o.safeArea = ParseSafeArea(safeArea);
        if (!o.safeArea) {
            err << "play: --safe-area wants X,Y,W,H with a width and height above 0, got '" << safeArea
                << "'\n"
                << cli.help();
            exitCode = 2;
            return std::nullopt;
        }
    }
    // The script is parsed completely here, before the game boots, and all its error lines are
    // reported in one go, each with the file's name in front.
    if (!touchFile.empty()) {
        std::ifstream in(touchFile);
        if (!in) {
            err << "play: cannot read the touch script '" << touchFile << "'\n";
            exitCode = 2;
            return std::nullopt;
        }
        const auto script = engine::TouchScript::Parse(in);
        if (!script.ok()) {
            for (const auto& line : script.ErrorLines()) err << "play: " << touchFile << ": " << line << "\n";
            exitCode = 2;
            return std::nullopt;
        }
        o.touches = script.events();
    }
    // The membership check on the option admits three words, so what is neither "success" nor
    // "fail" here is "trevic".
    o.ads = ads == "success" ? content::AdsProviderChoice::Success
            : ads == "fail"  ? content::AdsProviderChoice::Fail
                             : content::AdsProviderChoice::Trevic;
    o.consentGranted = consent == "granted";
    if (frames) o.frames = *frames;
    o.seconds = seconds;
    if (!sdkSettings.empty()) o.sdkSettings = std::filesystem::path(sdkSettings);
    // The user's data home is asked for only when no folder was given.
    o.dataDir = dataDir.empty() ? engine::files::DefaultDataHome() : std::filesystem::path(dataDir);
    exitCode = 0;
    return o;
}

namespace {
// Real time a frame waits at most for the web requests in flight.
constexpr std::chrono::milliseconds kWebWaitPerFrame{5000};

std::string Number(double v) {
    // Negative zero compares equal to 0, so this assignment replaces it with plain zero. The
    // stream below uses its default six significant digits, so 1234567 would print as 1.23457e+06.
    if (v == 0) v = 0;  // no "-0"
    std::ostringstream s;
    s << v;
    return s.str();
}

// The word a log line is printed with.
const char* Word(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
            return "error";
        case engine::LogType::Assert:
            return "assert";
        case engine::LogType::Warning:
            return "warning";
        case engine::LogType::Log:
            return "info";
        case engine::LogType::Exception:
            return "exception";
    }
    // Reached only by a value outside the cases above, which is then printed as ordinary
    // information.
    return "info";
}

// To two decimals.
std::string Rounded(double v) {
    // 1.236 becomes 124 / 100 and prints as "1.24". A small negative such as -0.001 rounds to
    // negative zero, which Number prints as "0".
    return Number(std::round(v * 100) / 100);
}
}  // namespace

// Builds the line from whatever exists at the moment of the call, so it needs a live engine.
// Missing objects show in two ways: some fields print "none" or "off", while others fall back to
// false or 0 and so look the same as a real false or 0. For instance, pickups=0 can mean that no
// pickups are moving or that their system is absent.
std::string Summary(engine::Engine& engine, const AdCounts& ads) {
    const engine::Scene scene = engine.activeScene();
    std::ostringstream s;
    s << "summary:";
    s << " scene=" << scene.buildIndex;
    s << " name=" << scene.name;
    s << " frame=" << engine.time().frameCount;
    s << " targetFrameRate=" << engine.app().targetFrameRate;
    s << " timeScale=" << Number(engine.time().timeScale);
    const ovrel::GameManager* gm = ovrel::GameManager::instance.get();
    s << " levelActive=" << (gm && gm->isLevelActive ? "true" : "false");
    const ovrel::JoystickManager* joystick = ovrel::JoystickManager::instance.get();
    const engine::Vector2 delta = joystick ? joystick->screenDelta : engine::Vector2{};
    s << " joystick=" << Number(delta.x) << "," << Number(delta.y);
    // The player and the counts; "none" while the scene has no player or row.
    const game::PlayerAccessor* player = game::PlayerAccessor::instance.get();
    const game::PlayerMovementController* movement = player ? player->movement.get() : nullptr;
    if (movement) {
        const engine::Vector3 p = movement->transform().position();
        s << " player=" << Rounded(p.x) << "," << Rounded(p.y) << "," << Rounded(p.z);
    } else {
        s << " player=none";
    }
    const game::PlayerUnit* unit = player ? player->unit.get() : nullptr;
    s << " health=" << (unit ? Number(unit->GetCurrentHealth()) : "none");
    const game::ResourceManager* resources = game::ResourceManager::instance.get();
    // "none" covers three cases: no resource manager, a type without an entry, and an entry that
    // is null. An existing resource with nothing in it prints "0", which keeps the two apart.
    auto count = [&](game::ResourceType type) -> std::string {
        if (!resources) return "none";
        const auto it = resources->resourceDict.find(type);
        return it != resources->resourceDict.end() && it->second ? std::to_string(it->second->GetResource())
                                                                 : "none";
    };
    s << " gems=" << count(game::ResourceType::Gem);
    s << " ingots=" << count(game::ResourceType::Ingot);
    s << " tickets=" << count(game::ResourceType::DungeonTicket);
    const game::CurrencyCollectibleMovementSystem* pickups =
        game::CurrencyCollectibleMovementSystem::instance.get();
    s << " pickups=" << (pickups ? pickups->count() : 0);
    // The dungeon run; in a dungeon also its enemies out of their pools.
    const game::DungeonManager* dungeon = game::DungeonManager::instance.get();
    const bool inDungeon = dungeon && dungeon->IsPlayerInDungeon();
    s << " inDungeon=" << (inDungeon ? "true" : "false");
    s << " dungeonIndex=" << (dungeon ? dungeon->GetCurrentDungeonIndex() : 0);
    s << " dungeonTime=" << Rounded(dungeon ? dungeon->GetAvailableDungeonTime() : 0);
    // The chest and enemy fields appear only inside a dungeon, so the number of fields varies and
    // a reader of the line should find them by key, not by position.
    if (inDungeon) {
        int enemies = 0;
        for (const game::EnemyPoolable* e : engine.FindObjectsOfType<game::EnemyPoolable>())
            enemies += !e->insidePool;
        const game::DungeonChestManager* chests = game::DungeonChestManager::instance.get();
        s << " chests=" << (chests ? chests->GetOpenedChestCount() : 0) << "/"
          << (chests ? chests->GetTotalChestCount() : 0);
        s << " enemies=" << enemies;
    }
    const game::InteractableAccessor* accessor = game::InteractableAccessor::instance.get();
    const game::FarmController* farm = accessor ? accessor->farmController.get() : nullptr;
    s << " farm=" << (farm ? farm->StateDigits() : "none");
    s << " seeds=" << (farm ? farm->GetTotalConvertedSeedCount() : 0);
    s << " boosters=" << (farm ? farm->UnlockedBoosterCount() : 0);
    // The separator is written here for the lab's text alone, because the quest text brings its
    // own leading space.
    s << ' ' << LabSummary() << QuestFields();
    const ovrel::GameVersionHandler::Info version = ovrel::GameVersionHandler::GetVersionInfo();
    s << " firstInstall=" << (version.firstInstall ? "true" : "false");
    s << " loadedVersion=" << version.loadedVersion;
    // The player's animation: its layer-0 state, the walk blend and the
    // health bar's shown fill.
    const game::PlayerAnimator* presenter = engine.FindObjectOfType<game::PlayerAnimator>();
    // Without a presenter or without its animator, the three animation fields all print "none"
    // together.
    const engine::Animator* animator = presenter ? presenter->animator.get() : nullptr;
    if (animator) {
        s << " anim=" << animator->GetCurrentStateName(0);
        s << " moveX=" << Rounded(animator->GetFloat(game::PlayerAnimator::moveXID));
        s << " moveY=" << Rounded(animator->GetFloat(game::PlayerAnimator::moveYID));
    } else {
        s << " anim=none moveX=none moveY=none";
    }
    const game::PlayerHealthBar* bar = engine.FindObjectOfType<game::PlayerHealthBar>();
    s << " healthBar=" << (bar ? Rounded(bar->ratio.currentValue) : "none");
    s << " interstitials=" << ads.interstitials << " rewarded=" << ads.rewarded << " adFails=" << ads.fails;
    const game::OfferController* offer = engine::FindObjectOfType<game::OfferController>();
    // No offer controller gives "none", a running timer gives "waiting", and otherwise the offer
    // counts as shown.
    s << " offer=" << (!offer ? "none" : offer->isTimerActive ? "waiting" : "shown");
    s << " eventSystems=" << engine::EventSystemComponent::LiveCount();
    // The development tools; "off" while none is active.
    const ovrel::LogDisplayManager* console = ovrel::LogDisplayManager::instance.get();
    const bool consoleOn = console && console->isActiveAndEnabled();
    s << " console=" << (consoleOn ? std::to_string(console->liveEntryCount()) : "off");
    const ovrel::FPSCounter* fps = engine.FindObjectOfType<ovrel::FPSCounter>();
    // Both labels have to be present, so the two fields are either both read from the counter or
    // both "off".
    const bool fpsOn = fps && fps->isActiveAndEnabled() && fps->fpsText && fps->frameTimeText;
    s << " fps=" << (fpsOn ? fps->fpsText->text : "off");
    s << " frameTime=" << (fpsOn ? fps->frameTimeText->text : "off");
    using Orv::TrevicSDK::Runtime::_Treviclytics::TrevicTreviclytics;
    const auto* client = engine.FindObjectOfType<TrevicTreviclytics>(true);
    // A missing analytics client is reported with the same word as one in the Silent state.
    s << " analytics="
      << TrevicTreviclytics::ToString(client ? client->state() : TrevicTreviclytics::State::Silent);
    s << " playtime=" << Orv::TrevicSDK::Runtime::_Trevic::EventStructure::TrevicLifetime::TotalPlaytime();
    const auto* mediation = engine.FindObjectOfType<Orv::TrevicSDK::Runtime::_MaxSdk::TrevicMaxSdk>(true);
    s << " mediation=" << (mediation && mediation->initialized() ? "initialized" : "waiting");
    return s.str();
}

namespace {
// Traces what the loading display shows, read from its widgets once a frame,
// each time it changes (the handler itself logs nothing).
class LoadingDisplayTrace {
  public:
    // Joins the two labels with a space and writes the result when it differs from the last one
    // written. Without a handler in the scene it does nothing and keeps the last text.
    void Check() {
        using Orv::TrevicSDK::Runtime::_Trevic::TrevicBootstrapSceneLoadingHandler;
        const auto* handler = engine::FindObjectOfType<TrevicBootstrapSceneLoadingHandler>();
        if (!handler) return;
        const engine::Text* details = handler->textDetails.get();
        const engine::Text* progress = handler->textProgress.get();
        std::string shown = (details ? details->text : "") + " " + (progress ? progress->text : "");
        // Two empty labels are skipped without touching last_, so a text that is cleared and then
        // comes back unchanged is not traced a second time.
        if (shown == last_ || (details && details->text.empty() && progress && progress->text.empty()))
            return;
        last_ = shown;
        engine::Trace::Write("loading: " + shown);
    }

  private:
    std::string last_;
};
}  // namespace

// Returns 1 when the data folder cannot be created and 0 otherwise, whatever the game logs
// meanwhile. The callback, if given, runs after each stepped frame and after the tracing of that
// frame.
int Run(const Options& options, std::ostream& out, const std::function<void(engine::Engine&)>& afterStep) {
    std::error_code ec;
    // With the error code argument a failure is returned instead of thrown. A folder that already
    // exists is not an error.
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        out << "play: cannot create the data folder " << options.dataDir << ": " << ec.message() << "\n";
        return 1;
    }
    engine::EngineSettings settings;
    settings.developmentBuild = options.dev;
    settings.android = options.android;
    settings.refreshRate = options.refreshRate;
    settings.dataPath = options.dataDir;
    settings.screenWidth = options.screenWidth;
    settings.screenHeight = options.screenHeight;

    // Attached before the engine is built and removed after the inner block has destroyed it, so
    // entries logged during construction and teardown are printed too. It holds the stream by
    // reference, so it has to be removed before this function returns.
    auto printer = engine::Debug::logMessageReceived().Add([&out](const engine::LogEntry& e) {
        out << "[" << e.frame << "] " << Word(e.type) << ": " << e.message;
        if (!e.context.empty()) out << " (" << e.context << ")";
        out << "\n";
    });
    int code = 0;
    {
        AdCounts adCounts;  // before the engine, which outlives its handlers
        engine::Engine engine(settings);
        // The SDK's time keys advance with the frames, not with the host; from
        // a whole second, so that they fall alike in every run.
        engine::UtcClock::Follow(engine.clock(),
                                 std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
        engine::Trace::SetEnabled(options.trace);
        // The simulated device's partner services.
        engine::partners::AdvertisingId::Register();
        engine::partners::PurchasePlugin::Register();
        engine::partners::Usercentrics::SetStoredConsents(
            engine::partners::Usercentrics::KnownServices(options.consentGranted));
        engine::partners::Usercentrics::SetUSPrivacyOptedOut(options.optOut);
        content::GameSetup setup;
        setup.sdkSettingsFile = options.sdkSettings;
        setup.ads = options.ads;
        setup.demo = options.demo;
        content::RegisterGame(engine, setup);
        auto& screen = engine.service<engine::Touchscreen>();
        for (const auto& touch : options.touches) screen.Schedule(touch.at, touch.input);
        // The touch script's purchases come from the store through the plugin.
        screen.scriptedPurchases().Add([](bool ok, const std::string& text) {
            if (ok)
                engine::partners::PurchasePlugin::EmitSuccess(text);
            else
                engine::partners::PurchasePlugin::EmitFailure(text);
        });
        // Applied before the bootstrap scene is loaded, so the scene's objects start with the area
        // already in place.
        if (options.safeArea) engine::Screen::SetSafeArea(*options.safeArea);
        engine.LoadScene(content::kBootstrapScene);
        // Game time per frame comes from the virtual frame rate, not from the refresh rate or the
        // host's speed: at 60 fps each step advances about 0.0167 s.
        const double dt = 1.0 / options.fps;
        const long frames = options.FrameCount();
        // Counts the ads manager's confirmed results from when it is made.
        engine::Ref<ovrel::AdsIntegration::AdsManager> counted;
        auto countAds = [&] {
            ovrel::AdsIntegration::AdsManager* ads = ovrel::AdsIntegration::AdsManager::instance.get();
            // Called every frame, but the handler is added once per manager: while the remembered
            // one is still current this returns early. If another manager takes its place, the
            // handler is added to that one and the same totals go on.
            if (!ads || counted == ads) return;
            counted = ads;
            ads->AdResultConfirmedEvent.Add([&adCounts](const ovrel::AdsIntegration::AdRequest& request,
                                                        ovrel::AdsIntegration::AdResult result) {
                // A result other than Success counts as a failure whatever the ad type. Among the
                // successes, each type but Rewarded is counted as an interstitial.
                if (result != ovrel::AdsIntegration::AdResult::Success)
                    ++adCounts.fails;
                else if (request.adType == ovrel::AdsIntegration::AdType::Rewarded)
                    ++adCounts.rewarded;
                else
                    ++adCounts.interstitials;
            });
        };
        LoadingDisplayTrace loading;
        PartnerTrace partners;
        auto& web = engine.service<engine::WebClient>();
        // A quit request ends the loop before the next step. A duration that rounds to 0 frames
        // steps nothing, yet the quit and the summary below still happen.
        for (long i = 0; i < frames && !engine.quitRequested(); ++i) {
            // Requests in flight end before the next frame (see WaitForTransfers).
            web.WaitForTransfers(kWebWaitPerFrame);
            engine.StepFrame(dt);
            // Runs after the step because the ads manager may first appear during a frame; results
            // confirmed before the handler is added are not counted.
            countAds();
            if (options.trace) {
                loading.Check();
                partners.Check();
            }
            if (afterStep) afterStep(engine);
        }
        engine.Quit();
        // Written after Quit but still inside the block: it reads the engine and its live objects,
        // which must not have been destroyed yet, and the line therefore shows the state that
        // quitting leaves behind.
        out << Summary(engine, adCounts) << "\n";
    }
    engine::Debug::logMessageReceived().Remove(printer);
    return code;
}

}  // namespace play
