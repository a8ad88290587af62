#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct zip;

namespace tessara {

class BundleOpening;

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
  // The zip as it was opened from.
  std::string_view bytes() const { return bytes_; }

 private:
  friend class BundleOpening;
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

// Makes the checks of Bundle::open one entry at a time, so that a large bundle can be opened over several frames.
class BundleOpening {
 public:
  explicit BundleOpening(std::string bytes);
  // Reads the next entry to its end. False once there is nothing left to do.
  bool step();
  // Once the steps are over: the bundle, or null when it failed a check.
  std::shared_ptr<Bundle> result() const { return next_ == unread_.size() ? bundle_ : nullptr; }

 private:
  std::shared_ptr<Bundle> bundle_;
  std::vector<std::string> unread_;
  std::size_t next_ = 0;
};

// A caller's own check of a bundle's contents, in parts that are each quick, so that a long check can be spread over
// frames. It passes when every part does. A plain function of the bundle makes a check of one part.
class ContentCheck {
 public:
  using Parts = std::vector<std::function<bool()>>;

  ContentCheck() = default;
  explicit ContentCheck(std::function<Parts(const Bundle&)> partsOf) : partsOf_(std::move(partsOf)) {}
  template <class Check>
    requires std::is_invocable_r_v<bool, Check, const Bundle&>
  ContentCheck(Check whole)
      : partsOf_([whole](const Bundle& bundle) { return Parts{[whole, &bundle] { return whole(bundle); }}; }) {}

  explicit operator bool() const { return static_cast<bool>(partsOf_); }
  // The parts refer to the bundle, which must outlive them.
  Parts partsOf(const Bundle& bundle) const { return partsOf_(bundle); }
  // All the parts at once.
  bool passes(const Bundle& bundle) const;

 private:
  std::function<Parts(const Bundle&)> partsOf_;
};

std::uint32_t crcOf(const std::string& bytes);
// Carries a checksum on over more bytes.
std::uint32_t crcOf(std::uint32_t crc, std::string_view bytes);

}  // namespace tessara
