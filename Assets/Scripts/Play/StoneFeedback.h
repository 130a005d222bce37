#pragma once
// How a stone answers a touch, on its picture only (its position, scale and hit area stay the
// rules'): lifted a little larger over a shadow while held, a short drop as it is placed, a shake
// when it may not be taken, a ring while it may be, a shrink as it goes, and at the end of the
// game what ended it.
#include <string>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace morris {

class StoneFeedback : public platform::Behaviour {
 public:
  void Start() override;
  void Update(float deltaSeconds) override;
  bool Animates() const override;

  void SetLifted(bool lifted);
  void SetTakeable(bool takeable);
  // Shows, to the end of the game, the mark of what ended it: the closing mill, a blocked stone.
  void MarkEnd(const std::string& picture);
  void Drop();
  void Shake();
  // Shrinks the picture away, then destroys the node.
  void Vanish();

  bool lifted() const { return lifted_; }
  bool takeable() const { return takeable_; }

 private:
  void ShowPicture();
  void ShowChild(const char* name, bool shown);

  platform::Vec2 restSize_;
  bool lifted_ = false;
  bool takeable_ = false;
  // Seconds since each motion began; negative while it is not running.
  float drop_ = -1;
  float shake_ = -1;
  float vanish_ = -1;
};

}  // namespace morris
