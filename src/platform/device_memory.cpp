/*
 * Reads a JSON object from its state file at construction, and rewrites the whole file whenever a
 * remembered value changes.
 */
#include "platform/device_memory.h"

#include "engine/io/store.h"

namespace tessara {
namespace {
constexpr const char* kFile = "device.json";
}

DeviceMemory::DeviceMemory() : record_(parseJson(store().readStateFile(kFile).value_or(""))) {
  // Anything but an object is replaced, since remember() stores by key.
  if (!record_.is_object()) record_ = Json::object();
}

void DeviceMemory::remember(const std::string& key, Json value) {
  if (recall(key) == value) return;
  record_[key] = std::move(value);
  store().writeStateFile(kFile, writeJson(record_));
}

}  // namespace tessara
