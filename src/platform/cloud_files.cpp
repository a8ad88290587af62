/*
 * Keeps cloud objects as files under the services folder. The constructor settles the path, or
 * leaves it empty to mark a refused object. Every operation hands its work to call, which fails
 * for a refused object or without a connection before the work can touch a file.
 */
#include "platform/cloud_files.h"

#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "engine/io/web.h"
#include "platform/outside.h"

namespace tessara {
namespace {

using Status = ServiceTask::Status;

Status statusOf(bool worked) { return worked ? Status::Succeeded : Status::Failed; }

}  // namespace

CloudObject::CloudObject(const std::string& bucket, const std::string& path) {
  // The bucket is encoded to serve as a single folder name, while the path may hold folders of its
  // own.
  const std::string folder = percentEncode(bucket);
  if (isSafeName(folder) && isSafeRelativePath(path)) file_ = outside().servicesFolder / "cloud" / folder / path;
}

ServiceTask CloudObject::call(const std::string& service, std::function<Status()> work) const {
  // The lambda copies what it needs and does not hold this object, so a temporary CloudObject may
  // be gone before the task runs.
  return ServiceTask(
      service, [refused = file_.empty(), work] { return refused || !web().reachable() ? Status::Failed : work(); });
}

ServiceTask CloudObject::put(const std::filesystem::path& localFile) const {
  // The local file is read at the call, so later changes to it do not reach the upload. If it
  // could not be read, the task fails and the stored object is left alone.
  return call("cloud-put",
              [file = file_, bytes = readFile(localFile)] { return statusOf(bytes && writeFile(file, *bytes)); });
}

ServiceTask CloudObject::get(const std::filesystem::path& localFile) const {
  return call("cloud-get", [file = file_, localFile] {
    // A folder that cannot be read must not pass for a missing object, which would be overwritten.
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return error ? Status::Failed : Status::NotFound;
    const auto bytes = readFile(file);
    return statusOf(bytes && writeFile(localFile, *bytes));
  });
}

ServiceTask CloudObject::remove() const {
  return call("cloud-delete", [file = file_] {
    std::error_code error;
    // Removing a missing file returns false without an error, so only the error tells a failure.
    std::filesystem::remove(file, error);
    return statusOf(!error);
  });
}

}  // namespace tessara
