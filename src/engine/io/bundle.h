#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace tessara {

// A zip of data and pictures, laid out like the built-in resources and held in memory.
class Bundle {
 public:
  // Null unless every entry has a safe name and a modest size, and reads to its end with the right checksum.
  static std::shared_ptr<Bundle> open(std::string bytes);
  Bundle(const Bundle&) = delete;
  ~Bundle();

  bool has(const std::string& name) const { return entries_.contains(name); }
  std::optional<std::string> read(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  struct Entry {
    std::uint64_t index;
    std::uint64_t size;
  };

  Bundle() = default;
  bool index();

  std::string bytes_;
  zip* archive_ = nullptr;
  std::map<std::string, Entry> entries_;
};

std::uint32_t crcOf(const std::string& bytes);

}  // namespace tessara
