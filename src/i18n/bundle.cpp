#include "i18n/bundle.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tavro::i18n::fluent {

// The locale is kept beside the rules because plural_category also formats with it. The rules
// pointer is null when ICU could not supply them.
struct Bundle::Rules {
  std::unique_ptr<icu::PluralRules> rules;
  icu::Locale locale;
};

// The state of one format_pattern call. The error list is shared by reference, while a term gets a
// Scope of its own with other arguments.
struct Bundle::Scope {
  std::span<const Arg> args;
  std::vector<std::string>& errors;
  int depth = 0;
};

namespace {

// Ends cycles, such as a message that refers to itself: each reference passes through
// write_expression, which counts the level.
constexpr int MAX_DEPTH = 100;

// The first argument of that name wins when a name is given twice.
const Arg* find_arg(std::span<const Arg> args, std::string_view name) {
  for (const Arg& a : args)
    if (a.name == name) return &a;
  return nullptr;
}

// The returned view points at a literal, so it outlives the ICU string it was compared with.
std::string_view category_name(const icu::UnicodeString& s) {
  static constexpr std::string_view names[] = {"zero", "one", "two", "few", "many", "other"};
  for (std::string_view n : names) {
    if (s == icu::UnicodeString(n.data(), static_cast<int32_t>(n.size()), US_INV)) return n;
  }
  return "other";
}

// The whole text must parse, so "12a" gives nothing. Written fraction digits are kept as a
// minimum: "1.50" becomes 1.5 with two digits and prints as 1.50 again.
std::optional<FluentNumber> number_of_literal(std::string_view text) {
  double v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  FluentNumber n;
  n.value = v;
  std::size_t dot = text.find('.');
  if (dot != std::string_view::npos)
    n.minimum_fraction_digits = static_cast<std::uint32_t>(text.size() - dot - 1);
  return n;
}

// A selector's value: text, a number, or nothing (an unresolved reference).
struct Value {
  enum class Kind { Text, Number, None } kind = Kind::None;
  std::string text;
  FluentNumber number;
};

std::uint32_t option_digits(const Expression& literal) {
  double v = 0;
  std::string_view s = literal.name;
  std::from_chars(s.data(), s.data() + s.size(), v);
  // Written this way round, the test also catches NaN. The cap on the next line keeps the cast
  // within range; a fraction is cut, so 2.7 gives 2.
  if (!(v >= 0)) return 0;
  return v > 1e6 ? 1000000u : static_cast<std::uint32_t>(v);
}

}  // namespace

// Writes the digits without grouping. With a maximum of 1 and no minimum, 2.04 becomes "2.0", then
// "2.", then "2"; with a minimum of 2 and no maximum, 1234.5 is padded to "1234.50".
std::string plain_number_text(const FluentNumber& number) {
  char buf[400];
  std::uint32_t min = number.minimum_fraction_digits.value_or(0);
  std::to_chars_result r;
  if (number.maximum_fraction_digits) {
    // A maximum below the minimum is raised to it: minimum 3 with maximum 1 writes three digits.
    std::uint32_t p = std::min<std::uint32_t>(std::max(*number.maximum_fraction_digits, min), 300);
    r = std::to_chars(buf, buf + sizeof buf, number.value, std::chars_format::fixed,
                      static_cast<int>(p));
  } else {
    r = std::to_chars(buf, buf + sizeof buf, number.value, std::chars_format::fixed);
  }
  std::string text(buf, r.ec == std::errc() ? r.ptr : buf);
  std::size_t dot = text.find('.');
  if (dot != std::string::npos) {
    std::size_t keep = dot + 1 + min;
    while (text.size() > keep && text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // An option may ask for up to a million digits; this bounds the zeros added below.
  min = std::min<std::uint32_t>(min, 300);
  if (min > 0) {
    dot = text.find('.');
    if (dot == std::string::npos) {
      text.push_back('.');
      dot = text.size() - 1;
    }
    while (text.size() - dot - 1 < min) text.push_back('0');
  }
  return text;
}

Bundle::Bundle(LanguageId locale) : locale_(std::move(locale)), rules_(std::make_unique<Rules>()) {
  UErrorCode status = U_ZERO_ERROR;
  std::string tag = locale_.to_string();
  // This tag takes the English plural rules; locale_ itself keeps the tag it was given.
  if (tag == "en-XA") tag = "en";
  rules_->locale = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status)) rules_->locale = icu::Locale::getRoot();
  status = U_ZERO_ERROR;
  rules_->rules.reset(icu::PluralRules::forLocale(rules_->locale, UPLURAL_TYPE_CARDINAL, status));
  if (U_FAILURE(status)) rules_->rules.reset();
}

