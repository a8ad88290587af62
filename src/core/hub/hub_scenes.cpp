/*
 * Builds the hub with its services, loading covers, notice, developer corner and effect templates,
 * and the plain scenes shown around loading. buildHub adds the DontDestroy component first; the
 * helpers then hang nodes under it or fill its fields, which have to be set before the hub starts
 * work. The bar cover is shared by the hub's overlay and the scene "Loading".
 */
#include "core/hub/hub_scenes.h"

#include "analytics/analytics_handler.h"
#include "analytics/config/firebase_remote_config_handler.h"
#include "cloud/storage/kivo_cloud_storage.h"
#include "core/developer/cheats.h"
#include "core/effects/ui_tweens.h"
#include "core/hub/dont_destroy.h"
#include "core/hub/loading_overlays.h"
#include "core/hub/scene_flow.h"
#include "core/state/game_constants.h"
#include "platform/settings.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using namespace theme;

Slider& buildBarCover(Node& cover) {
  cover.add<Canvas>(order::kLoading);
  background(cover, "backgrounds/plum");
  picture(cover, "Logo", "title/logo", {0, 110}, {848, 360});
  label(cover, "Label", "common/loading", {0, -170}, {700, 70}, 46, Style::Display);
  return progressBar(cover, "Bar", {0, -260}, {820, 56}).slider;
}

Node& buildCurtain(Node& parent, float side) {
  Node& curtain = parent.addChild("Curtain", {}, {1700, 0});
  curtain.anchorMin = anchor::kBottom;
  curtain.anchorMax = anchor::kTop;
  curtain.pivot = anchor::kRight;
  // Flipped about its right edge for side -1: with the pivot at x, the one curtain covers x - 1700
  // to x and the other x to x + 1700.
  curtain.scale.x = side;
  curtain.add<Image>("backgrounds/curtain");
  return curtain;
}

void buildOverlays(DontDestroy& hub) {
  // Hidden until LoadingOverlay::Begin shows it.
  Node& curtains = hub.node().addFill("Curtains").hide();
  curtains.add<Canvas>(order::kLoading);
  curtains.add<Blocker>();
  hub.LoadingHandler1 = curtains.add<UILoadingHandler1>();
  hub.LoadingHandler1->curtain1RectTransfrom = buildCurtain(curtains, 1);
  hub.LoadingHandler1->curtain2RectTransfrom = buildCurtain(curtains, -1);

  Node& bar = hub.node().addFill("Loading bar").hide();
  hub.LoadingHandler2 = bar.add<UILoadingHandler2>();
  hub.LoadingHandler2->loadingSlider = buildBarCover(bar);
}

void buildNotice(DontDestroy& hub) {
  // The message stays empty until ShowHideNotice fills it in.
  const Notice panel = notice(hub.node(), "Hub notice", "common/notice", "", "icons/no_network");
  panel.root.add<Canvas>(order::kNotice);
  hub.noticePanel = panel.root;
  hub.msg = panel.message;
  addPressBounce(panel.ok);
  panel.ok.onClick.add(hub, &DontDestroy::FirebaseOnClickOkayNoNetworkNoAds);
  // Kept apart from the logging above, which returns early while multiTouching() holds; the notice
  // closes even then.
  panel.ok.onClick.add(&hub, [&hub] { hub.noticePanel->setActive(false); });
}

// The build's and the server's names are for testers, so they hang on the developer button.
void buildDeveloperCorner(DontDestroy& hub) {
  // Starts hidden; onFirstFrame shows it in test mode alone.
  Node& corner = hub.node().addChild("Developer corner", {0, 34}).anchor(anchor::kBottom).hide();
  corner.add<Canvas>(order::kDeveloper);
  hub.cheatsButton = corner;
  hub.buildText = label(corner, "Build", "", {-170, -12}, {240, 36}, 24, Style::Display);
  hub.serverNameText = label(corner, "Server", "", {170, -12}, {240, 36}, 24, Style::Display);
}

void setEffectTemplates(DontDestroy& hub) {
  // The particles' parent goes with them when they are done, so it must hold nothing that is still
  // needed.
  const auto once = [](Particles& particles) {
    particles.node().parent()->add<Canvas>(order::kHud - 1);
    particles.onDone.add(&particles, [&particles] { particles.node().parent()->destroy(); });
  };
  // Each builder takes its own copy of `once`, because it is called after this function has
  // returned.
  hub.particle1 = [once](Node& node) { once(sparkleBurst(node, {})); };
  hub.beforeAfterParticles = [once](Node& node) { once(confetti(node.stretch())); };
  hub.cleanDirtParticles = [once](Node& node) { once(dustCloud(node, {0, -180}, {1600, 520})); };
}

}  // namespace

Node& buildTitleCover(Node& parent) {
  background(parent, "backgrounds/menu");
  return picture(parent, "Title", "title/logo", {0, 230}).node();
}

DontDestroy& buildHub(Node& root) {
  Node& node = root.addFill("DDHandler");
  // onCreate reads GameBuildType, otherBuildInfo and buildText, so these have to be in place
  // before it runs.
  DontDestroy& hub = node.add<DontDestroy>();
  const std::string& type = settings().buildType;
  // The names must match exactly: "prod" would count as Staging, and so switch on the test mode.
  hub.GameBuildType = type == "Prod"   ? EGameBuildType::Prod
                      : type == "Test" ? EGameBuildType::Test
                                       : EGameBuildType::Staging;
  hub.EventTestMode = settings().eventTestMode == "on";
  hub.otherBuildInfo = settings().appVersion;
  node.add<GameConstants>();
  node.add<AnalyticsHandler>();
  // StartServices calls this and the cloud storage in turn, so both are set here.
  hub.firebaseRemoteConfigHandler = node.add<FirebaseRemoteConfigHandler>();
  hub.kivoCloudStorage = node.add<KivoCloudStorage>();
  buildOverlays(hub);
  buildNotice(hub);
  buildDeveloperCorner(hub);
  if (settings().testBuild()) buildDeveloperTools(hub);
  setEffectTemplates(hub);
  return hub;
}

void buildCloudEmptyScene(Node& root) {
  root.add<Canvas>(order::kLoading);
  background(root, "backgrounds/plum");
  icon(root, "icons/cloud", {0, 110}, 260);
  root.add<EmptySceneHandler>().loadingPanelText = label(root, "Text", "", {0, -120}, {1200, 140}, 56, Style::Display);
}

void buildLoadingScene(Node& root) {
  Node& cover = root.addFill("Loading");
  // Loading moves this bar itself, through UpdateLoading.
  cover.add<Loading>().loadingSlider = buildBarCover(cover);
}

void buildRoomBundleTestScene(Node& root) {
  background(root, "backgrounds/plum");
  spinner(root, {});
  root.add<LoadScenes>();
}

}  // namespace tessara
