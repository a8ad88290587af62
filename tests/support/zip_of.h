#pragma once

#include <zip.h>

#include <map>
#include <string>

#include "engine/io/files.h"
#include "support/temp_folder.h"

namespace tessara {

// The bytes of a zip of these entries, by name. Small ones are stored as they stand, so that a test can damage them.
inline std::string zipOf(const std::map<std::string, std::string>& entries) {
  const TempFolder folder;
  zip_t* archive = zip_open((folder / "zip").c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    const auto index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(archive, index, bytes.size() < 1000 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 1);
  }
  zip_close(archive);
  return readFile(folder / "zip").value();
}

}  // namespace tessara