Bundle::~Bundle() = default;

// The first definition of an id wins, across resources as well as within one. The maps hold
// pointers into the body, so the resource moves to its own heap block first; growing resources_
// then moves just the owning pointers.
void Bundle::add_resource(Resource resource) {
  auto owned = std::make_unique<Resource>(std::move(resource));
  for (const Entry& entry : owned->body) {
    if (const auto* m = std::get_if<Message>(&entry)) {
      messages_.try_emplace(std::string_view(m->id), m);
    } else if (const auto* t = std::get_if<Term>(&entry)) {
      terms_.try_emplace(std::string_view(t->id), t);
    }
  }
  resources_.push_back(std::move(owned));
}

const Message* Bundle::message(std::string_view id) const {
  auto it = messages_.find(id);
  return it == messages_.end() ? nullptr : it->second;
}

const Term* Bundle::term(std::string_view id) const {
  auto it = terms_.find(id);
  return it == terms_.end() ? nullptr : it->second;
}

// An installed formatter goes first and may decline by returning nothing, which leads to the plain
// form.
std::string Bundle::write_number(const FluentNumber& number) const {
  if (number_formatter_) {
    if (auto text = number_formatter_(number, locale_)) return std::move(*text);
  }
  if (!std::isfinite(number.value)) {
    if (std::isnan(number.value)) return "NaN";
    return number.value < 0 ? "-Infinity" : "Infinity";
  }
  return plain_number_text(number);
}

// Whole numbers below 1e15 without a minimum of fraction digits are selected directly. Other
// finite ones go through their plain text, because the rules look at the digits shown as well as
// the value.
std::string_view Bundle::plural_category(const FluentNumber& number) const {
  if (!rules_->rules) return "other";
  double v = number.value;
  bool whole = std::isfinite(v) && std::floor(v) == v && std::fabs(v) < 1e15;
  if (whole && number.minimum_fraction_digits.value_or(0) == 0 &&
      (!number.maximum_fraction_digits || true)) {
    return category_name(rules_->rules->select(v));
  }
  if (!std::isfinite(v)) return "other";
  // Fraction digits that are shown count for the plural rules (1.0 is not "one" in English).
  std::string text = plain_number_text(number);
  std::size_t dot = text.find('.');
  // Minimum and maximum are both set to the count in the text, so ICU keeps trailing zeros: "2.50"
  // is selected as a number with two fraction digits.
  int32_t digits = dot == std::string::npos ? 0 : static_cast<int32_t>(text.size() - dot - 1);
  UErrorCode status = U_ZERO_ERROR;
  auto formatted =
      icu::number::NumberFormatter::withLocale(rules_->locale)
          .precision(icu::number::Precision::minMaxFraction(digits, digits))
          .formatDecimal(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), status);
  if (U_FAILURE(status)) return category_name(rules_->rules->select(v));
  icu::UnicodeString category = rules_->rules->select(formatted, status);
  if (U_FAILURE(status)) return "other";
  return category_name(category);
}

void Bundle::format_pattern(const Pattern& pattern, std::span<const Arg> args, std::string& out,
                            std::vector<std::string>& errors) const {
  // Each call starts at depth 0, and both the text and the errors are appended to what the caller
  // passed.
  Scope scope{args, errors, 0};
  write_elements(pattern, scope, out);
}

void Bundle::write_elements(const Pattern& p, Scope& scope, std::string& out) const {
  for (const PatternElement& el : p.elements) {
    if (el.is_placeable) {
      write_expression(el.placeable[0], scope, out);
    } else {
      out += el.text;
    }
  }
}

