#include "content/kivo_language_source_manager.h"

#include "analytics/config/remote_config_handler.h"
#include "content/kivo_asset_bundle_manager.h"
#include "core/framework/persistent.h"
#include "engine/io/localisation.h"
#include "engine/prelude.h"

namespace tessara {

void KivoLanguageSourceManager::onCreate() { becomePersistentInstance(Instance, *this); }

bool KivoLanguageSourceManager::IsRemoteFetchPending() {
  return !RemoteConfigHandler::Instance || !RemoteConfigHandler::Instance->RemoteFetchCompleted;
}

Routine KivoLanguageSourceManager::Load() {
  co_await until([] { return !IsRemoteFetchPending(); });
  const int local = GameLanguageBundleVersionNumber;
  const int remote = tempRemoteLanguageBundleVersionNumber = RemoteConfigHandler::Instance->RemoteLanguageBundleVersion;
  logDebug("KivoLanguageSourceManager 1");
  if (local >= remote && !GameLanguageBundleCached) co_return;
  logDebug("KivoLanguageSourceManager 2");
  // A mark without its bundle means nothing is cached: the manifest is asked for again.
  const bool cached = GameLanguageBundleCached && KivoAssetBundleManager::IsCached(bundleName);
  KivoAssetBundleManager::LoadAssetBundle(
      RemoteConfigHandler::Instance->FinalURL, bundleName,
      {this, [this](std::shared_ptr<Bundle> bundle) { OnComplete(std::move(bundle)); }}, {this, OnFailure}, false,
      local == remote && cached, ContentCheck(HoldsPlayersTexts));
}

// A bundle that lacks the player's own language would leave the built-in texts in place for good.
bool KivoLanguageSourceManager::HoldsPlayersTexts(const Bundle& bundle) {
  return Localisation::holdsTexts(bundle, localisation().language());
}

void KivoLanguageSourceManager::OnComplete(std::shared_ptr<Bundle> bundle) {
  if (!localisation().install(std::move(bundle))) return OnFailure();
  // A build that no manifest named is not cached; it serves this run, and the next one asks again.
  if (!KivoAssetBundleManager::IsCached(bundleName))
    return logWarning("The texts of the language bundle are used, but are not cached: its manifest names no build");
  GameLanguageBundleVersionNumber = tempRemoteLanguageBundleVersionNumber;
  GameLanguageBundleCached = true;
  logDebug("KivoLanguageSourceManager OnComplete!");
}

void KivoLanguageSourceManager::OnFailure() { logDebug("KivoLanguageSourceManager OnFailure!"); }

}  // namespace tessara
