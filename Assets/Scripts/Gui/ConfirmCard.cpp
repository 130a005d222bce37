#include "Gui/ConfirmCard.h"

#include "Gui/AdManager.h"
#include "platform/App.h"

namespace morris {

namespace {
// The card's height around the centre rectangle, and without it: the two plates' heights.
constexpr float kCardWithAdvertisement = 1640;
constexpr float kTopPlate = 300;
constexpr float kBottomPlate = 290;
constexpr float kCardAlone = kTopPlate + kBottomPlate;

void FitConfirmCard(const platform::App& app, platform::Node& card, bool centreAdvertisement) {
  platform::Node& top = app.RequireBelow(card, "TopPlate");
  platform::Node& bottom = app.RequireBelow(card, "BottomPlate");
  float height = centreAdvertisement ? kCardWithAdvertisement : kCardAlone;
  card.rect->sizeDelta.y = height;
  // Alone, the top plate spans the whole card.
  float topHeight = centreAdvertisement ? kTopPlate : kCardAlone;
  top.rect->sizeDelta.y = topHeight;
  top.rect->anchoredPosition.y = -topHeight / 2;
  bottom.activeSelf = centreAdvertisement;
}
}  // namespace

void ToggleConfirmCard(platform::App& app, platform::Node& panel, AdManager& ads) {
  bool opening = !panel.activeSelf;
  ads.ShowBannersFor(opening);
  if (opening) {
    FitConfirmCard(app, app.RequireBelow(panel, "Card"), ads.RecBannerLoaded());
    app.tweens().FadeIn(panel);
  } else {
    panel.activeSelf = false;
  }
}

}  // namespace morris
