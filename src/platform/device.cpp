/*
 * Asks the system for most of the device's facts afresh on each call, through uname, sysconf, the
 * environment and the file system, while the id is kept as a state file in the store. Free space
 * and language look at outside() first, so a scripted or simulated launch can differ from the real
 * machine.
 */
#include "platform/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>

#include "engine/base/languages.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/io/store.h"
#include "platform/outside.h"

namespace tessara::device {
namespace {

utsname systemNames() {
  utsname names{};
  uname(&names);
  return names;
}

// As a language code is written: "pt_BR.UTF-8" gives "pt-br.utf-8".
std::string localeCode() {
  // The first variable that is set and not empty wins, in the order in which POSIX lets them
  // override each other.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return replaceAll(toLower(value), "_", "-");
  return "";
}

}  // namespace

std::string uniqueId() {
  const std::string file = "device-id";
  if (auto kept = store().readStateFile(file)) return *kept;
  const std::string id = fmt::format("{:016x}", rng().next());
  store().writeStateFile(file, id);
  return id;
}

std::string model() { return fmt::format("Desktop {}", systemNames().machine); }

std::string operatingSystem() {
  const utsname names = systemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

// The shift comes after the product, which is in bytes: 2,097,152 pages of 4,096 bytes give 8192.
int memoryMegabytes() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

int freeMegabytes() {
  const std::string outcome = outside().takeOutcome("storage");
  // Whatever is scripted besides "ok" and "low" counts as a full disk.
  if (outcome != "ok") return outcome == "low" ? 30 : 5;
  std::error_code error;
  const auto bytes = std::filesystem::space(engine().dataFolder(), error).available;
  // A disk that cannot be read counts as having no room, and a huge one is capped so that the cast
  // cannot overflow.
  return error ? 0 : static_cast<int>(std::min<std::uintmax_t>(bytes >> 20, std::numeric_limits<int>::max()));
}

std::string systemLanguage() {
  const std::string code = outside().simulated ? "" : localeCode();
  // A prefix is enough, so "pt-br.utf-8" matches a code "pt-br" or "pt", whichever kLanguages
  // lists first.
  for (const Language& language : kLanguages)
    if (code.starts_with(language.code)) return std::string(language.name);
  return "English";
}

}  // namespace tessara::device
