// Input fields: focus by click, typing and backspace over UTF-8, what a frame draws of them,
// focus ending with its node, and the script commands that type.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "automation/Script.h"
#include "automation/ScriptRunner.h"
#include "platform/DrawList.h"
#include "platform/headless/HeadlessDevice.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Drives a headless device through a small lobby screen to check the whole life of an input field:
// a tap gives it focus, typing and backspace edit it at the cursor, and the draw list shows the
// outcome. Focus belongs to the app and at most one field has it, so typed text goes wherever the
// last tap left it. The fixture writes its screens to a temporary directory and opens them from
// there, and the last test does its typing through script commands instead.
constexpr const char* kLayout = R"({"nodes": [{"name": "Canvas", "canvas": 1, "children": [
  {"name": "Name", "rect": {"position": [0, 600], "size": [800, 140]}, "picture": "white",
   "text": {"size": 60, "color": [0.1, 0.1, 0.1, 1]},
   "inputField": {"maxLength": 4, "placeholder": "Room name"}},
  {"name": "Code", "rect": {"position": [0, 200], "size": [800, 140]}, "inputField": {}},
  {"name": "Locked", "rect": {"position": [0, -200], "size": [800, 140]}, "inputField": {}},
  {"name": "Panel", "rect": {"position": [0, -800], "size": [800, 300]}, "children": [
    {"name": "Inner", "rect": {"size": [600, 140]}, "inputField": {}}
  ]}
]}]})";

class InputFieldTest : public ::testing::Test {
 protected:
  // The files have to exist before Open reads them. Elsewhere is an empty screen, there only to be
  // switched to.
  void SetUp() override {
    directory_ = fs::temp_directory_path() / ("morris-fields-" + std::to_string(getpid()));
    fs::create_directories(directory_);
    std::ofstream(directory_ / "Lobby.json") << kLayout;
    std::ofstream(directory_ / "Elsewhere.json") << "{}";
    device_ = std::make_unique<headless::HeadlessDevice>(directory_.string(), registry_, 1);
    device_->Open("Lobby");
    // Past the screen's fade-in.
    device_->Wait(0.2);
    Field("Canvas/Locked").interactable = false;
  }
  void TearDown() override { fs::remove_all(directory_); }

  App& app() { return device_->app(); }
  // The path must name a node that has an input field, as both pointers are dereferenced
  // unchecked. Fetch the field again after opening a screen, since its nodes are built anew.
  InputField& Field(const std::string& path) { return *app().Find(path)->inputField; }
  void Tap(const std::string& path) { device_->Tap(device_->ScreenPointOf(*app().Find(path))); }
  void TapNothing() { device_->Tap({10, 10}); }
  // A field focused and emptied, taking `maxLength` characters.
  InputField& Fresh(int maxLength) {
    Tap("Canvas/Code");
    InputField& field = Field("Canvas/Code");
    field.text.clear();
    // The cursor is a byte offset into the text, so it has to go back to 0 together with it.
    field.cursor = 0;
    field.maxLength = maxLength;
    return field;
  }
  // Keeps the draw order, in which the field called Name comes first; the drawing test relies on
  // that.
  std::vector<DrawCommand> Fields() {
    std::vector<DrawCommand> fields;
    for (const DrawCommand& c : BuildDrawList(app())) {
      if (c.kind == DrawCommand::Kind::kField) fields.push_back(c);
    }
    return fields;
  }

  fs::path directory_;
  BehaviourRegistry registry_;
  std::unique_ptr<headless::HeadlessDevice> device_;
};

TEST_F(InputFieldTest, LayoutEntry_GivesLengthAndPlaceholder) {
  EXPECT_EQ(Field("Canvas/Name").maxLength, 4);
  EXPECT_EQ(Field("Canvas/Name").placeholder, "Room name");
  // Code has an empty entry in the layout, so these are the defaults.
  EXPECT_EQ(Field("Canvas/Code").maxLength, 16);
  EXPECT_EQ(Field("Canvas/Code").placeholder, "");
}

