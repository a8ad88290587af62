/*
 * Shows a notice under the system root with the file name under which a damaged save was kept, and
 * removes it when OK is pressed.
 */
#include "app/damaged_save_notice.h"

#include "engine/scene/scenes.h"
#include "theme/theme.h"

namespace tessara {

void showDamagedSaveNotice(const std::filesystem::path& keptAs) {
  scenes().systemRoot().instantiate("Damaged save", [&](Node& root) {
    const theme::Notice notice = theme::notice(root.stretch(), "Notice", "common/notice", "core/damagedSave");
    // Only the last part of the path is shown.
    theme::label(notice.panel, "File", theme::literal(keptAs.filename()), {0, -145}, {840, 36}, 26);
    notice.root.setActive(true);
    notice.ok.onClick.add(&root, [&root] { root.destroy(); });
  });
}

}  // namespace tessara
