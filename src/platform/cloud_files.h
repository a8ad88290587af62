#pragma once

#include <filesystem>
#include <string>

#include "platform/service_task.h"

namespace tessara {

// One object of the cloud file store. The stand-in keeps it under "cloud" in the services folder, so two data folders
// are two phones. Each call fails offline, and for a path that would leave the bucket.
class CloudObject {
 public:
  CloudObject(const std::string& bucket, const std::string& path);

  // Replaces the object atomically. Scripted as "cloud-put".
  ServiceTask put(const std::filesystem::path& localFile) const;
  // Ends as notFound() when there is no such object. Scripted as "cloud-get".
  ServiceTask get(const std::filesystem::path& localFile) const;
  // Succeeds for a missing object too. Scripted as "cloud-delete".
  ServiceTask remove() const;

 private:
  ServiceTask call(const std::string& service, std::function<ServiceTask::Status()> work) const;

  std::filesystem::path file_;  // empty when refused
};

}  // namespace tessara