TEST_F(InputFieldTest, ClickFocusesAField_ReleaseElsewhereEndsTheFocus) {
  struct Step {
    const char* tap;      // a node path, or null for a spot with nothing
    const char* focused;  // the field focused afterwards, or null
  };
  // The steps run on one screen without a reset, so each starts from the focus the one before
  // left: the second moves it from one field to another, the fifth taps the field that already has
  // it, and the sixth shows that a locked field takes none yet still ends the old focus.
  const Step steps[] = {
      {"Canvas/Name", "Canvas/Name"},
      {"Canvas/Code", "Canvas/Code"},
      {nullptr, nullptr},
      {"Canvas/Panel/Inner", "Canvas/Panel/Inner"},
      {"Canvas/Panel/Inner", "Canvas/Panel/Inner"},
      {"Canvas/Locked", nullptr},
      {"Canvas/Name", "Canvas/Name"},
      {nullptr, nullptr},
  };
  for (const Step& step : steps) {
    std::string what = step.tap ? step.tap : "nothing";
    if (step.tap) {
      Tap(step.tap);
    } else {
      TapNothing();
    }
    InputField* expected = step.focused ? &Field(step.focused) : nullptr;
    EXPECT_EQ(app().FocusedField(), expected) << what;
    EXPECT_EQ(app().WantsTextInput(), expected != nullptr) << what;
    // A focused field has a blinking cursor, which needs frames to keep coming.
    EXPECT_EQ(app().Animating(), expected != nullptr) << what;
    for (const char* path : {"Canvas/Name", "Canvas/Code", "Canvas/Panel/Inner"}) {
      EXPECT_EQ(Field(path).focused, &Field(path) == expected) << what << " " << path;
    }
  }
}

TEST_F(InputFieldTest, PressDraggedOffTheField_DoesNotFocus) {
  device_->Drag(device_->ScreenPointOf(*app().Find("Canvas/Name")), {10, 10});
  EXPECT_EQ(app().FocusedField(), nullptr);
  // The same spot is tapped with the node switched off, so this time the press itself must miss
  // it.
  app().Find("Canvas/Name")->activeSelf = false;
  Tap("Canvas/Name");
  EXPECT_EQ(app().FocusedField(), nullptr);
}

TEST_F(InputFieldTest, Typing_KeepsWellFormedCharactersUpToTheLength) {
  struct Case {
    int maxLength;
    std::vector<std::string> typed;
    std::string text;
  };
  // The limit counts characters, not bytes: three of them take 7 bytes in the second case. Text
  // that does not fit is cut, not refused, so one of the two typed at the end of the third case
  // still goes in. Malformed bytes and control characters are dropped while their neighbours stay.
  // Some literals are split because a hex escape swallows every hex digit after it, and the
  // letters a to f are such digits.
  const Case cases[] = {
      {16, {"Room 7"}, "Room 7"},
      {3, {"é😀ab"}, "é😀a"},
      {3, {"ab", "éé"}, "abé"},
      {0, {"a"}, ""},
      {16,
       {"a\xFF"
        "b\xC3",
        "\xC0\xAF"
        "c\xED\xA0\x80"
        "d\xF4\x90\x80\x80"
        "e"},
       "abcde"},
      {16, {"x\xF0\x9F\x98"}, "x"},
      {16,
       {"a\nb\r\tc\x7F"
        "d\xC2\x85"
        "e\xC2\xA0"},
       "abcde\xC2\xA0"},
  };
  for (const Case& c : cases) {
    InputField& field = Fresh(c.maxLength);
    for (const std::string& t : c.typed) device_->Type(t);
    EXPECT_EQ(field.text, c.text) << c.typed[0];
    EXPECT_EQ(field.cursor, c.text.size()) << c.typed[0];
  }
}

TEST_F(InputFieldTest, TypingAndBackspace_WorkAtTheCursor) {
  InputField& field = Fresh(16);
  device_->Type("aé😀");
  // Byte 1 lies just after the "a", so the "b" goes in there and moves the cursor to 2.
  field.cursor = 1;
  device_->Type("b");
  EXPECT_EQ(field.text, "abé😀");
  EXPECT_EQ(field.cursor, 2u);
  // The "é" takes bytes 2 and 3, so a cursor at 4 stands right behind it; removing it takes two
  // bytes and brings the cursor back to 2.
  field.cursor = 4;
  device_->Backspace();
  EXPECT_EQ(field.text, "ab😀");
  EXPECT_EQ(field.cursor, 2u);
}

TEST_F(InputFieldTest, Backspace_RemovesWholeCharactersAndStopsWhenEmpty) {
  InputField& field = Fresh(16);
  device_->Type("a😀é");
  // The 7 bytes shrink by 2, then 4, then 1, which leaves 5, 1 and 0; the last press finds nothing
  // to remove.
  for (std::string left : {"a😀", "a", "", ""}) {
    device_->Backspace();
    EXPECT_EQ(field.text, left);
    EXPECT_EQ(field.cursor, left.size());
  }
}

