#pragma once

#include <string>

#include "engine/base/signal.h"

// The advertising consent form, whose answer is kept. Scripted as "consent" and "consent-form".
// A simulated device lies where no consent is needed, until `next consent required` moves it.
namespace tessara::consent_service {

enum class Status { Unknown, NotRequired, Required, Obtained };
// The error's message, or nothing.
using Answer = Callback<const std::string&>;

Status status();
std::string statusName();
bool privacyOptionsRequired();
void update(Answer answer);
// The buttons are "Accept adverts" and "Refuse adverts". After a refusal the status stays Required, with no new form.
void showFormIfRequired(Answer answer);
// Forgets the player's answer.
void reset();

}  // namespace tessara::consent_service
