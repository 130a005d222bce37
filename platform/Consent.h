#pragma once
// The consent service: it finds out whether the player must be asked about advertising, shows
// its own form when so, keeps the answer itself, and says whether advertisements may be
// requested. Its answers are queued for the frame step like every other event.
#include <optional>
#include <string>

namespace platform {

struct ConsentEvent {
  enum class Kind { kInfoUpdated, kFormDismissed };
  Kind kind = Kind::kInfoUpdated;
  std::string error;  // empty when there is none
};

class ConsentService {
 public:
  virtual ~ConsentService() = default;
  // Answers kInfoUpdated, with an error when the information could not be had.
  virtual void RequestInfoUpdate(bool tagForUnderAgeOfConsent) = 0;
  // Shows the form if the player has to answer it; answers kFormDismissed either way.
  virtual void LoadAndShowFormIfRequired() = 0;
  virtual bool CanRequestAds() const = 0;
  virtual std::optional<ConsentEvent> Receive() = 0;
};

}  // namespace platform
