#pragma once
// i18n/bundle.h: a bundle of parsed Fluent resources for one locale, and the resolver that
// formats its messages with named arguments.
//
// The resolver writes numbers through the number formatter set on the bundle, selects plural
// variants with the locale's cardinal plural rules, and never adds Unicode isolation marks around
// placeables. An unresolvable reference is written as the reference in braces ("{$count}") and
// reported in the error list.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "i18n/args.h"
#include "i18n/fluent.h"
#include "i18n/language.h"

namespace tavro::i18n::fluent {

using NumberFormatter = std::optional<std::string> (*)(const FluentNumber& number,
                                                       const LanguageId& language);

class Bundle {
 public:
  explicit Bundle(LanguageId locale);
  ~Bundle();
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  const LanguageId& locale() const { return locale_; }
  void set_number_formatter(NumberFormatter formatter) { number_formatter_ = formatter; }
  // Adds a resource's messages and terms; an id already defined keeps its first definition.
  void add_resource(Resource resource);

  const Message* message(std::string_view id) const;
  const Term* term(std::string_view id) const;

  // Appends the formatted pattern to `out`; problems are appended to `errors`.
  void format_pattern(const Pattern& pattern, std::span<const Arg> args, std::string& out,
                      std::vector<std::string>& errors) const;

  // The plural category ("zero", "one", "two", "few", "many", "other") of a number.
  std::string_view plural_category(const FluentNumber& number) const;
  // A number as text through the bundle's formatter, or the default writing when it gives nothing.
  std::string write_number(const FluentNumber& number) const;

 private:
  struct Rules;
  struct Scope;
  struct ExpressionWriter;  // the steps of write_expression (bundle.cpp)
  void write_expression(const Expression& e, Scope& scope, std::string& out) const;
  void write_elements(const Pattern& p, Scope& scope, std::string& out) const;

  LanguageId locale_;
  NumberFormatter number_formatter_ = nullptr;
  std::vector<std::unique_ptr<Resource>> resources_;
  std::unordered_map<std::string_view, const Message*> messages_;
  std::unordered_map<std::string_view, const Term*> terms_;
  std::unique_ptr<Rules> rules_;
};

// The default writing of a number: shortest round-trip digits without exponent, padded to the
// minimum fraction digits, or rounded to the maximum ones.
std::string plain_number_text(const FluentNumber& number);

}  // namespace tavro::i18n::fluent
