// Every screen's layout agrees with its code. Each screen is opened the way the game reaches
// it, after the loading screen whose surviving objects the later screens find, in every mode;
// its behaviours resolve every node they look up when they start, every button must reach a
// registered method, and each of its templates is made once so that the handlers of points,
// stones and effects resolve theirs. A renamed node or a mistyped method in a real layout is
// reported naming the screen and the path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GuiFixture.h"

namespace morris::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = MORRIS_ASSET_DIR;

std::vector<std::string> ScreenNames() {
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(kAssets / "Scenes")) {
    if (file.path().extension() == ".json") names.push_back(file.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Opens `screen` in `mode` after the loading screen and makes each of its templates once.
void OpenLikeTheGame(const fs::path& scenes, const std::string& screen, int mode) {
  platform::BehaviourRegistry registry = GameRegistry();
  platform::headless::HeadlessDevice device(scenes.string(), registry, 1);
  InformationManager::Of(device.app()).clickedSection = mode;
  device.Open("InitLoadScene");
  device.Open(screen);
  ASSERT_EQ(device.app().screenName(), screen);
  platform::Layouts layouts(scenes.string(), registry);
  for (const auto& [name, entry] : layouts.Get(screen).templates) {
    device.app().Instantiate(name, {});
  }
  device.Frame();
}

std::string LayoutFault(const fs::path& scenes, const std::string& screen, int mode) {
  try {
    OpenLikeTheGame(scenes, screen, mode);
  } catch (const platform::LayoutError& e) {
    return e.what();
  }
  return "";
}

TEST(ScreenLayouts, EveryScreenOpensWithEveryLookupAndButtonFound) {
  std::vector<std::string> screens = ScreenNames();
  ASSERT_GE(screens.size(), 7u);
  for (int mode : {kOffline1vsAI, kOffline1vs1, kOnlineAnyone, kOnlineFriend}) {
    for (const std::string& screen : screens) {
      EXPECT_EQ(LayoutFault(kAssets / "Scenes", screen, mode), "") << screen << " in mode " << mode;
    }
  }
}

struct FaultCase {
  const char* screen;
  const char* from;  // replaced at its first place in the screen's layout
  const char* to;
  const char* report;
};

// A copy of the game's layouts and settings in which one text of one screen is changed.
class ChangedLayout {
 public:
  explicit ChangedLayout(const FaultCase& c)
      : root_(fs::temp_directory_path() / ("morris-layouts-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(kAssets / "Scenes", root_ / "Scenes", fs::copy_options::recursive);
    fs::copy(kAssets / "Settings", root_ / "Settings");
    fs::path file = root_ / "Scenes" / (std::string(c.screen) + ".json");
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string layout = text.str();
    std::size_t at = layout.find(c.from);
    if (at == std::string::npos) throw std::runtime_error(std::string("no ") + c.from);
    layout.replace(at, std::string(c.from).size(), c.to);
    std::ofstream(file) << layout;
  }
  ~ChangedLayout() { fs::remove_all(root_); }
  fs::path scenes() const { return root_ / "Scenes"; }

 private:
  fs::path root_;
};

TEST(ScreenLayouts, RenamedNodeOrMistypedMethod_IsReportedWithTheScreenAndThePath) {
  const FaultCase cases[] = {
      {"PlayScene", "\"ResultText\"", "\"Result\"",
       "PlayScene: no node \"Canvas3/ResultPanel/ResultText\""},
      {"PlayScene", "\"AgainButton\"", "\"Again\"", "PlayScene: no node \"AgainButton\""},
      {"PlayScene", "\"ClickAgainButton\"", "\"ClickAgain\"",
       "PlayScene: the button \"Canvas3/ResultPanel/AgainButton\" calls \"ClickAgain\""},
      {"PlayScene", "\"BoardHandler\"}]", "\"RateButtonHandler\"}]",
       "PlayScene: the node \"Point\" lacks the behaviour"},
      {"AppNameScene", "\"ClickRecordButton\"", "\"ClickRecords\"",
       "AppNameScene: the button \"Canvas2/RecordButton\" calls \"ClickRecords\""},
      {"AppNameScene", "\"target\": \"SceneManager\"", "\"target\": \"Manager\"",
       "targets \"Manager\", which is no node"},
      {"RecordScene", "\"NoRecordText\"", "\"NoRecord\"", "RecordScene: no node \"NoRecordText\""},
      {"RecordScene", "\"blockTemplate\": \"Stone\"", "\"blockTemplate\": \"Stones\"",
       "RecordScene: no template \"Stones\""},
      {"OnlineGateScene", "\"LoadingImage\"", "\"Spinner\"",
       "OnlineGateScene: no node \"LoadingImage\""},
      {"AppNameScene", "\"buttonImage\": \"Icon\"", "\"buttonImage\": \"Image\"",
       "AppNameScene: no node \"Canvas2/AudioButton/Image\""},
      {"RecordScene", "{\"name\": \"Text\"", "{\"name\": \"Label\"",
       "RecordScene: no node \"Canvas2/RecordPanel/RecordButton1/Text\""},
  };
  for (const FaultCase& c : cases) {
    ChangedLayout changed(c);
    std::string fault = LayoutFault(changed.scenes(), c.screen, kOffline1vs1);
    EXPECT_NE(fault.find(c.report), std::string::npos)
        << c.screen << ": " << c.from << " -> " << c.to << " gave \"" << fault << "\"";
  }
}

}  // namespace
}  // namespace morris::testing