namespace {

// The number NUMBER($arg, options) gives: the argument's number (or a text argument read as a
// number literal) or the literal, with the fraction and grouping options applied.
std::optional<FluentNumber> number_call_value(const Expression& x, std::span<const Arg> args,
                                              std::vector<std::string>& errors) {
  using K = Expression::Kind;
  std::optional<FluentNumber> number;
  // The caller must have checked that there is a positional argument.
  const Expression& arg = x.positional[0];
  if (arg.kind == K::Variable) {
    const Arg* a = find_arg(args, arg.name);
    if (a) {
      if (const auto* n = std::get_if<FluentNumber>(&a->value)) {
        // A copy, so the options below do not alter the caller's argument. They replace the
        // argument's own settings where named.
        number = *n;
      } else if (auto n2 = number_of_literal(std::get<std::string_view>(a->value))) {
        number = *n2;
      }
    } else {
      errors.push_back("unknown variable: $" + arg.name);
    }
  } else if (arg.kind == K::NumberLiteral) {
    if (auto n = number_of_literal(arg.name)) number = *n;
  }
  // Text that is not a number ends here without an error entry; a missing variable has already
  // added one.
  if (!number) return std::nullopt;
  for (std::size_t i = 0; i < x.named_names.size(); ++i) {
    const std::string& name = x.named_names[i];
    const Expression& val = x.named_values[i];
    if (name == "minimumFractionDigits" && val.kind == K::NumberLiteral) {
      number->minimum_fraction_digits = option_digits(val);
    } else if (name == "maximumFractionDigits" && val.kind == K::NumberLiteral) {
      number->maximum_fraction_digits = option_digits(val);
    } else if (name == "useGrouping") {
      std::string flag =
          val.kind == K::StringLiteral ? unescape_string_literal(val.name) : val.name;
      // Any value other than "false" turns grouping on.
      number->use_grouping = flag != "false";
    }
  }
  return number;
}

// The pattern a message or term reference names: the value, or the attribute it names.
const Pattern* referenced_pattern(const Message* m, const std::optional<std::string>& attribute) {
  if (!m) return nullptr;
  if (attribute) {
    const Pattern* p = nullptr;
    // The loop runs to the end, so the last of several attributes with the same id wins, unlike
    // the first-wins rule for messages.
    for (const Attribute& a : m->attributes)
      if (a.id == *attribute) p = &a.value;
    return p;
  }
  // A message may have attributes and no value; the caller then treats the reference as unknown.
  return m->value ? &*m->value : nullptr;
}

const Pattern* referenced_pattern(const Term* t, const std::optional<std::string>& attribute) {
  if (!t) return nullptr;
  if (!attribute) return &t->value;
  const Pattern* p = nullptr;
  for (const Attribute& a : t->attributes)
    if (a.id == *attribute) p = &a.value;
  return p;
}

}  // namespace

// The steps of write_expression for the kinds of expression that take more than a line.
struct Bundle::ExpressionWriter {
  // Built anew for each expression and holding references alone, so it must not outlive the
  // write_expression call that made it.
  const Bundle& bundle;
  Scope& scope;

  // An expression's value as a selector or a term's argument: text, a number, or none.
  Value value_of(const Expression& x) {
    using K = Expression::Kind;
    // Stays None for a missing variable or an unreadable number; a select then takes its default
    // variant.
    Value v;
    switch (x.kind) {
      case K::StringLiteral:
        v.kind = Value::Kind::Text;
        v.text = unescape_string_literal(x.name);
        return v;
      case K::NumberLiteral:
        if (auto n = number_of_literal(x.name)) {
          v.kind = Value::Kind::Number;
          v.number = *n;
        }
        return v;
      case K::Variable: {
        const Arg* a = find_arg(scope.args, x.name);
        if (!a) {
          scope.errors.push_back("unknown variable: $" + x.name);
          return v;
        }
        if (const auto* t = std::get_if<std::string_view>(&a->value)) {
          v.kind = Value::Kind::Text;
          v.text = std::string(*t);
        } else {
          v.kind = Value::Kind::Number;
          v.number = std::get<FluentNumber>(a->value);
        }
        return v;
      }
      // NUMBER keeps its result a number, so a select on it can still match numeric keys and
      // plural categories.
      case K::FunctionCall:
        if (x.name == "NUMBER" && !x.positional.empty()) {
          if (auto n = number_call_value(x, scope.args, scope.errors)) {
            v.kind = Value::Kind::Number;
            v.number = *n;
          }
          return v;
        }
        break;
      default:
        break;
    }
    // References, nested selects and placeables are written out and compared as text.
    v.kind = Value::Kind::Text;
    bundle.write_expression(x, scope, v.text);
    return v;
  }

  void message_ref(const Expression& e, std::string& out) {
    const Pattern* p = referenced_pattern(bundle.message(e.name), e.attribute);
    if (!p) {
      std::string ref = e.attribute ? e.name + "." + *e.attribute : e.name;
      scope.errors.push_back("unknown message: " + ref);
      out += "{" + ref + "}";
    } else {
      // The same scope is passed on, so the referenced message sees the caller's arguments, which
      // a term does not.
      bundle.write_elements(*p, scope, out);
    }
  }

