/*
 * Makes up accounts from a number and signs in with them. The player's choice on the sheet is
 * stored in device memory, and the silent sign-in rebuilds the same account from that number. The
 * auth service then recognises the account by its token and code. All of these derive from the
 * number, so no list of accounts is needed.
 */
#include "platform/accounts.h"

#include "engine/io/web.h"
#include "engine/ui/text.h"
#include "platform/device_memory.h"
#include "platform/outside.h"
#include "platform/sheet.h"

namespace tessara {
namespace {

using Status = ServiceTask::Status;

constexpr int kAccountCount = 2;
constexpr const char* kChosenAccount = "account";

std::string tokenOf(int number) { return fmt::format("local-token-{}", number); }
std::string codeOf(int number) { return fmt::format("local-code-{}", number); }

// The email and token are filled only when asked for. An account made without requestIdToken has
// an empty token, which auth_service turns down.
Account accountOf(int number, const sign_in_service::Configuration& asked) {
  return {.userId = fmt::format("account{}", number),
          .displayName = fmt::format("Player {}", number),
          .givenName = "Player",
          .email = asked.requestEmail ? fmt::format("player{}@example.com", number) : "",
          .idToken = asked.requestIdToken ? tokenOf(number) : "",
          .serverAuthCode = codeOf(number)};
}

}  // namespace

ServiceResult<Account> sign_in_service::signIn(const Configuration& configuration) {
  // The caller gets this task before the answer comes, while the callbacks hold copies of it, so
  // this relies on copies sharing one outcome.
  const ServiceResult<Account> task;
  answerLater("sign-in", task, [=] {
    // The connection is looked at when the answer is due, not when the sign-in was asked for.
    if (!web().reachable()) return task.end(Status::Failed);
    Sheet& sheet = Sheet::show({"icons/cloud", "platform/signInTitle", "platform/signInMessage"});
    sheet.detail().setTerm("platform/signInChoose");
    sheet.addDismissal("Cancel sign-in", "common/cancel", [task] { task.end(Status::Cancelled); });
    for (int number = 1; number <= kAccountCount; ++number)
      sheet.addChoice(fmt::format("Account {}", number), fmt::format("platform/account{}", number), [=] {
        // Stored before the task succeeds, so whatever runs on success already finds the choice.
        deviceMemory().remember(kChosenAccount, number);
        task.succeed(accountOf(number, configuration));
      });
  });
  return task;
}

ServiceResult<Account> sign_in_service::signInSilently(const Configuration& configuration) {
  const ServiceResult<Account> task;
  answerLater("sign-in", task, [=] {
    // No stored choice reads as 0, which is why the accounts are numbered from 1.
    const int number = asInt(deviceMemory().recall(kChosenAccount));
    if (number == 0 || !web().reachable()) return task.end(Status::Failed);
    task.succeed(accountOf(number, configuration));
  });
  return task;
}

// Only the stored choice is forgotten: silent sign-in then fails until the player picks an account
// again.
void sign_in_service::signOut() { deviceMemory().remember(kChosenAccount, nullptr); }

ServiceResult<std::string> auth_service::signIn(const std::string& idToken, const std::string& serverAuthCode) {
  const ServiceResult<std::string> task;
  answerLater("auth", task, [=] {
    // Token and code must belong to the same number: the token of account 1 with the code of
    // account 2 fails. Offline, the loop does not start and the task fails too.
    for (int number = 1; number <= kAccountCount && web().reachable(); ++number)
      if (idToken == tokenOf(number) && serverAuthCode == codeOf(number))
        return task.succeed(fmt::format("user{}", number));
    task.end(Status::Failed);
  });
  return task;
}

ServiceTask social_games_service::authenticate() {
  outside().record("social", {{"call", "authenticate"}});
  // The function is evaluated by the task, so the result follows the connection at that time.
  return ServiceTask("social", [] { return web().reachable() ? Status::Succeeded : Status::Failed; });
}

}  // namespace tessara
