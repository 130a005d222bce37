#include "Game.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>

#include "AdsSettings.h"
#include "GameBehaviours.h"
#include "PageAccess.h"
#include "PageAutomation.h"
#include "automation/ScriptRunner.h"
#include "platform/net/DeviceTransport.h"
#include "platform/net/OnlineSettings.h"
#include "platform/sdl/AppIdentity.h"
#include "platform/sdl/Screenshot.h"

namespace game {

namespace {

// What a window's script waits for may run in another process (a second window, the room
// server), on a machine of any speed: its patience runs on the slower of the game's clock (which
// a window may run through faster than real time) and real time (which slow frames outrun).
class SlowerClock {
 public:
  explicit SlowerClock(const platform::App& app) : app_(&app) {}
  double operator()() {
    double game = app_->time();
    double real =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (started_) elapsed_ += std::min(game - game_, real - real_);
    started_ = true;
    game_ = game;
    real_ = real;
    return elapsed_;
  }

 private:
  const platform::App* app_;
  bool started_ = false;
  double game_ = 0, real_ = 0, elapsed_ = 0;
};

constexpr const char* kFirstScreen = "PrivacyPolicyScene";
constexpr const char* kTitle = "Nine Men's Morris";

std::string AssetPath(const std::string& folder) {
  return std::string(MORRIS_ASSET_DIR) + "/" + folder;
}

// The fonts sit next to the game, where the build copies them.
std::string FontDirectory() {
  // SDL's base path already ends in a separator, so "fonts" is appended directly. If SDL returns
  // null, the folder is relative to the working directory.
  char* base = SDL_GetBasePath();
  std::string directory = base ? std::string(base) + "fonts" : "fonts";
  SDL_free(base);
  return directory;
}

// A file in the game's data folder: the one the command line names, else the user's. The
// preference store, made first, makes the folder, or plays on in memory when it cannot.
std::string DataFile(const std::string& dataDirectory, const std::string& name) {
  std::string directory = dataDirectory;
  if (directory.empty()) {
    char* user = SDL_GetPrefPath(platform::sdl::kOrganisation, platform::sdl::kApplication);
    directory = user ? user : ".";
    SDL_free(user);
  }
  return (std::filesystem::path(directory) / name).string();
}

std::uint64_t FreshSeed() {
  std::random_device entropy;
  // The first draw is widened before the shift, since moving a 32-bit value up by 32 places would
  // be undefined.
  return std::uint64_t(entropy()) << 32 | entropy();
}

// The settings file's, with what the command line gives instead.
platform::net::OnlineSettings OnlineSettingsOf(const GameOptions& options) {
  auto settings = platform::net::OnlineSettingsFrom(AssetPath("Settings/online.json"));
  if (!options.server.empty()) settings.server = options.server;
  settings.deadLinkSeconds = options.deadLinkSeconds.value_or(settings.deadLinkSeconds);
  return settings;
}

platform::BehaviourRegistry GameRegistry() {
  platform::BehaviourRegistry registry;
  morris::RegisterGameBehaviours(registry);
  return registry;
}

}  // namespace

Game::Game(const GameOptions& options)
    : prefs_(DataFile(options.dataDirectory, "prefs.db")),
      audio_(AssetPath("Audio")),
      random_(options.seed.value_or(FreshSeed())),
      online_(OnlineSettingsOf(options)),
      room_(platform::net::MakeDeviceTransport(online_.deadLinkSeconds), online_.server),
      remoteCalls_(platform::RemoteCallTable::Load(AssetPath("Settings/remote-calls.json"))),
      ads_(AdSettingsFrom(AssetPath("Settings/ads.json"), options.adsFail)),
      consent_(DataFile(options.dataDirectory, "consent.json")),
      registry_(GameRegistry()),
      layouts_(AssetPath("Scenes"), registry_),
      app_(
          platform::Services{audio_, prefs_, random_, system_, room_, remoteCalls_, ads_, consent_},
          layouts_),
      window_(kTitle, options.width, options.height),
      renderer_(window_.renderer(), AssetPath("Art"), FontDirectory()),
      loop_(window_, renderer_, system_, audio_, app_, {&ads_, &consent_}),
      frameTimesFile_(options.frameTimesFile) {
  window_.SetMinimumSize(kSmallestWindowSide, kSmallestWindowSide);
  app_.LoadScreen(kFirstScreen);
}

void Game::Play() {
  OfferToPage(app_);
  OfferToScreenReader(app_, loop_.overlayFocus());
  loop_.Run();
}

bool Game::ActOnService(const automation::Command& command) {
  if (command.verb == "key") {
    using Kind = platform::sdl::InputAction::Kind;
    std::optional<platform::FocusDirection> arrow = automation::ArrowOf(command);
    platform::sdl::InputAction key{arrow ? Kind::kFocus : Kind::kActivate, {}};
    key.direction = arrow.value_or(key.direction);
    return loop_.overlayFocus().TakeKey(key, {float(app_.view().width), float(app_.view().height)});
  }
  if (command.verb == "ad") {
    if (!ads_.Covering()) return false;
    ads_.CloseInterstitial();
    return true;
  }
  if (!consent_.FormShown()) return false;
  consent_.Answer(command.words[0] == "accept");
  return true;
}

void Game::SaveScreenshot(const automation::Command& command) {
  try {
    platform::sdl::SaveScreenshot(window_.renderer(), command.words[0]);
  } catch (const std::runtime_error& e) {
    // Rethrown with the command's line attached, so main reports a script fault and exits with 2
    // rather than 1.
    throw automation::ScriptError(automation::AtLine(command, e.what()));
  }
}

void Game::PlayScript(std::vector<automation::Command> commands) {
  // A screenshot line is saved once the frame after it has been drawn.
  std::optional<automation::Command> pendingShot;
  automation::ScriptRunner runner(
      std::move(commands),
      [&pendingShot](const automation::Command& command) { pendingShot = command; },
      [this](const automation::Command& command) { return ActOnService(command); },
      SlowerClock(app_));
  loop_.RunScripted(
      [&](platform::App& app) {
        bool more = runner.BeforeFrame(app);
        frameTimes_.FrameStarts();
        return more;
      },
      [&] {
        frameTimes_.FrameDrawn();
        if (!pendingShot) return;
        automation::Command shot = *std::move(pendingShot);
        pendingShot.reset();
        SaveScreenshot(shot);
      },
      [&pendingShot] { return pendingShot.has_value(); });
  if (!frameTimesFile_.empty()) frameTimes_.Write(frameTimesFile_);
}

}  // namespace game
