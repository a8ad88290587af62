/*
 * Builds the nodes for downloading rooms: the lasting canvas with the controller, the manager, the
 * panel and the notices, and two scenes for testers. The list of bundles is worked out from the
 * story catalogue, and both the controller and the testers' list take it from roomBundles, so
 * their names agree. The builders create widgets, hand references to the components and wire the
 * buttons; the downloading itself is left to those components.
 */
#include "content/content_scene.h"

#include "content/asset_bundle_gui.h"
#include "content/asset_bundle_manager.h"
#include "content/download_rows.h"
#include "content/kivo_language_source_manager.h"
#include "core/menu/shared_notices.h"
#include "core/state/game_constants.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/io/resources.h"
#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "platform/settings.h"
#include "rooms/format/room_file.h"
#include "rooms/format/story_catalogue.h"
#include "rooms/stories/story_content.h"
#include "theme/theme.h"

namespace tessara {

namespace {

using namespace theme;

// Raise this when the rooms on the host change, so that no device goes on with its cached copies.
constexpr int kRoomBundleVersion = 1;
constexpr const char* kEventRoom = "Event01";  // it has no story card
constexpr const char* kCommonBundle = "Common";

// Holds the stories that are not built in, in catalogue order, then the event room if the build
// does not carry it, with the common bundle inserted among them.
std::vector<AssetBundleInfo> roomBundles() {
  const Json sizes = parseJson(resources().require("tables/bundle_sizes.json"));
  // The lower-case name serves both as the end of the address and as the key in the size table:
  // "Event01" is fetched from ".../event01" and its size is looked up under "event01". The bundle
  // name and the level keep their capitals.
  const auto listed = [&](const std::string& name) -> AssetBundleInfo {
    const std::string file = toLower(name);
    return {name, settings().resolve(settings().roomsAddress) + "/" + file, kRoomBundleVersion, name,
            static_cast<float>(numberOf(sizes, file))};
  };
  std::vector<AssetBundleInfo> bundles;
  for (const StoryCard& story : readStoryCatalogue(resources().require(kStoryCatalogueResource)))
    if (!story.builtIn) bundles.push_back(listed(story.sceneName));
  if (!resources().exists(roomResource(kEventRoom))) bundles.push_back(listed(kEventRoom));
  // The manager finds the common bundle by its position, so it goes in after the first four rooms
  // and moves the rest down by one. With fewer than four it goes last, since inserting beyond the
  // end is undefined.
  bundles.insert(bundles.begin() + std::min(countOf(bundles), AssetBundleManager::kCommonBundleIndex),
                 listed(kCommonBundle));
  return bundles;
}

// The range ends at 100 because GetDownloadProgress answers in percent, not as a fraction.
Slider& percentBar(Node& parent, Vec2 position, Vec2 size) {
  Slider& bar = progressBar(parent, "Bar", position, size, "ui/bar_green").slider;
  bar.maxValue = 100;
  return bar;
}

// Fills the controller's references to the panel and its parts. The dialog has no close button of
// its own, which leaves the OK button below.
void buildDownloadPanel(AssetBundleGUI& gui) {
  const Dialog made = dialog(gui.node(), "Download panel", "download", {1000, 700}, Closable::No);
  gui.mainDownloadPanel = made.root.hide();
  gui.currentDownloadName = label(made.panel, "Name", "", {0, 190}, {840, 80}, 56);
  gui.downloadProgressText = label(made.panel, "Message", "downloadinPleaseWait", {0, 110}, {840, 70}, 38, Style::Body);
  gui.mainProgressBar = percentBar(made.panel, {0, 20}, {780, 60});
  gui.mainDownloadProgressText = label(made.panel, "Percent", "", {-180, -55}, {440, 56}, 36, Style::Body);
  gui.mainDownloadedBytesText = label(made.panel, "Size", "", {240, -55}, {320, 56}, 36, Style::Body);
  gui.slowInternetText =
      label(made.panel, "Slow", "menu/slowInternet", {0, -115}, {840, 56}, 34, Style::Body).node().hide();
  Button& ok = button(made.panel, "OK", "common/ok", {0, -225});
  // This hides the panel and does not cancel the request.
  ok.onClick.add(&gui, [&gui] { gui.mainDownloadPanel->setActive(false); });
  gui.emergencyOkButton = ok.node();

  Node& details = shade(made.panel, "For testers", {0, -410}, {1000, 80});
  // The widgets are made in any build and merely hidden outside test builds, so the controller's
  // references to them are set either way.
  details.setActive(settings().testBuild());
  gui.roomToDownloadText = label(details, "Room", "", {-380, 0}, {180, 50}, 30, Style::Light);
  gui.alreadyDownloadedText = label(details, "Downloaded", "", {-220, 0}, {120, 50}, 30, Style::Light);
  gui.progressSlider = percentBar(details, {20, 0}, {300, 36});
  gui.downloadedBytesText = label(details, "Bytes", "", {330, 0}, {280, 50}, 30, Style::Light);
}

// The Row component sits on a child of the slot. A room's row moves itself out of sight once it is
// cached, and the name, which belongs to the slot, has to stay behind.
template <class Row>
Row& buildRow(Node& list, const std::string& name) {
  Node& slot = card(list, name, {}, {1400, 124});
  label(slot, "Name", literal(name), {-560, 4}, {220, 60}, 40);
  Row& row = slot.addChild("Row").add<Row>();
  row.myButton = button(row.node(), "Download " + name, "download", {530, 2}, Tone::Green, {290, 92});
  // The base class has no StartDownload, so the template binds the one of the concrete row type.
  row.myButton->onClick.add(row, &Row::StartDownload);
  row.progressBar = percentBar(row.node(), {-110, -22}, {620, 34});
  row.status = label(row.node(), "Status", "", {-110, 24}, {620, 44}, 30, Style::Body);
  row.downloadSizeText = label(row.node(), "Size", "", {295, 4}, {150, 50}, 34, Style::Body);
  return row;
}

void buildRoomRow(Node& list, const std::string& room) {
  auto& row = buildRow<RoomDownloadRow>(list, room);
  row.bundleToLoad = room;
  // Added to the slot rather than the row, so that it stays when the row moves away. It has the
  // same position and size as the download button it replaces.
  Button& visit = button(*row.node().parent(), "Visit " + room, "StoryPanel/enter", {530, 2}, Tone::Gold, {290, 92});
  row.visitButton = visit.node();
  // The name is captured by value because the callback outlives this call.
  visit.onClick.add(&row, [room] {
    GameConstants::currentStorySceneName = room;
    // StartRoom acts on the selected room, so the selection has to come first.
    AssetBundleGUI::instance->SelectRoomToDownload(room);
    AssetBundleGUI::instance->StartRoom();
  });
}

}  // namespace

void buildContentRoots(Node& root) {
  Node& node = root.addFill("Canvas Asset Bundle");
  node.add<Canvas>(order::kDownload);
  auto& gui = node.add<AssetBundleGUI>();
  // It shares the controller's node, because its onCreate leaves a second copy to the controller
  // there.
  node.add<AssetBundleManager>();
  node.add<CommonAssets>();
  gui.allAssetBundles = roomBundles();
  buildDownloadPanel(gui);
  // The three notices share one OK handler. The root is returned for the controller to show and
  // hide.
  const auto wired = [&](const Notice& made) -> Node& {
    onTap(made.ok, gui, &AssetBundleGUI::OnClickNoticeOkay);
    return made.root;
  };
  gui.noSpaceNotice = wired(downloadSpaceNotice(node));
  gui.noInternetNotice = wired(downloadFailedNotice(node));
  gui.damagedNotice = wired(downloadDamagedNotice(node));

  root.addChild("LanguageSourceManager").add<KivoLanguageSourceManager>();
}

void buildDownloadsScene(Node& root) {
  background(root, "backgrounds/plum");
  const Dialog made = dialog(root, "Downloads", "download", {1560, 920});
  made.close->onClick.add(&root, [] { scenes().load("Menu"); });
  Node& list = *scrollList(made.panel, "Rooms", {0, -30}, {1440, 740}).content;
  buildRow<DownloadAllRow>(list, "All");
  // The common bundle is skipped, as it is no room that could be visited.
  for (const AssetBundleInfo& room : roomBundles())
    if (room.bundleName != kCommonBundle) buildRoomRow(list, room.bundleName);
}

void buildDownloadOneRoomScene(Node& root) {
  background(root, "backgrounds/plum");
  spinner(root, {});
  auto& loader = root.add<DownloadAssetBundles>();
  // The loader reads its address and version on its first frame, so setting them after the
  // component is added is early enough.
  loader.BundleURL = settings().resolve(settings().testRoomAddress);
  loader.version = kRoomBundleVersion;
}

}  // namespace tessara