TEST_F(InputFieldTest, TypingWithoutFocusOrIntoALockedField_ChangesNoField) {
  Tap("Canvas/Code");
  device_->Type("ab");
  Tap("Canvas/Name");
  TapNothing();
  device_->Type("x");
  device_->Backspace();
  EXPECT_EQ(Field("Canvas/Name").text, "");
  EXPECT_EQ(Field("Canvas/Code").text, "ab");
  Tap("Canvas/Code");
  // Here the field is locked while it has the focus, so the edits must be refused even without
  // another tap.
  Field("Canvas/Code").interactable = false;
  device_->Type("x");
  device_->Backspace();
  EXPECT_EQ(Field("Canvas/Code").text, "ab");
}

TEST_F(InputFieldTest, FocusedFieldGoingAway_LeavesNoFocus) {
  const std::function<void()> goAway[] = {
      [&] { device_->Open("Lobby"); },
      [&] { device_->Open("Elsewhere"); },
      [&] { app().Destroy(*app().Find("Canvas/Panel")); },
  };
  for (const auto& go : goAway) {
    // The way tried before may have removed the panel or the whole screen, so each starts from a
    // new lobby.
    device_->Open("Lobby");
    Tap("Canvas/Panel/Inner");
    ASSERT_NE(app().FocusedField(), nullptr);
    go();
    EXPECT_EQ(app().FocusedField(), nullptr);
    EXPECT_FALSE(app().WantsTextInput());
    device_->Type("x");
    device_->Backspace();
    // On the empty screen there are no fields, and the loop has nothing to check.
    for (const DrawCommand& field : Fields()) EXPECT_EQ(field.cursor, std::nullopt);
  }
}

TEST_F(InputFieldTest, DrawList_ShowsPlaceholderDimmedAndABlinkingCursor) {
  // Builds the draw list anew at each call, so every check sees the current state.
  auto name = [&] { return Fields().front(); };
  EXPECT_EQ(name().text, "Room name");
  EXPECT_LT(name().color.a, 0.5f);
  EXPECT_EQ(name().align, TextAlign::kLeft);
  EXPECT_EQ(name().cursor, std::nullopt);
  Rect box = app().view().UiScreenRect(*app().Find("Canvas/Name"));
  // The text area is inset from the box on both sides.
  EXPECT_GT(name().area.x, box.x);
  EXPECT_LT(name().area.x + name().area.w, box.x + box.w);

  Tap("Canvas/Name");
  EXPECT_EQ(name().cursor, 0u);
  device_->Type("Mill");
  EXPECT_EQ(name().text, "Mill");
  EXPECT_FLOAT_EQ(name().color.a, 1);
  EXPECT_EQ(name().cursor, 4u);
  // The cursor is shown for half a second and then hidden for as long. Each edit restarts that
  // cycle, so after the backspace it is hidden at 0.5 s and back at 1 s.
  device_->Wait(0.5);
  EXPECT_EQ(name().cursor, std::nullopt);
  device_->Backspace();  // an edit shows the cursor again at once
  EXPECT_EQ(name().cursor, 3u);
  device_->Wait(0.5);
  EXPECT_EQ(name().cursor, std::nullopt);
  device_->Wait(0.5);
  EXPECT_EQ(name().cursor, 3u);
}

TEST_F(InputFieldTest, Script_TypesIntoTheClickedField) {
  auto run = [&](const std::string& text) {
    std::istringstream in(text);
    automation::ScriptRunner runner(automation::ParseScript(in));
    while (runner.BeforeFrame(app())) device_->Frame();
  };
  // Everything after the single space behind "type" is typed, including "#" and further spaces.
  // Two backspaces turn "Room 7 # mine" into "Room 7 # mi", and the second space of the last
  // command goes in before the "é".
  run("click Canvas/Code\ntype Room 7 # mine\nkey backspace\nkey backspace\ntype  é\n");
  EXPECT_EQ(Field("Canvas/Code").text, "Room 7 # mi é");
  device_->Open("Lobby");
  try {
    run("wait 0\ntype x\n");
    ADD_FAILURE() << "typing with no field focused went through";
  } catch (const automation::ScriptError& e) {
    EXPECT_EQ(std::string(e.what()), "line 2: no input field is focused");
  }
}

}  // namespace
}  // namespace platform