  void term_ref(const Expression& e, std::string& out) {
    const Pattern* p = referenced_pattern(bundle.term(e.name), e.attribute);
    if (!p) {
      std::string ref = "-" + e.name + (e.attribute ? "." + *e.attribute : std::string());
      scope.errors.push_back("unknown term: " + ref);
      out += "{" + ref + "}";
      return;
    }
    // A term sees only the arguments written at its reference.
    std::vector<Value> values;
    // All values must be in place before the loop below takes views of their text: a later
    // reallocation would leave those views dangling.
    values.reserve(e.named_names.size());
    // Evaluated in the caller's scope, so an argument value written as a variable is looked up
    // there.
    for (const Expression& v : e.named_values) values.push_back(value_of(v));
    std::vector<Arg> local;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (values[i].kind == Value::Kind::Number) {
        local.emplace_back(e.named_names[i], values[i].number);
      } else {
        // A None value arrives as empty text, so the term finds the argument but prints nothing
        // for it.
        local.emplace_back(e.named_names[i], std::string_view(values[i].text));
      }
    }
    // The depth is carried in, so the nesting limit holds across terms, and errors land in the
    // same list.
    Scope inner{local, scope.errors, scope.depth};
    bundle.write_elements(*p, inner, out);
  }

  void function_call(const Expression& e, std::string& out) {
    using K = Expression::Kind;
    if (e.name == "NUMBER") {
      Value v = value_of(e);
      if (v.kind == Value::Kind::Number) {
        out += bundle.write_number(v.number);
        return;
      }
      // value_of has already reported the missing variable; this branch just names it in the
      // output.
      if (!e.positional.empty() && e.positional[0].kind == K::Variable &&
          !find_arg(scope.args, e.positional[0].name)) {
        out += "{$" + e.positional[0].name + "}";
        return;
      }
    } else {
      scope.errors.push_back("unknown function: " + e.name + "()");
    }
    out += "{" + e.name + "()}";
  }

  // The variant whose key equals the selector's text or number, or names the number's plural
  // category; else the default one.
  void select(const Expression& e, std::string& out) {
    Value selector = value_of(e.inner[0]);
    const Variant* chosen = nullptr;
    const Variant* fallback = nullptr;
    for (const Variant& v : e.variants) {
      if (v.is_default) fallback = &v;
    }
    if (selector.kind == Value::Kind::Text) {
      // Numeric keys are skipped, so the text "3" does not match the key [3].
      for (const Variant& v : e.variants)
        if (!v.numeric_key && v.key == selector.text) {
          chosen = &v;
          break;
        }
    } else if (selector.kind == Value::Kind::Number) {
      std::string_view category;
      // Variants are tried in written order and the first match wins: for 1 in English, [one]
      // placed before [1] is chosen. The category is worked out once, at the first key that needs
      // it.
      for (const Variant& v : e.variants) {
        if (v.numeric_key) {
          auto key = number_of_literal(v.key);
          // Compared by value, so the key [1.0] matches 1.
          if (key && key->value == selector.number.value) {
            chosen = &v;
            break;
          }
        } else {
          if (category.empty()) category = bundle.plural_category(selector.number);
          if (v.key == category) {
            chosen = &v;
            break;
          }
        }
      }
    }
    // Without a default the first variant serves, so the list must not be empty.
    if (!chosen) chosen = fallback ? fallback : &e.variants.front();
    bundle.write_elements(chosen->value, scope, out);
  }
};

void Bundle::write_expression(const Expression& e, Scope& scope, std::string& out) const {
  using K = Expression::Kind;
  if (++scope.depth > MAX_DEPTH) {
    scope.errors.push_back("too many nested placeables");
    out += "{???}";
    --scope.depth;
    return;
  }
  ExpressionWriter writer{*this, scope};
  switch (e.kind) {
    case K::StringLiteral:
      out += unescape_string_literal(e.name);
      break;
    case K::NumberLiteral:
      if (auto n = number_of_literal(e.name)) {
        // Goes through the number formatter like an argument does; a literal that cannot be parsed
        // is written as it stands.
        out += write_number(*n);
      } else {
        out += e.name;
      }
      break;
    case K::Variable: {
      const Arg* a = find_arg(scope.args, e.name);
      if (!a) {
        scope.errors.push_back("unknown variable: $" + e.name);
        out += "{$" + e.name + "}";
      } else if (const auto* t = std::get_if<std::string_view>(&a->value)) {
        out += *t;
      } else {
        out += write_number(std::get<FluentNumber>(a->value));
      }
      break;
    }
    case K::MessageRef:
      writer.message_ref(e, out);
      break;
    case K::TermRef:
      writer.term_ref(e, out);
      break;
    case K::FunctionCall:
      writer.function_call(e, out);
      break;
    case K::Select:
      writer.select(e, out);
      break;
    case K::Placeable:
      write_expression(e.inner[0], scope, out);
      break;
  }
  --scope.depth;
}

}  // namespace tavro::i18n::fluent
