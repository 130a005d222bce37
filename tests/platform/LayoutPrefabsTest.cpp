// A node several screens share is defined once, as a prefab beside the screens, and each
// screen names it; the naming entry's own keys replace the prefab's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Layouts.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Checks how a screen's layout takes in a node defined in a file of its own. The fixture writes
// one prefab to a temporary directory, and each test writes a screen that names it, or names it
// wrongly, and then loads that screen through Layouts. The resulting entries are built into nodes,
// whose fields show which keys won.
class LayoutPrefabs : public ::testing::Test {
 protected:
  LayoutPrefabs() {
    fs::create_directories(directory_ / "Prefabs");
    std::ofstream(directory_ / "Prefabs" / "Lamp.json")
        << R"({"name": "Lamp", "position": [1, 2, 3], "audio": "hum"})";
  }
  ~LayoutPrefabs() override { fs::remove_all(directory_); }
  const ScreenLayout& Open(const std::string& layout) {
    std::ofstream(directory_ / "Screen.json") << layout;
    return layouts_.Get("Screen");
  }

  fs::path directory_ = fs::temp_directory_path() / ("morris-prefabs-" + std::to_string(getpid()));
  BehaviourRegistry registry_;
  // Built from the two members above, so it has to be declared after them.
  Layouts layouts_{directory_.string(), registry_};
};

TEST_F(LayoutPrefabs, EntryIsThePrefabWithItsOwnKeysOverIt) {
  const ScreenLayout& layout = Open(R"({
    "nodes": [{"prefab": "Lamp"},
              {"name": "Room", "children": [{"prefab": "Lamp", "audio": "buzz"}]}],
    "templates": {"Spare": {"prefab": "Lamp", "active": false}}})");
  // The first entry adds no keys and takes everything from the prefab. The one inside Room
  // replaces only the audio and is still found as "Lamp"; the template adds a key the prefab lacks
  // and keeps its "hum".
  auto lamp = layouts_.Build(layout.nodes[0], "Screen");
  EXPECT_EQ(lamp->name, "Lamp");
  EXPECT_EQ(lamp->localPosition.y, 2);
  EXPECT_EQ(lamp->audioClip, "hum");
  auto room = layouts_.Build(layout.nodes[1], "Screen");
  ASSERT_NE(room->Child("Lamp"), nullptr);
  EXPECT_EQ(room->Child("Lamp")->audioClip, "buzz");
  auto spare = layouts_.Build(layout.templates.at("Spare"), "Screen");
  EXPECT_FALSE(spare->activeSelf);
  EXPECT_EQ(spare->audioClip, "hum");
}

TEST_F(LayoutPrefabs, MissingOrMisnamedPrefab_IsALayoutErrorNamingIt) {
  const struct {
    const char* layout;
    const char* report;
  } cases[] = {
      {R"({"nodes": [{"prefab": "Candle"}]})", "no prefab \"Candle\" for "},
      {R"({"nodes": [{"prefab": 7}]})", "a prefab is named by a string"},
  };
  for (const auto& c : cases) {
    // A new loader for each case, so that nothing loaded from the previous Screen.json can answer
    // for this one.
    Layouts fresh(directory_.string(), registry_);
    std::ofstream(directory_ / "Screen.json") << c.layout;
    try {
      fresh.Get("Screen");
      ADD_FAILURE() << "no error for " << c.layout;
    } catch (const LayoutError& e) {
      EXPECT_NE(std::string(e.what()).find(c.report), std::string::npos) << e.what();
      // The report must also name the file that holds the faulty entry, not just the prefab.
      EXPECT_NE(std::string(e.what()).find("Screen.json"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace platform
