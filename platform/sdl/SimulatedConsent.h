#pragma once
// Consent in the window, where there is no consent platform: the information update answers
// after a short delay, and a player who has never answered is shown a form over the game with
// its two choices. The answer is the service's own, kept in its own small file, never in the
// game's preferences, so the form is shown once across runs.
#include <deque>
#include <optional>
#include <string>

#include "platform/Consent.h"
#include "platform/sdl/ScreenOverlay.h"

namespace platform::sdl {

class SimulatedConsent : public ConsentService, public ScreenOverlay {
 public:
  // `storeFile` keeps the answer, as {"answered": true, "personalised": BOOL}.
  SimulatedConsent(std::string storeFile, double infoSeconds = 0.3);

  void RequestInfoUpdate(bool tagForUnderAgeOfConsent) override;
  void LoadAndShowFormIfRequired() override;
  // Either answer allows requests: without consent the ads are non-personalised, but still ads.
  bool CanRequestAds() const override { return personalised_.has_value(); }
  std::optional<ConsentEvent> Receive() override;

  void Advance(double seconds) override;
  void AppendDrawCommands(Vec2 screen, std::vector<DrawCommand>& commands) const override;
  bool TakePointer(Pointer kind, Vec2 pixel, Vec2 screen) override;
  // The form waits for a choice: the back key does not dismiss it.
  bool TakeBack() override { return formShown_; }
  bool Covering() const override { return formShown_; }
  std::vector<OverlayChoice> Choices(Vec2 screen) const override;
  std::string Description() const override;
  std::optional<double> NextDue() const override;

  bool FormShown() const { return formShown_; }
  // The player's choice on the shown form, as its buttons make it.
  void Answer(bool consent);
  std::optional<bool> personalised() const { return personalised_; }
  // Why the answer could not be kept for the next run (also said on stderr); empty when it was.
  const std::string& problem() const { return problem_; }

  // The next information updates answer with this error; empty for none.
  std::string infoError;

  // Where the form's choices are on a screen.
  static Rect ConsentButtonArea(Vec2 screen);
  static Rect DeclineButtonArea(Vec2 screen);

 private:
  struct Pending {
    double due;
    ConsentEvent event;
  };

  // Keeps the answer in its file in one step: the old file or the new one, never a part.
  void Save();

  std::string storeFile_;
  double infoSeconds_;
  double now_ = 0;
  std::optional<bool> personalised_;
  bool formShown_ = false;
  int pressed_ = 0;  // the choice a press started on: 1 consent, -1 decline
  std::deque<Pending> pending_;
  std::string problem_;
};

}  // namespace platform::sdl
