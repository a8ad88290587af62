/*
 * Opens a zip held in memory through libzip and lets it out only once it has passed every check.
 * BundleOpening gives the bytes to a Bundle, whose index() vets names and sizes from the
 * directory; each step() then reads one entry through read(). The first failure drops the bundle,
 * so result() gives null. Bundle::open runs all the steps in one go.
 */
#include "engine/io/bundle.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>

#include "engine/io/files.h"
#include "engine/media/picture_header.h"

namespace tessara {
namespace {

constexpr std::uint64_t kMaxEntrySize = 32 << 20;
constexpr std::uint64_t kMaxTotalSize = 256 << 20;
constexpr std::int64_t kMaxEntries = 10'000;

}  // namespace

std::shared_ptr<Bundle> Bundle::open(std::string bytes) {
  BundleOpening opening(std::move(bytes));
  while (opening.step()) {
  }
  return opening.result();
}

Bundle::~Bundle() {
  // The archive reads from bytes_, which is destroyed only after this body has run.
  if (archive_) zip_discard(archive_);
}

// Names and sizes only: the entries are read by the opening's steps.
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
    // read() allocates this stated size, so it is bounded first. An entry adds at most 32 MiB
    // before the total is tested, so the sum cannot wrap.
    if (facts.size > kMaxEntrySize || (total += facts.size) > kMaxTotalSize) return false;
    // Folders are checked but not recorded. A repeated name makes emplace fail, which rejects the
    // whole zip.
    if (!folder && !entries_.emplace(name, Entry{facts.index, facts.size}).second) return false;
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

BundleOpening::BundleOpening(std::string bytes) : bundle_(new Bundle) {
  bundle_->bytes_ = std::move(bytes);
  // The 0 means libzip neither copies nor frees the buffer, so bytes_ must stay unchanged and in
  // place while the archive is open.
  zip_source_t* source = zip_source_buffer_create(bundle_->bytes_.data(), bundle_->bytes_.size(), 0, nullptr);
  if (source) bundle_->archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
  // A successful open takes over the source; after a failed one it must be freed here.
  if (source && !bundle_->archive_) zip_source_free(source);
  if (!bundle_->archive_ || !bundle_->index()) bundle_.reset();
  if (bundle_) unread_ = bundle_->names();
}

bool BundleOpening::step() {
  if (!bundle_ || next_ == unread_.size()) return false;
  const std::string& name = unread_[next_++];
  const auto bytes = bundle_->read(name);
  // A picture that the decoder refuses would leave its screen blank for good.
  if (!bytes || (isPictureName(name) && !hasDrawableHeader(*bytes))) bundle_.reset();
  // The step that reads the last entry returns false too: three good entries give true, true,
  // false. Only result() tells success from failure.
  return bundle_ && next_ != unread_.size();
}

bool ContentCheck::passes(const Bundle& bundle) const {
  const Parts parts = partsOf(bundle);
  // Stops at the first part that fails; an empty list passes.
  return std::ranges::all_of(parts, [](const auto& part) { return part(); });
}

std::uint32_t crcOf(const std::string& bytes) { return crcOf(0, bytes); }

std::uint32_t crcOf(std::uint32_t crc, std::string_view bytes) {
  // Sums can be chained: crcOf(crcOf(0, "ab"), "cd") equals crcOf("abcd").
  return static_cast<std::uint32_t>(crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace tessara
