#include "engine/io/bundle.h"

#include <zip.h>
#include <zlib.h>

#include "engine/io/files.h"

namespace tessara {
namespace {

constexpr std::uint64_t kMaxEntrySize = 32 << 20;
constexpr std::uint64_t kMaxTotalSize = 256 << 20;
constexpr std::int64_t kMaxEntries = 10'000;

}  // namespace

std::shared_ptr<Bundle> Bundle::open(std::string bytes) {
  std::shared_ptr<Bundle> bundle(new Bundle);
  bundle->bytes_ = std::move(bytes);
  zip_source_t* source = zip_source_buffer_create(bundle->bytes_.data(), bundle->bytes_.size(), 0, nullptr);
  if (!source) return nullptr;
  bundle->archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
  if (!bundle->archive_) zip_source_free(source);
  return bundle->archive_ && bundle->index() ? bundle : nullptr;
}

Bundle::~Bundle() {
  if (archive_) zip_discard(archive_);
}

bool Bundle::index() {
  const std::int64_t count = zip_get_num_entries(archive_, 0);
  if (count <= 0 || count > kMaxEntries) return false;
  std::uint64_t total = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    zip_stat_t facts;
    if (zip_stat_index(archive_, i, ZIP_FL_ENC_RAW, &facts) != 0) return false;
    const std::string name = facts.name;
    const bool folder = name.ends_with('/');
    if (!isSafeRelativePath(folder ? name.substr(0, name.size() - 1) : name)) return false;
    if (facts.size > kMaxEntrySize || (total += facts.size) > kMaxTotalSize) return false;
    if (!folder && (!entries_.emplace(name, Entry{facts.index, facts.size}).second || !read(name))) return false;
  }
  return true;
}

std::optional<std::string> Bundle::read(const std::string& name) const {
  const auto found = entries_.find(name);
  zip_file_t* file = found == entries_.end() ? nullptr : zip_fopen_index(archive_, found->second.index, 0);
  if (!file) return std::nullopt;
  std::string bytes(found->second.size, '\0');
  // The checksum is compared only by the read that meets the end.
  char beyond = 0;
  const bool whole =
      zip_fread(file, bytes.data(), bytes.size()) == std::ssize(bytes) && zip_fread(file, &beyond, 1) == 0;
  zip_fclose(file);
  return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

std::vector<std::string> Bundle::names() const {
  std::vector<std::string> found;
  for (const auto& [name, entry] : entries_) found.push_back(name);
  return found;
}

std::uint32_t crcOf(const std::string& bytes) {
  return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace tessara
