#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace tessara {

// One key of the cloud record, and how its value is taken from the stored state and put back.
struct RecordField {
  std::string key;
  Json absent;  // what a record without the key reads as; it also gives the value's type
  std::function<Json()> capture;
  std::function<void(const Json&)> restore;
  // Whether a value of the right type is one that the stored key can hold; for a list, every entry.
  std::function<bool(const Json&)> fits = [](const Json&) { return true; };

  // This field's value in a fetched object, `absent` when the object lacks the key or holds an empty list, text or
  // object. None, which makes the record unreadable, for a value of another type, null included, or one that does not
  // fit, such as a number out of its range or a fraction where a whole number belongs.
  std::optional<Json> readFrom(const Json& object) const;
  std::optional<Json> read(const Json& value) const;
  RecordField whenAbsent(Json value) &&;
};

using RecordFields = std::vector<RecordField>;

Json captureFields(const RecordFields& fields);
// None when any field's value cannot be read.
std::optional<Json> readFields(const RecordFields& fields, const Json& object);
// In the fields' order, so that of two which share a stored key the later one stays.
void restoreFields(const RecordFields& fields, const Json& object);

// The kinds of field. Each takes the record's key, and then where the value is stored and its default there.
namespace field {

using Keys = std::vector<std::string>;

std::function<bool(const Json&)> atLeast(int least);
// A list whose every entry reads as `entry` reads its value; the list may be longer or shorter than the stored keys.
RecordField entriesLike(RecordField list, const RecordField& entry);

RecordField integer(const std::string& key, const std::string& stored, int fallback = 0);
// For a value that goes by its stored key in the record too.
RecordField integer(const std::string& key, int fallback = 0);
// A balance, a booster or a level, which holds no less than `least`: a stored value below it travels as `least`.
RecordField count(const std::string& key, const std::string& stored, int fallback = 0, int least = 0);
// A stored 1 travels as true, or for `bit` as 1; anything else as false or 0.
RecordField flag(const std::string& key, const std::string& stored, int fallback = 0);
RecordField bit(const std::string& key, const std::string& stored, int fallback = 0);
RecordField volume(const std::string& key, const std::string& stored);  // from 0 to 1
RecordField text(const std::string& key, const std::string& stored, const std::string& fallback = "");
// Always written like this, and never restored.
RecordField constant(const std::string& key, const Json& value);

// One entry for each stored key. A restore stops at the end of the shorter list.
RecordField integers(const std::string& key, const Keys& stored);
RecordField counts(const std::string& key, const Keys& stored);
RecordField texts(const std::string& key, const Keys& stored, const std::string& fallback);

// Dates kept under an id, as whole numbers. One that is not valid is not restored.
RecordField dateYearFirst(const std::string& key, const std::string& id);
RecordField dateDayFirst(const std::string& key, const std::string& id);  // six zeros when it was never set
RecordField dateText(const std::string& key, const std::string& id);      // also restored as a text under `key`

}  // namespace field
}  // namespace tessara
