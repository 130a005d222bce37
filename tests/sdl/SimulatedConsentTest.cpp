// The window's simulated consent: the information update answers after its delay, the form
// shows until the player picks a choice, and the answer outlives the service in its own file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "FillingDisk.h"
#include "platform/sdl/SimulatedConsent.h"

namespace platform::sdl {
namespace {

using Kind = ConsentEvent::Kind;
using Pointer = ScreenOverlay::Pointer;
// A SimulatedConsent is built on a file in a folder of the test's own, then driven through its
// clock, its pointer input and its event queue. The form appears only if the file holds no answer;
// a click on either button stores one and queues kFormDismissed. Building a second service on the
// same file shows what was really saved.
const Vec2 kScreen{1080, 2400};

class SimulatedConsentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ =
        std::filesystem::temp_directory_path() /
        ("consent-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before its TearDown may have left; an old answer would keep the
    // form from showing.
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }
  std::string Store() const { return (directory_ / "consent.json").string(); }

  // A choice needs the press and the release, both at the button's middle, and the form must take
  // both.
  static void Click(SimulatedConsent& consent, Rect button) {
    Vec2 middle{button.x + button.w / 2, button.y + button.h / 2};
    EXPECT_TRUE(consent.TakePointer(Pointer::kDown, middle, kScreen));
    EXPECT_TRUE(consent.TakePointer(Pointer::kUp, middle, kScreen));
  }

  std::filesystem::path directory_;
};

TEST_F(SimulatedConsentTest, InfoUpdateAnswersAfterItsDelayWithTheErrorSet) {
  SimulatedConsent consent(Store(), 0.3);
  consent.infoError = "offline";
  consent.RequestInfoUpdate(false);
  consent.Advance(0.2);
  EXPECT_FALSE(consent.Receive());
  // 0.2 + 0.1 reaches the delay of 0.3 given to the constructor.
  consent.Advance(0.1);
  auto event = consent.Receive();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->kind, Kind::kInfoUpdated);
  EXPECT_EQ(event->error, "offline");
}

TEST_F(SimulatedConsentTest, EitherAnswerIsKeptInItsFileAndTheFormIsNotShownAgain) {
  for (bool consents : {true, false}) {
    // Without this the second round would find the first round's answer and show no form.
    std::filesystem::remove(Store());
    {
      SimulatedConsent consent(Store());
      EXPECT_FALSE(consent.CanRequestAds());
      consent.LoadAndShowFormIfRequired();
      ASSERT_TRUE(consent.FormShown());
      EXPECT_FALSE(consent.Receive());  // waits for the player

      // Touches off the choices and the back key are swallowed, and answer nothing.
      EXPECT_TRUE(consent.TakePointer(Pointer::kDown, {10, 10}, kScreen));
      EXPECT_TRUE(consent.TakePointer(Pointer::kUp, {10, 10}, kScreen));
      EXPECT_TRUE(consent.TakeBack());
      EXPECT_TRUE(consent.FormShown());

      Click(consent, consents ? SimulatedConsent::ConsentButtonArea(kScreen)
                              : SimulatedConsent::DeclineButtonArea(kScreen));
      EXPECT_FALSE(consent.FormShown());
      auto event = consent.Receive();
      ASSERT_TRUE(event);
      EXPECT_EQ(event->kind, Kind::kFormDismissed);
      // Declining allows requests too; the two answers differ only in personalised(), checked
      // below.
      EXPECT_TRUE(consent.CanRequestAds());
      EXPECT_FALSE(consent.TakePointer(Pointer::kDown, {10, 10}, kScreen));
    }
    // The first service is gone by now, so this one can know the answer only from the file.
    SimulatedConsent again(Store());
    EXPECT_TRUE(again.CanRequestAds());
    EXPECT_EQ(again.personalised(), consents);
    again.LoadAndShowFormIfRequired();
    EXPECT_FALSE(again.FormShown());
    auto event = again.Receive();
    ASSERT_TRUE(event);
    // With no form to show, the dismissal is still reported, so a caller can wait for the same
    // event in both cases.
    EXPECT_EQ(event->kind, Kind::kFormDismissed);
  }
}

// A disk too full for the answer: the run goes on with it, says so, and leaves no file, so the
// next run asks again rather than reading half an answer.
TEST_F(SimulatedConsentTest, AnswerThatCannotBeKept_SaidAndNoPartFileLeft) {
  // The child's stderr would be a file too, under the same limit, so only the problem is read.
  std::string problem = OnAFillingDisk(
      [&] {
        SimulatedConsent consent(Store());
        consent.LoadAndShowFormIfRequired();
        consent.Answer(true);
        return (consent.CanRequestAds() ? "" : "lost for this run ") + consent.problem();
      },
      10);
  EXPECT_EQ(problem, "consent: the answer could not be kept in " + Store() + " (" +
                         std::strerror(EFBIG) +
                         "); it holds for this run, and the form is shown again on the next");
  EXPECT_TRUE(std::filesystem::is_empty(directory_));
  SimulatedConsent next(Store());
  next.LoadAndShowFormIfRequired();
  EXPECT_TRUE(next.FormShown());
}

TEST_F(SimulatedConsentTest, ADamagedStoreAsksAgain) {
  // A file that cannot be parsed counts as no answer, neither as consent nor as refusal.
  std::ofstream(Store()) << "{not json";
  SimulatedConsent consent(Store());
  EXPECT_FALSE(consent.CanRequestAds());
  consent.LoadAndShowFormIfRequired();
  EXPECT_TRUE(consent.FormShown());
}

}  // namespace
}  // namespace platform::sdl
