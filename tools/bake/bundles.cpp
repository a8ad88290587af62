// Each folder staging/GROUP/NAME becomes the zip NAME on the host, with a manifest beside it.
#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

#include "bake/bakers.h"
#include "bake/oven.h"
#include "engine/base/json.h"

namespace tessara::bake {
namespace {

// Levels and texts lie beside the remote configuration, which says what version of them is current.
Path hostFolderOf(const Oven& oven, const std::string& group) {
  return oven.host() / (group == "rooms" ? "rooms" : "live/v1/android");
}

void writeZip(const Path& output, const Path& folder, const std::vector<Path>& files) {
  constexpr time_t kFixedTime = 1'700'000'000;  // so that the same contents give the same bytes
  zip_t* archive = zip_open(output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  if (!archive) throw SourceError(output, "cannot be written");
  for (const Path& file : files) {
    const auto index = zip_file_add(archive, file.lexically_relative(folder).c_str(),
                                    zip_source_file(archive, file.c_str(), 0, -1), 0);
    if (index < 0) throw SourceError(file, zip_strerror(archive));
    zip_file_set_mtime(archive, index, kFixedTime, 0);
    zip_set_file_compression(archive, index, file.extension() == ".png" ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 4);
  }
  if (zip_close(archive) != 0) throw SourceError(output, zip_strerror(archive));
}

// The game reads the second line and the sixth.
std::string manifestOf(const std::string& name, const std::string& bytes) {
  const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
  const auto crc = crc32_z(0, data, bytes.size());
  return fmt::format("Bundle: {}\nCRC: {}\nSize: {}\nFormat: zip\nContent:\n  Hash: {:016x}{:08x}{:08x}\n", name, crc,
                     bytes.size(), std::hash<std::string>{}(bytes), crc, adler32_z(1, data, bytes.size()));
}

// The game says how large a room's download is before it has asked the host.
void addSizes(Oven& oven, const std::map<Path, std::vector<Path>>& bundles) {
  Json megabytes = Json::object();
  for (const auto& [folder, files] : bundles) {
    double bytes = 0;
    for (const Path& file : files) bytes += static_cast<double>(file_size(file));
    megabytes[folder.filename().string()] = std::ceil(bytes / 1e4) / 100;
  }
  const Path output = oven.game() / "tables/bundle_sizes.json";
  oven.add({{output}, writeJson(megabytes), [=] { writeOutput(output, writeJson(megabytes)); }});
}

}  // namespace

void addBundles(Oven& oven) {
  std::map<Path, std::vector<Path>> bundles;
  for (const Path& file : oven.outputsUnder(oven.staging())) {
    const Path relative = file.lexically_relative(oven.staging());
    bundles[*relative.begin() / *std::next(relative.begin())].push_back(file);
  }
  addSizes(oven, bundles);
  for (const auto& bundle : bundles) {
    const Path folder = oven.staging() / bundle.first;
    const Path output = hostFolderOf(oven, bundle.first.parent_path()) / folder.filename(),
               manifest = output.string() + ".manifest";
    std::string recipe = "bundle 1";
    for (const Path& file : bundle.second)
      recipe += fmt::format(" {} {}", file.filename().string(), last_write_time(file).time_since_epoch().count());
    oven.add({{output, manifest}, recipe, [=, files = bundle.second] {
                writeZip(output, folder, files);
                writeOutput(manifest, manifestOf(output.filename(), readSource(output)));
              }});
  }
}

}  // namespace tessara::bake
