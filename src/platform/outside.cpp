/*
 * Hands out each service's scripted outcomes first in, first out, and logs calls as JSON lines in
 * one file per service.
 */
#include "platform/outside.h"

#include <fstream>

namespace tessara {

std::string Outside::takeOutcome(const std::string& service) {
  auto& outcomes = scriptedOutcomes[service];
  if (outcomes.empty()) return "ok";
  std::string outcome = std::move(outcomes.front());
  outcomes.pop_front();
  return outcome;
}

void Outside::record(const std::string& service, const Json& line) const {
  // Compared before the line is written, so a file can grow past this before the next call moves
  // it aside.
  constexpr std::uintmax_t kMaxBytes = 1 << 20;
  const auto file = servicesFolder / (service + ".jsonl");
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // The size cannot be read when there is no file yet, and then the folder may be missing too.
  if (error)
    std::filesystem::create_directories(servicesFolder, error);
  else if (size > kMaxBytes)
    std::filesystem::rename(file, servicesFolder / (service + ".old.jsonl"), error);
  std::ofstream(file, std::ios::app) << writeJson(line) << '\n';
}

}  // namespace tessara
