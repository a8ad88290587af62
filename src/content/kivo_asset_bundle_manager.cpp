/*
 * Loads bundles by name from disk or from the host and shares one record per name among the
 * callers. LoadAssetBundle finds or makes the record in m_configs and adds the callbacks; load
 * then finishes at once from a file or starts the download routine, and both ways end in
 * AssetConfig::finish, which calls the listeners. DownloadAllWithManifest loads a list bundle
 * first and then the bundles it names, while m_done and m_total count them for Progress and
 * IsDone.
 */
#include "content/kivo_asset_bundle_manager.h"

#include <limits>
#include "engine/base/strings.h"
#include "engine/io/bundle_cache.h"
#include "engine/io/files.h"
#include "engine/io/store.h"
#include "engine/prelude.h"
#include "word/levels/kivo_game_level_manager.h"

namespace tessara {

namespace {

constexpr const char* kListBundle = "AssetBundles";

// The state of one bundle's load.
struct AssetConfig {
  std::string name, path;
  // A further check on the contents; if it is empty, a bundle from disk is taken as it is.
  ContentCheck accept;
  BundleManifest build;
  bool failed = false;
  std::shared_ptr<Bundle> bundle;  // while it is loaded
  std::vector<KivoAssetBundleManager::OnBundle> onComplete;
  std::vector<Callback<>> onFailure;

  // "rooms" and "rooms/" give the same address, with a single slash before the name.
  std::string address() const { return path + (path.ends_with('/') ? "" : "/") + name; }

  void listen(KivoAssetBundleManager::OnBundle complete, Callback<> failure) {
    onComplete.push_back(std::move(complete));
    onFailure.push_back(std::move(failure));
  }

