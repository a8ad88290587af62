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
  KivoAssetBundleManager::LoadAssetBundle(
      RemoteConfigHandler::Instance->FinalURL, bundleName,
      {this, [this](std::shared_ptr<Bundle> bundle) { OnComplete(std::move(bundle)); }}, {this, OnFailure}, false,
      local == remote, Localisation::holdsTexts);
}

void KivoLanguageSourceManager::OnComplete(std::shared_ptr<Bundle> bundle) {
  if (!localisation().install(std::move(bundle))) return OnFailure();
  GameLanguageBundleVersionNumber = tempRemoteLanguageBundleVersionNumber;
  GameLanguageBundleCached = true;
  logDebug("KivoLanguageSourceManager OnComplete!");
}

void KivoLanguageSourceManager::OnFailure() { logDebug("KivoLanguageSourceManager OnFailure!"); }

}  // namespace tessara
