/*
 * Turns the text of the events file into EventData records and holds the table of the event kinds
 * that the game knows. readEvents walks the numbered entries and, within each, the numbered gifts,
 * while small readers convert the single values. A bad value is replaced rather than rejected, so
 * one faulty field does not cost the whole event. An event's kind is not stored but looked up from
 * its name on each call.
 */
#include "rewards/events/event_data.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/io/clock.h"

namespace tessara {
namespace {

constexpr const char *rootName = "Data", *eventNameID = "EventData", *eventRewardID = "eventRewards",
                     *rewardID = "reward";

using enum EventKind;
constexpr std::array kUsualGifts{2, 6, 12}, kGiftBoxGifts{3, 8, 15};
// By EventKind.
constexpr KnownEvent kKnownEvents[] = {
    {DoubleHearts, "2X Heart Event", "events/hearts", "Events/hearts", "Events/heartsRules", "", kUsualGifts},
    {GiftBox, "Gift Box Event", "events/gift_box", "Events/giftBox", "Events/giftBoxRules", "", kGiftBoxGifts},
    {StackCards, "Stack Cards Event", "events/cards", "Events/cards", "Events/cardsRules", "events/card", kUsualGifts},
    {Birthday, "Happy Birthday Event", "events/birthday", "Events/birthday", "Events/birthdayRules", "events/candle",
     kUsualGifts},
    {Unknown, "", "", "Events/title", "", "", kUsualGifts}};

// A number may also be written as a text.
int wholeNumber(const Json& object, std::string_view key) {
  // The text "12" gives 12 and a text that is no number gives 0.
  const Json& value = member(object, key);
  return value.is_string() ? asInt(Json(parseNumber(asText(value)).value_or(0))) : asInt(value);
}

// The members "<prefix>1", "<prefix>2" and so on, as far as the object has members.
std::vector<const Json*> numbered(const Json& object, const char* prefix) {
  // The pointers lead into the object passed in, so the parsed file must stay alive while they are
  // used. Numbers are tried only up to the member count, so keep the numbering in the file free of
  // gaps.
  std::vector<const Json*> found;
  for (int number = 1; number <= countOf(object); ++number)
    if (const Json& each = member(object, prefix + std::to_string(number)); each.is_object()) found.push_back(&each);
  return found;
}

DateTime readDate(const Json& event, const char* key, const char* label, int position) {
  // An unreadable date is logged and becomes the default DateTime; the event is still kept.
  const auto date = deviceClock().parseToUtc(textOf(event, key));
  if (!date) logError("Invalid {} time {}", label, position);
  return date.value_or(DateTime{});
}

// The file comes from outside: an amount below nothing would take from the player's balance.
int amount(const Json& gift, std::string_view key) {
  const int value = wholeNumber(gift, key);
  if (value < 0) logWarning("Event reward {} of {} counts as 0", key, value);
  return std::max(value, 0);
}

AllRewards readGift(const Json& gift) {
  // The values are matched to the fields of AllRewards by position, so a change of order there has
  // to be repeated here. The level is a threshold, not an amount, and is not raised to 0.
  return {wholeNumber(gift, "atLevel"), amount(gift, "Gems"),      amount(gift, "Coins"),
          amount(gift, "Gloves"),       amount(gift, "Hammer"),    amount(gift, "Firework"),
          amount(gift, "Lives"),        boolOf(gift, "is2xEvent"), amount(gift, "UnlimitedLivesTime")};
}

}  // namespace

// The enum's value is the row number, so a new kind needs its row at the same place in the table.
const KnownEvent& knownEvent(EventKind kind) { return kKnownEvents[static_cast<int>(kind)]; }

EventKind EventData::kind() const {
  // The comparison is exact, including case and spaces, and anything else counts as Unknown.
  for (const KnownEvent& known : kKnownEvents)
    if (eventName == known.name) return known.kind;
  return Unknown;
}

std::vector<EventData> readEvents(std::string_view text) {
  const Json file = parseJson(text);
  std::vector<EventData> events;
  for (const Json* entry : numbered(member(file, rootName), eventNameID)) {
    EventData event;
    event.eventName = textOf(*entry, "eventName");
    event.minRequiredLevel = wholeNumber(*entry, "minLevelRequired");
    event.status = boolOf(*entry, "status");
    // The position in a log message counts from 0, as the event is appended only after its dates
    // are read.
    event.startDateTime = readDate(*entry, "startDate", "Start", countOf(events));
    event.endDateTime = readDate(*entry, "endDate", "End", countOf(events));
    for (const Json* gift : numbered(member(*entry, eventRewardID), rewardID))
      event.eventRewards.push_back(readGift(*gift));
    // The file's order is kept, and it matters: among several events that qualify, selection takes
    // the last.
    events.push_back(std::move(event));
  }
  return events;
}

}  // namespace tessara
