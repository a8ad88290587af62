#pragma once

#include "engine/fwd.h"

namespace tessara {

// Schedules the local reminders.
class KivoNotificationHandler : public Component {
 public:
  static inline Ref<KivoNotificationHandler> Instance;

  // Reports the delivered and opened reminders, once a run.
  void SendNotificationEvents();
};

}  // namespace tessara
