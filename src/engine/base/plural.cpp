/*
 * Chooses the grammatical form for a count and lists the forms each rule can yield. The two
 * switches must agree: a form that pluralFormOf can return for a rule has to be in that rule's
 * list from formsOf.
 */
#include "engine/base/plural.h"

#include <array>

namespace tessara {
namespace {

using enum PluralForm;

// The teens are the exception: 2 to 4 and 22 to 24 pass, but 12 to 14 and 112 to 114 don't.
bool fewOfSlavic(long long n) { return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14); }

}  // namespace

std::string_view nameOf(PluralForm form) {
  // Follows the order of PluralForm, whose value is the index.
  static constexpr std::string_view kNames[] = {"zero", "one", "two", "few", "many", "other"};
  return kNames[static_cast<int>(form)];
}

PluralForm pluralFormOf(PluralRule rule, long long count) {
  const long long n = count < 0 ? -count : count;
  switch (rule) {
    case PluralRule::OneOther:
      return n == 1 ? One : Other;
    case PluralRule::ZeroOneOther:
      return n <= 1 ? One : Other;
    case PluralRule::EastSlavic:
      // 1, 21 and 101 take One, while 11 and 111 fall through to Many.
      if (n % 10 == 1 && n % 100 != 11) return One;
      return fewOfSlavic(n) ? Few : Many;
    case PluralRule::Polish:
      if (n == 1) return One;
      return fewOfSlavic(n) ? Few : Many;
    case PluralRule::Arabic:
      // The count itself is the index here, being 0, 1 or 2. Further on only the last two digits
      // matter: 103 is Few, 111 is Many, and 100 to 102 are Other.
      if (n <= 2) return std::array{Zero, One, Two}[n];
      if (n % 100 >= 3 && n % 100 <= 10) return Few;
      return n % 100 >= 11 ? Many : Other;
    case PluralRule::Invariable:
      return Other;
  }
  return Other;
}

std::span<const PluralForm> formsOf(PluralRule rule) {
  // Static, so that the returned spans stay valid after the call.
  static constexpr PluralForm kOneOther[] = {One, Other}, kSlavic[] = {One, Few, Many},
                              kArabic[] = {Zero, One, Two, Few, Many, Other}, kInvariable[] = {Other};
  switch (rule) {
    case PluralRule::OneOther:
    case PluralRule::ZeroOneOther:
      return kOneOther;
    case PluralRule::EastSlavic:
    case PluralRule::Polish:
      return kSlavic;
    case PluralRule::Arabic:
      return kArabic;
    case PluralRule::Invariable:
      return kInvariable;
  }
  return kInvariable;
}

}  // namespace tessara
