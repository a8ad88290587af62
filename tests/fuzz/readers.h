#pragma once

#include <span>
#include <string>
#include <vector>

namespace tessara {

// One reader of outside data. Whatever the bytes, `read` must return: a throw is a finding.
struct FuzzedReader {
  const char* name;
  void (*read)(const std::string& bytes);
  std::vector<std::string> (*samples)();  // sound inputs to start from
};

std::span<const FuzzedReader> fuzzedReaders();

}  // namespace tessara
