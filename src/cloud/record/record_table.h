#pragma once

#include "cloud/record/record_field.h"

namespace tessara {

// The highest room whose flags the record looks at. It covers every story, and stays below the event room.
inline constexpr int maxNumberOfRooms = 40;

// Every key of the cloud record, in the order in which it is written and restored.
RecordFields recordTable();

}  // namespace tessara
