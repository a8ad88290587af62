#pragma once

#include <string>

#include "platform/service_task.h"

namespace tessara {

struct Account {
  std::string userId, displayName, givenName, email;
  std::string idToken, serverAuthCode;
};

// Signing in with the phone's accounts. The stand-in offers two made-up ones, the same on every device, on a sheet with
// the buttons "Account 1", "Account 2" and "Cancel sign-in". Scripted as "sign-in".
namespace sign_in_service {
struct Configuration {
  std::string webClientId;
  bool requestEmail = false;
  bool requestIdToken = false;
};
ServiceResult<Account> signIn(const Configuration& configuration);
// With the account last chosen on this device; fails when there is none.
ServiceResult<Account> signInSilently(const Configuration& configuration);
void signOut();
}  // namespace sign_in_service

// Exchanges an account's credential for the user id that cloud files go by. Scripted as "auth".
namespace auth_service {
ServiceResult<std::string> signIn(const std::string& idToken, const std::string& serverAuthCode);
}

// The platform's social-games service. Scripted as "social".
namespace social_games_service {
ServiceTask authenticate();
}

}  // namespace tessara
