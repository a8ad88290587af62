#pragma once

#include <span>
#include <string_view>

namespace tessara {

// How a language's words change with a count.
enum class PluralRule {
  OneOther,      // 1, and every other count
  ZeroOneOther,  // 0 and 1 take the singular
  EastSlavic,    // 1, 21, 31…; 2–4, 22–24…; the rest
  Polish,        // 1; 2–4, 22–24…; the rest
  Arabic,        // 0; 1; 2; 3–10 of each hundred; 11–99 of each hundred; the rest
  Invariable,    // one form for every count
};

// The forms a counted term is written in, as their names appear after "#" in its stored name.
enum class PluralForm { Zero, One, Two, Few, Many, Other };

std::string_view nameOf(PluralForm form);
PluralForm pluralFormOf(PluralRule rule, long long count);
// Those that whole counts reach, each of which a counted term must give.
std::span<const PluralForm> formsOf(PluralRule rule);

}  // namespace tessara
