#include "cloud/record/record_field.h"

#include <cmath>

#include "core/time/date_time_handler.h"
#include "engine/io/store.h"

namespace tessara {

Json RecordField::readFrom(const Json& object) const {
  const Json& value = member(object, key);
  if (absent.is_number_integer()) return std::max(asInt(value, absent.get<int>()), least);
  if (absent.is_number_float()) return value.is_number() ? value : absent;
  return value.type() == absent.type() && !value.empty() ? value : absent;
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

Json readFields(const RecordFields& fields, const Json& object) {
  Json read = Json::object();
  for (const RecordField& each : fields) read[each.key] = each.readFrom(object);
  return read;
}

void restoreFields(const RecordFields& fields, const Json& object) {
  for (const RecordField& each : fields) each.restore(each.readFrom(object));
}

namespace field {
namespace {

template <class Element>
RecordField listOf(const std::string& key, const Keys& stored, Element element) {
  RecordFields entries;
  for (const std::string& each : stored) entries.push_back(element(each));
  return {key, Json::array(),
          [entries] {
            Json list = Json::array();
            for (const RecordField& each : entries) list.push_back(each.capture());
            return list;
          },
          [entries](const Json& list) {
            for (std::size_t i = 0; i < std::min(entries.size(), list.size()); ++i) entries[i].restore(list[i]);
          }};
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
  counted.least = least;
  counted.restore = [=](const Json& value) { store().setInt(stored, std::max(asInt(value), least)); };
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
  return {
      key, 0.0,
      [=] {
        const float level = store().getFloat(stored, 1);
        return level == std::floor(level) ? Json(std::lround(level)) : Json(level);  // 1, not 1.0
      },
      [=](const Json& value) { store().setFloat(stored, static_cast<float>(std::clamp(asNumber(value), 0., 1.))); }};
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
  return {key, partsOf({}), [=] { return partsOf(DateTimeHandler::GetDateTimeData(id)); },
          [=](const Json& parts) { restoreDate(id, parts, 0, 2); }};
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
