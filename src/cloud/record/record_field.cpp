#include "cloud/record/record_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/time/date_time_handler.h"
#include "engine/io/store.h"

namespace tessara {

namespace {

// A whole number that a stored key can hold; 7.0 is whole.
bool isInt(const Json& number) {
  using Limits = std::numeric_limits<int>;
  const double value = number.get<double>();
  return value == std::trunc(value) && value >= Limits::min() && value <= Limits::max();
}

}  // namespace

std::optional<Json> RecordField::readFrom(const Json& object) const {
  const auto found = object.find(key);
  return found == object.end() ? std::optional(absent) : read(*found);
}

std::optional<Json> RecordField::read(const Json& value) const {
  const bool number = absent.is_number() && value.is_number();
  if (!number && value.type() != absent.type()) return std::nullopt;
  if (value.empty()) return absent;
  const bool whole = absent.is_number_integer();
  if ((whole && !isInt(value)) || !fits(value)) return std::nullopt;
  return whole ? Json(value.get<int>()) : value;
}

RecordField RecordField::whenAbsent(Json value) && {
  absent = std::move(value);
  return std::move(*this);
}

Json captureFields(const RecordFields& fields) {
  Json object = Json::object();
  for (const RecordField& each : fields) object[each.key] = each.capture();
  return object;
}

std::optional<Json> readFields(const RecordFields& fields, const Json& object) {
  Json read = Json::object();
  for (const RecordField& each : fields) {
    auto value = each.readFrom(object);
    if (!value) return std::nullopt;
    read[each.key] = std::move(*value);
  }
  return read;
}

void restoreFields(const RecordFields& fields, const Json& object) {
  for (const RecordField& each : fields)
    if (const auto value = each.readFrom(object)) each.restore(*value);
}

namespace field {

std::function<bool(const Json&)> atLeast(int least) {
  return [least](const Json& value) { return value.get<double>() >= least; };
}

RecordField entriesLike(RecordField list, const RecordField& entry) {
  list.fits = [entry](const Json& values) {
    return std::ranges::all_of(values, [&](const Json& value) { return entry.read(value).has_value(); });
  };
  return list;
}

namespace {

template <class Element>
RecordField listOf(const std::string& key, const Keys& stored, Element element) {
  RecordFields entries;
  for (const std::string& each : stored) entries.push_back(element(each));
  RecordField list{key, Json::array(),
                   [entries] {
                     Json list = Json::array();
                     for (const RecordField& each : entries) list.push_back(each.capture());
                     return list;
                   },
                   [entries](const Json& list) {
                     for (std::size_t i = 0; i < std::min(entries.size(), list.size()); ++i)
                       entries[i].restore(list[i]);
                   }};
  return entries.empty() ? list : entriesLike(std::move(list), entries.front());
}

Json partsOf(DateTime time) {
  return {time.year(), time.month(), time.day(), time.hour(), time.minute(), time.second()};
}

// The month is second and the time of day last, whichever of the year and the day leads.
void restoreDate(const std::string& id, const Json& parts, int yearAt, int dayAt) {
  if (parts.size() < 6) return;
  const auto part = [&](int index) { return asInt(parts[index], -1); };
  if (const auto time = DateTime::of(part(yearAt), part(1), part(dayAt), part(3), part(4), part(5)))
    DateTimeHandler::SetDateTimeData(id, *time);
}

}  // namespace

RecordField integer(const std::string& key, const std::string& stored, int fallback) {
  return {key, 0, [=] { return store().getInt(stored, fallback); },
          [=](const Json& value) { store().setInt(stored, asInt(value)); }};
}

RecordField integer(const std::string& key, int fallback) { return integer(key, key, fallback); }

RecordField count(const std::string& key, const std::string& stored, int fallback, int least) {
  RecordField counted = integer(key, stored, fallback);
  // So that what this device sends can be read back, whatever a damaged save held.
  counted.capture = [=] { return std::max(store().getInt(stored, fallback), least); };
  counted.fits = atLeast(least);
  return counted;
}

RecordField flag(const std::string& key, const std::string& stored, int fallback) {
  return {key, false, [=] { return store().getInt(stored, fallback) == 1; },
          [=](const Json& value) { store().setInt(stored, asBool(value)); }};
}

RecordField bit(const std::string& key, const std::string& stored, int fallback) {
  return {key, 0, [=] { return store().getInt(stored, fallback) == 1 ? 1 : 0; },
          [=](const Json& value) { store().setInt(stored, asInt(value) == 1); }};
}

RecordField volume(const std::string& key, const std::string& stored) {
  return {key, 0.0,
          [=] {
            const float held = store().getFloat(stored, 1);
            const float level = std::isnan(held) ? 1.f : std::clamp(held, 0.f, 1.f);
            return level == std::floor(level) ? Json(std::lround(level)) : Json(level);  // 1, not 1.0
          },
          [=](const Json& value) { store().setFloat(stored, static_cast<float>(asNumber(value))); },
          [](const Json& value) { return value.get<double>() >= 0 && value.get<double>() <= 1; }};
}

RecordField text(const std::string& key, const std::string& stored, const std::string& fallback) {
  return {key, "", [=] { return store().getText(stored, fallback); },
          [=](const Json& value) { store().setText(stored, asText(value, fallback)); }};
}

RecordField constant(const std::string& key, const Json& value) {
  return {key, value, [=] { return value; }, [](const Json&) {}};
}

RecordField integers(const std::string& key, const Keys& stored) {
  return listOf(key, stored, [](const std::string& each) { return integer(each); });
}

RecordField counts(const std::string& key, const Keys& stored) {
  return listOf(key, stored, [](const std::string& each) { return count(each, each); });
}

RecordField texts(const std::string& key, const Keys& stored, const std::string& fallback) {
  return listOf(key, stored, [&](const std::string& each) { return text(each, each, fallback); });
}

RecordField dateYearFirst(const std::string& key, const std::string& id) {
  RecordField date{key, partsOf({}), [=] { return partsOf(DateTimeHandler::GetDateTimeData(id)); },
                   [=](const Json& parts) { restoreDate(id, parts, 0, 2); }};
  return entriesLike(std::move(date), integer(key));
}

RecordField dateDayFirst(const std::string& key, const std::string& id) {
  Keys stored;
  for (const char* part : {"Day", "Month", "Year", "Hour", "Minute", "Second"})
    stored.push_back(id + "dateTime." + part);
  RecordField date = integers(key, stored);
  date.restore = [=](const Json& parts) { restoreDate(id, parts, 2, 0); };
  return date;
}

RecordField dateText(const std::string& key, const std::string& id) {
  return {key, "", [=] { return DateTimeHandler::GetDateTimeData(id).format(); },
          [=](const Json& value) {
            store().setText(key, asText(value));
            if (const auto parsed = parseDate(asText(value))) DateTimeHandler::SetDateTimeData(id, parsed->time);
          }};
}

}  // namespace field
}  // namespace tessara
