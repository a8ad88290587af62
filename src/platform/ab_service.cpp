/*
 * Keeps defaults, fetched values and active values apart. Fetching replaces only the second set,
 * activating copies it over the third, and reading looks at the active set before the defaults.
 */
#include "platform/ab_service.h"

#include "engine/io/files.h"
#include "platform/outside.h"

namespace tessara {

ServiceTask AbService::setDefaults(Json defaults) {
  defaults_ = std::move(defaults);
  return ServiceTask("ab", {}, ServiceTask::Bound::None);
}

ServiceTask AbService::fetch() {
  fetched_ = parseJson(readFile(outside().servicesFolder / "ab.json").value_or(""));
  return ServiceTask("ab", {}, ServiceTask::Bound::None);
}

ServiceTask AbService::activate() {
  active_ = fetched_;
  return ServiceTask("ab", {}, ServiceTask::Bound::None);
}

std::string AbService::text(const std::string& key) const {
  // The choice is made for each key, so one that is absent or null in the active values falls back
  // alone.
  const Json& value = member(member(active_, key).is_null() ? defaults_ : active_, key);
  if (value.is_null()) return "";
  // Other types are given as JSON, so a true reads "true".
  return value.is_string() ? value.get<std::string>() : writeJson(value);
}

}  // namespace tessara
