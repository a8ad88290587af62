/*
 * Feeds raw bytes to the parsers of outside data and, where they accept the input, on to the code
 * that uses the result. Each entry of kReaders pairs a name with such a function and with a
 * function that makes its starting samples. Input that a parser refuses in its own way is a normal
 * return, while an exception that escapes is a failure. Several readers share one running game, so
 * what an input changes there can reach the next one; readCloudRecord puts the store back for that
 * reason.
 */
#include "fuzz/readers.h"

#include "analytics/config/remote_config_handler.h"
#include "cloud/record/player_cloud_data.h"
#include "content/kivo_asset_bundle_manager.h"
#include "drive/bot.h"
#include "drive/driver.h"
#include "engine/io/bundle.h"
#include "engine/io/localisation.h"
#include "engine/io/resources.h"
#include "engine/media/picture_header.h"
#include "engine/media/typesetter.h"
#include "engine/prelude.h"
#include "host/event_calendar.h"
#include "rewards/events/event_data.h"
#include "rewards/timed/timer_base_reward_data.h"
#include "rooms/format/room_file.h"
#include "support/zip_of.h"
#include "word/dictionary/definitions.h"
#include "word/format/level_list.h"
#include "word/format/position_file.h"

namespace tessara {
namespace {

using Samples = std::vector<std::string>;

// value() makes a baked file that cannot be read an error here, instead of an empty sample that
// would go unnoticed.
std::string baked(const std::string& name) { return readFile(bakedFolder() / name).value(); }

// For the readers that are part of a running game.
Driver& runningGame() {
  // Built on the first call, so readers that need no game do not pay for a launch. It is not
  // deleted, so its destructor does not run at exit.
  static Driver* const game = [] {
    auto* made = new Driver;
    made->launch();
    made->wait(1);
    return made;
  }();
  return *game;
}

// What is read for the player's eyes goes on to the typesetter, markup and all.
void typeset(const std::string& text) {
  measureText({.text = text, .language = "en", .box = {800, 600}, .wrap = true, .markup = true});
}

void readSettings(const std::string& bytes) {
  // Only SettingsError is caught. Any other exception leaves the reader and counts as a finding.
  try {
    parseSettings(bytes).resolve("index.html");
  } catch (const SettingsError&) {
    // The clear error that a bad file is owed.
  }
}

void readRemoteConfig(const std::string& bytes) {
  Driver& game = runningGame();
  RemoteConfigHandler::Instance->ProcessJsonData(bytes);
  // One frame runs after the new config is taken in, so trouble that shows only when the game next
  // updates falls to this input.
  game.frame();
}

void readEventsFile(const std::string& bytes) {
  runningGame();
  // The events are read as given and again after rollEvents() has moved them for a fixed date. The
  // results of kind() and key() are dropped; the calls are there to run on parsed values.
  for (const std::string& file : {bytes, rollEvents(bytes, *DateTime::of(2030, 1, 1))})
    for (const EventData& event : readEvents(file)) event.kind(), event.key();
}

void readBundle(const std::string& bytes) {
  const auto bundle = Bundle::open(bytes);
  // Refusing the bytes is a proper answer. Once a bundle opens, each name it lists must be a
  // relative path that passes the check and must have readable contents, or the throw below
  // reports it.
  if (!bundle) return;
  for (const std::string& name : bundle->names())
    if (!isSafeRelativePath(name) || !bundle->read(name)) throw std::logic_error("a bad entry was let through");
  Localisation::holdsTexts(*bundle);
}

void readRoom(const std::string& bytes) {
  if (const auto room = readRoomFile(bytes)) room->total(room->objects);
}

void readLevel(const std::string& bytes) {
  const WordFile file = readWordFile(bytes);
  // cutIntoLayers() gets only words in which faultInWords() found nothing wrong, so that check is
  // its precondition here.
  if (faultInWords(file.words).empty()) cutIntoLayers(file.words);
}

void readPositions(const std::string& bytes) {
  // Read once and kept for all inputs. It is the level that positionSamples() takes its positions
  // from, so the unchanged sample meets the words it belongs to.
  static const Words words = readWordFile(baked("game/levels/main/Level001.txt")).words;
  faultInPositionFile(bytes, words);
  // Nested as they are, few changes to a whole file leave a variant readable.
  faultInVariant(readVariant(bytes), words);
}

Samples positionSamples() {
  const std::string file = baked("game/levels/main/Level001_Position.json");
  // The file is a list of strings that are themselves lists of strings, so two readStringList()
  // calls reach the first variant. It is a sample of its own because readPositions() also hands
  // its bytes straight to readVariant().
  return {file, readStringList(readStringList(file).at(0)).at(0)};
}

// Leaves the next input a device that is as it was.
void readCloudRecord(const std::string& bytes) {
  runningGame();
  const auto record = PlayerCloudData::FromJson(parseJson(bytes));
  if (!record) return;
  // Copied before SetPlayerCloudData() writes to the store. Setting the old values again would not
  // be enough to restore it, since keys that only the record brought would stay; hence removeAll()
  // first.
  const auto before = store().all();
  record->ServerPanelStoryCount();
  SetPlayerCloudData(*record);
  writeJson(GetPlayerCloudData().ToJson());
  store().removeAll();
  for (const auto& [key, value] : before) store().set(key, value);
}

Samples cloudRecordSamples() {
  // The bot plays first, so the first sample is the record of a game in use. The second is a small
  // one written by hand.
  Bot(runningGame()).play(3);
  return {writeJson(GetPlayerCloudData().ToJson()), R"({"level": 1, "gc_37": 1, "unlocked": [1], "option": []})"};
}

void readTimedRewards(const std::string& bytes) {
  runningGame();
  const auto rewards = readPendingRewards(parseJson(bytes), kTimedRewardFileKeys);
  if (!rewards) return;
  // The remaining time is worked out for its own sake, since a parsed date can still fail in
  // arithmetic. Writing the rewards back then covers the other direction.
  for (const TimerBaseRewardSaveData& each : *rewards) each.RemainingDateTime();
  writeJson(writePendingRewards(*rewards, kTimedRewardFileKeys));
}

Samples timedRewardSamples() {
  // Made with the same writer and the same keys that readTimedRewards() uses, so the sample
  // follows a change of the format.
  const PendingRewards rewards{{ETimerRewardType::RoomComplete, "Story1", *DateTime::of(2030, 1, 2, 3, 4, 5)}};
  return {writeJson(writePendingRewards(rewards, kTimedRewardFileKeys))};
}

void readDate(const std::string& bytes) {
  // The clock is fixed, so an input gives the same result on each run. An offset of -11 hours
  // pushes dates over the ends of the range: a local time late on 31 December 9999 is already in
  // the year 10000 in UTC.
  const Clock clock(*DateTime::of(2030, 1, 1), TimeSpan::fromHours(-11));
  for (const auto date : {clock.parseToUtc(bytes), clock.parseToLocal(bytes)})
    if (date) date->httpFormat();
}

void readSheet(const std::string& bytes) {
  runningGame();
  const Resources none("none");  // to load the built-in texts for each input would take most of the time
  Localisation texts(store(), none);
  texts.importCsv(bytes);
  // Of all the imported keys just this one is typeset, so the sample sheet defines it, with
  // quotes, a comma, a line break and markup in one cell.
  typeset(texts.translate("common/ok"));
}

// The names are what READER is compared with. Samples are functions and not ready strings, so
// baked files are read, and the bot plays, only for the reader that was chosen.
const FuzzedReader kReaders[] = {
    {"settings", readSettings,
     [] { return Samples{R"({"buildType": "Test", "host": "http://127.0.0.1:1/", "appVersion": "1.2.3"})"}; }},
    {"remote_config", readRemoteConfig, [] { return Samples{baked("host/live/v1/android/config.json")}; }},
    {"events", readEventsFile, [] { return Samples{baked("host/events/EventsData.json")}; }},
    {"manifest", [](const std::string& bytes) { readBundleManifest(bytes); },
     [] { return Samples{baked("host/rooms/story5.manifest")}; }},
    {"bundle", readBundle,
     [] {
       return Samples{zipOf({{"text/en.json", R"({"a": "b"})"}, {"rooms/long", std::string(2000, 'x')}})};
     }},
    {"picture_header", [](const std::string& bytes) { hasDrawableHeader(bytes); },
     [] { return Samples{baked("game/pictures/icons/star.png")}; }},
    {"room", readRoom,
     [] {
       return Samples{baked("game/rooms/Story1.json"), baked("game/rooms/Story2.json")};
     }},
    {"level_list", [](const std::string& bytes) { readLevelList(bytes); },
     [] { return Samples{baked("game/levels/gift_box/list.json")}; }},
    {"level", readLevel, [] { return Samples{baked("game/levels/main/Level020.txt")}; }},
    {"positions", readPositions, positionSamples},
    {"cloud_record", readCloudRecord, cloudRecordSamples},
    {"timed_rewards", readTimedRewards, timedRewardSamples},
    {"dictionary", [](const std::string& bytes) { typeset(definitionsText(bytes)); },
     [] { return Samples{R"([{"text": "A <xref>small</xref> cat.", "partOfSpeech": "<size=9>noun</size>"}, {}])"}; }},
    {"date", readDate,
     [] {
       // Four ways to write a date, two of them at the last and first day that a four-digit year
       // can hold.
       return Samples{"Tue, 01 Jan 2030 10:00:00 GMT", "9999-12-31T23:59:59.5+02:00", "01/01/0001 00:00:00",
                      "January 31, 2030 10:00 PM"};
     }},
    {"sheet", readSheet,
     [] { return Samples{"Key,English,German\r\ncommon/ok,\"<b>\"\"O,K\"\"</b>\n<color=#fff>!</color>\",Gut\n"}; }},
};

}  // namespace

// The array lives as long as the program, so the pointer that main.cpp keeps to one entry stays
// valid.
std::span<const FuzzedReader> fuzzedReaders() { return kReaders; }

}  // namespace tessara