  // The result is stored and both lists are emptied before the first call, because a callback may
  // ask for the same bundle again. It then finds the new state, and adding a listener does not
  // disturb the loop.
  void finish(std::shared_ptr<Bundle> result) {
    bundle = result;
    failed = !result;
    const auto completions = std::exchange(onComplete, {});
    const auto failures = std::exchange(onFailure, {});
    if (result)
      for (const auto& call : completions) call(result);
    else
      for (const auto& call : failures) call();
  }
};

// A running download keeps its record, even one that has since been replaced.
using Record = std::shared_ptr<AssetConfig>;

// Keyed by name alone: the same name under another path meets the same record.
std::map<std::string, Record> m_configs;
// Failures count as done too, and the total includes the list bundle itself.
int m_done = 0, m_total = 0;
const ResetAtLaunch statics{m_configs, m_done, m_total};

// Owns the callbacks of a multi-bundle load, which has no component of its own.
const Object listLoader;

Record recordOf(const std::string& name) { return m_configs.contains(name) ? m_configs.at(name) : nullptr; }

// The version under which the cache keeps the wanted build; empty for a request that bypasses it.
std::string versionToRequest(const BundleManifest& build) {
  // A build known only by its checksum is kept under the fixed version "0". The checksum goes
  // along in the request, which is what tells such builds apart.
  if (!build.hash.empty()) return build.hash;
  return build.crc != 0 ? "0" : "";
}

BundleRequest requestOf(const AssetConfig& config) {
  return bundleCache().request({.address = config.address(),
                                .version = versionToRequest(config.build),
                                .crc = config.build.crc,
                                .accept = config.accept,
                                .checkCached = true});
}

// The manifest of the cached build, kept from when it was downloaded: the cache is trusted only as far as it matches.
std::string keptManifestKey(const std::string& name) { return "BundleManifest" + name; }

// A manifest without a checksum is of no use here, since the cached copy could not be compared
// with it.
std::optional<BundleManifest> keptManifest(const AssetConfig& config) {
  const auto kept = readBundleManifest(store().getText(keptManifestKey(config.name)));
  const bool usable = kept && kept->crc != 0 && bundleCache().isCached(config.address(), versionToRequest(*kept));
  return usable ? kept : std::nullopt;
}

// Tries the cached build first if it may, and otherwise asks the host for the manifest and then
// for the bundle. The record is taken by value, which keeps it alive while the routine waits.
Routine download(Record config, bool useCache) {
  if (const auto kept = useCache ? keptManifest(*config) : std::nullopt) {
    config->build = *kept;
    BundleRequest cached = requestOf(*config);
    co_await nextFrame();
    // A cached build that fails a check is dropped, and the cache turns to the host: the manifest is asked for first.
    co_await until([&] { return cached.done() || cached.fromHost(); });
    if (cached.done() && cached.bundle()) {
      bundleCache().removeOtherVersions(config->name, versionToRequest(*kept));
      co_return config->finish(cached.bundle());
    }
  }
  // Reached when the cache is not to be used, has no usable build or gave none. The build now has
  // to come from the host, so the cached versions go first.
  bundleCache().removeAllVersions(config->name);
  const WebRequest manifest = web().get(config->address() + ".manifest");
  co_await until([&] { return manifest.done(); });
  const std::string text = manifest.response().ok() ? manifest.response().body : "";
  // Without a readable manifest the record keeps the build it had, which may be the one set from
  // the kept manifest above.
  if (!text.empty()) config->build = readBundleManifest(text).value_or(config->build);
  BundleRequest request = requestOf(*config);
  co_await nextFrame();
  co_await until([&] { return request.done(); });
  // The text is kept only when the bundle opened and the cache holds it under this version,
  // because keptManifest will judge the cached copy by it next time.
  if (request.bundle() && !text.empty() && bundleCache().isCached(config->address(), versionToRequest(config->build)))
    store().setText(keptManifestKey(config->name), text);
  config->finish(request.bundle());
}

void load(const Record& config, bool useCache) {
  // Names may come from a downloaded list and become part of a file path, so a refused name fails
  // before anything is read.
  if (!isSafeName(config->name)) return config->finish(nullptr);
  // The address may be a file on disk. Then finish runs before load returns, so callers must have
  // added their listeners already.
  if (auto bytes = readFile(config->address())) {
    const auto bundle = Bundle::open(std::move(*bytes));
    return config->finish(bundle && (!config->accept || config->accept.passes(*bundle)) ? bundle : nullptr);
  }
  // The routine runs on the level manager, and without one there is nothing to carry it.
  if (!KivoGameLevelManager::Instance) return config->finish(nullptr);
  KivoGameLevelManager::Instance->start(download(config, useCache));
}

// Counting a failure as done lets Progress reach 1 even when some bundles cannot be loaded.
Callback<> OnFailureEach() {
  return {&listLoader, [] { ++m_done; }};
}

}  // namespace

// Reads by position: the checksum from the second line and the hash from the sixth. Fewer than six
// lines give nothing, while six lines with neither value still give a manifest, so callers look at
// the fields themselves.
std::optional<BundleManifest> readBundleManifest(std::string_view text) {
  const std::vector<std::string> lines = split(text, '\n');
  if (lines.size() < 6) return std::nullopt;
  BundleManifest manifest;
  // The first five characters, "CRC: ", are cut off, so "CRC: 1234" gives 1234. A number that does
  // not fit 32 unsigned bits, such as -1 or 4294967296, is left out.
  if (contains(lines[1], "CRC:") && lines[1].size() > 5)
    if (const auto crc = parseLong(lines[1].substr(5)); crc && std::in_range<std::uint32_t>(*crc))
      manifest.crc = static_cast<std::uint32_t>(*crc);
  if (contains(lines[5], "Hash:")) {
    const std::string hash = toLower(trim(split(lines[5], ':')[1]));
    // A hash that is not 32 hexadecimal digits is left out, and versionToRequest then falls back
    // on the checksum.
    const bool wellFormed = hash.size() == 32 && hash.find_first_not_of("0123456789abcdef") == hash.npos;
    if (wellFormed && hash != std::string(32, '0')) manifest.hash = hash;
  }
  return manifest;
}

void KivoAssetBundleManager::LoadAssetBundle(const std::string& path, const std::string& bundleName,
                                             OnBundle onComplete, Callback<> onFailure, bool restartIfFailed,
                                             bool useCache, ContentCheck accept) {
  // With useCache false a known record is passed over and replaced below, even if its bundle is
  // loaded.
  if (const Record known = recordOf(bundleName); known && useCache) {
    if (!onComplete) return;
    if (known->bundle) return onComplete(known->bundle);
    if (!known->failed) return known->listen(std::move(onComplete), std::move(onFailure));
    // An earlier failure is final unless the caller asks for another try.
    if (!restartIfFailed) return onFailure();
  }
  const Record config = std::make_shared<AssetConfig>(AssetConfig{bundleName, path, std::move(accept)});
  m_configs[bundleName] = config;
  // Listening comes before loading, since a file on disk finishes the record within load.
  config->listen(std::move(onComplete), std::move(onFailure));
  load(config, useCache);
}

void KivoAssetBundleManager::ReloadAssetBundle(const std::string& name, OnBundle onComplete, Callback<> onFailure) {
  const Record config = recordOf(name);
  if (!config) return onFailure();
  if (config->bundle) return onComplete(config->bundle);
  config->listen(std::move(onComplete), std::move(onFailure));
  // Cleared before the load, so that callers who come meanwhile wait for this attempt instead of
  // being turned away.
  config->failed = false;
  load(config, false);
}

// The record stays, with the path and the check that ReloadAssetBundle needs. Others who share the
// bundle keep it alive.
void KivoAssetBundleManager::UnloadAssetBundle(const std::string& name) {
  if (const Record config = recordOf(name)) config->bundle.reset();
}

std::shared_ptr<Bundle> KivoAssetBundleManager::GetBundle(const std::string& name) {
  const Record config = recordOf(name);
  return config ? config->bundle : nullptr;
}

// Looks for any version in the cache, whether or not the name has a record.
bool KivoAssetBundleManager::IsCached(const std::string& name) { return !bundleCache().versionsOf(name).empty(); }

std::optional<std::string> KivoAssetBundleManager::GetAsset(const std::string& bundleName,
                                                            const std::string& assetName) {
  return GetAsset(GetBundle(bundleName), assetName);
}

std::optional<std::string> KivoAssetBundleManager::GetAsset(const std::shared_ptr<Bundle>& bundle,
                                                            const std::string& assetName) {
  return bundle ? bundle->read(assetName) : std::nullopt;
}

std::map<std::string, bool> KivoAssetBundleManager::GetBundleActivity() {
  std::map<std::string, bool> activity;
  for (const auto& [name, config] : m_configs) activity[name] = config->bundle != nullptr;
  return activity;
}

// -1 means that no list has been asked for. With a list of three names the total is 4, so the list
// alone gives 0.25.
float KivoAssetBundleManager::Progress() { return m_total == 0 ? -1 : static_cast<float>(m_done) / m_total; }

bool KivoAssetBundleManager::IsDone() { return m_total > 0 && m_done == m_total; }

// With a subfolder, a list that cannot be loaded is looked for among the baked files instead. A
// single bundle that fails is merely counted.
void KivoAssetBundleManager::DownloadAllWithManifest(const std::string& address, const std::string& subfolder) {
  const Callback<> FallBackToStreamingAssets{&listLoader, [subfolder] { CheckStreamingAssets(subfolder); }};
  LoadListed(address, subfolder.empty() ? OnFailureEach() : FallBackToStreamingAssets);
}

void KivoAssetBundleManager::CheckStreamingAssets(const std::string& subfolder) {
  // This can run inside finish of the list's own record, which survives the clear because the
  // running load holds a reference to it.
  m_configs.clear();
  LoadListed(bakedFolder() / subfolder, OnFailureEach());
}

void KivoAssetBundleManager::LoadListed(const std::string& path, Callback<> onFailure) {
  // Set before anything is loaded, since a failure may be counted before this method returns.
  m_total = 1;
  m_done = 0;
  if (path.empty()) return onFailure();
  LoadAssetBundle(path, kListBundle,
                  {&listLoader, [path](std::shared_ptr<Bundle> list) { OnCompleteManifest(path, list); }},
                  std::move(onFailure), false, false);
}

void KivoAssetBundleManager::OnCompleteManifest(const std::string& path, const std::shared_ptr<Bundle>& bundle) {
  const std::vector<std::string> names = linesOf(GetAsset(bundle, "AssetBundleManifest").value_or(""));
  // Raised before the loop, because bundles on disk finish within it and IsDone would otherwise be
  // true too early. A list without names leaves 1 of 1, which is done.
  m_total += countOf(names);
  ++m_done;
  const OnBundle OnCompleteEach{&listLoader, [](std::shared_ptr<Bundle>) { ++m_done; }};
  for (const std::string& name : names) LoadAssetBundle(path, name, OnCompleteEach, OnFailureEach(), false, false);
}

}  // namespace tessara
