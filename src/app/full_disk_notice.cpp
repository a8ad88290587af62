/*
 * Watches the store every frame and puts up a notice when saving starts to fail, worded for the
 * cause at that moment. A flag marks the current spell of failure as told, and the first frame
 * without failure clears it, so that a later spell counts as new. The reference to the notice
 * keeps a second one from being stacked on the first.
 */
#include "app/full_disk_notice.h"

#include "engine/io/store.h"
#include "engine/scene/scenes.h"
#include "theme/theme.h"

namespace tessara {
namespace {

class FailedSaveWatch : public Component {
 public:
  void onFrame() override {
    if (!store().failing()) {
      told_ = false;
    } else if (!std::exchange(told_, true) && !notice_) {
      // Each cause asks something else of the player.
      const bool full = store().failure() == Store::Failure::Full;
      notice_ = &scenes().systemRoot().instantiate("Full disk", [full](Node& root) {
        const theme::Notice notice =
            theme::notice(root.stretch(), "Notice", full ? "menu/noSpaceTitle" : "core/cannotWriteTitle",
                          full ? "core/cannotSave" : "core/cannotWrite", "icons/storage");
        notice.root.setActive(true);
        notice.ok.onClick.add(&root, [&root] { root.destroy(); });
      });
    }
  }

 private:
  bool told_ = false;
  Ref<Node> notice_;
};

}  // namespace

void watchForFailedSaves() { scenes().systemRoot().addChild("Save watch").add<FailedSaveWatch>(); }

}  // namespace tessara
