/*
 * Draws the game's pictures and the web app's icons and saves each as a PNG in a given folder.
 * Both functions walk a fixed table, build a canvas for an entry, save it under the entry's name
 * and move on. A failed save is reported on the error stream and turns the result false, but the
 * remaining files are still attempted.
 */
#include "Art.h"

#include <functional>
#include <iostream>
#include <string>

namespace assetgen {

bool writeAllArt(const std::filesystem::path& dir) {
  using namespace art;
  struct Entry {
    const char* name;
    // Holds a plain drawing function or a lambda that supplies arguments, so both kinds fit in one
    // table.
    std::function<Canvas()> make;
  };
  // The name becomes the file name: "stone_red" is saved as stone_red.png, so two entries with one
  // name would overwrite each other.
  const Entry entries[] = {
      {"board", board},
      {"point", point},
      {"stone_blue", [] { return stone(palette::kBlue, false); }},
      {"stone_red", [] { return stone(palette::kRed, true); }},
      {"spot", spot},
      {"spot_from", spotFrom},
      {"point_target", pointTarget},
      {"stone_takeable", stoneTakeable},
      {"stone_shadow", stoneShadow},
      {"stone_mill", stoneMill},
      {"stone_blocked", stoneBlocked},
      {"turn_sign", turnSign},
      {"countdown_mask", countdownMask},
      {"background", background},
      {"panel", panel},
      // Deep enough for white labels to stand out, gloss and all.
      {"button", [] { return button(hex(0xc85f08), hex(0xa04406), hex(0x6a2c04)); }},
      {"button_secondary", [] { return button(hex(0x5f7698), hex(0x43587a), hex(0x2a3850)); }},
      {"badge", badge},
      {"toast", toast},
      {"icon_ai", iconAi},
      {"icon_1vs1", icon1vs1},
      {"icon_online", iconOnline},
      {"icon_friend", iconFriend},
      {"icon_record", iconRecord},
      {"icon_sound_on", [] { return iconSound(true); }},
      {"icon_sound_off", [] { return iconSound(false); }},
      {"icon_rate", iconRate},
      {"icon_back", iconBack},
      {"title", title},
      {"particle", particle},
      {"loading", loading},
      {"result_win", [] { return resultBanner(true); }},
      {"result_lose", [] { return resultBanner(false); }},
      {"result_card", resultCard},
  };
  bool ok = true;
  for (const Entry& e : entries) {
    const auto file = dir / (std::string(e.name) + ".png");
    // The canvas is a temporary, so one picture is released before the next is drawn.
    if (!e.make().savePng(file)) {
      std::cerr << "cannot write " << file << "\n";
      ok = false;
    }
  }
  return ok;
}

bool writeAppIcons(const std::filesystem::path& dir) {
  struct Icon {
    const char* name;
    int size;
    bool maskable;
  };
  bool ok = true;
  // Two icons are 512 px, so the maskable one needs a name of its own.
  for (const Icon& icon : {Icon{"icon-192", 192, false}, Icon{"icon-512", 512, false},
                           Icon{"icon-maskable-512", 512, true}}) {
    const auto file = dir / (std::string(icon.name) + ".png");
    if (!art::appIcon(icon.size, icon.maskable).savePng(file)) {
      std::cerr << "cannot write " << file << "\n";
      ok = false;
    }
  }
  return ok;
}

}  // namespace assetgen
