/*
 * Rewrites a parsed Fluent resource in place and writes it back as text. Control runs from
 * resource to entry to pattern to element, and an element that holds a select expression leads
 * back into the elements of its variants. Other kinds of expression stay as they are, so a pattern
 * still refers to the same variables.
 */
#include "i18n/pseudo.h"

#include <array>

namespace tavro::i18n::pseudo {
namespace {

// Indexed by the letter's distance from 'A', so the order must stay alphabetical; each entry is a
// multi-byte UTF-8 sequence.
constexpr std::array<std::string_view, 26> UPPER{"Á", "Ƀ", "Ç", "Ð", "É", "Ƒ", "Ğ", "Ĥ", "Í",
                                                 "Ĵ", "Ķ", "Ĺ", "Ɱ", "Ñ", "Ó", "Þ", "Ǫ", "Ŕ",
                                                 "Š", "Ŧ", "Ú", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};
constexpr std::array<std::string_view, 26> LOWER{"á", "ƀ", "ç", "ð", "é", "ƒ", "ğ", "ĥ", "í",
                                                 "ĵ", "ķ", "ĺ", "ɱ", "ñ", "ó", "þ", "ǫ", "ŕ",
                                                 "š", "ŧ", "ú", "ṽ", "ŵ", "ẋ", "ý", "ž"};

// Variants go through transform_element and not transform_pattern, so a chosen variant gets no
// second pair of brackets inside those of its message.
void transform_variants(fluent::Expression& e) {
  if (e.kind == fluent::Expression::Kind::Select) {
    for (fluent::Variant& v : e.variants)
      for (fluent::PatternElement& el : v.value.elements) transform_element(el);
  }
}

fluent::PatternElement text_element(std::string text) {
  fluent::PatternElement el;
  el.text = std::move(text);
  return el;
}

}  // namespace

std::string_view accent(char c) {
  if (c >= 'A' && c <= 'Z') return UPPER[static_cast<std::size_t>(c - 'A')];
  if (c >= 'a' && c <= 'z') return LOWER[static_cast<std::size_t>(c - 'a')];
  return {};
}

void transform_element(fluent::PatternElement& element) {
  if (element.is_placeable) {
    transform_variants(element.placeable[0]);
    return;
  }
  std::string_view text = element.text;
  // A final line feed is taken off and put back at the end, so that the tildes stay on their own
  // line.
  bool line_feed = !text.empty() && text.back() == '\n';
  if (line_feed) text.remove_suffix(1);
  std::string out;
  std::size_t letters = 0;
  for (char c : text) {
    std::string_view a = accent(c);
    if (a.empty()) {
      out.push_back(c);
    } else {
      out += a;
      ++letters;
    }
  }
  // One tilde per three accented letters, rounded down and counted per element: the 8 letters of
  // "Open file" give 2, "OK" gives none.
  if (letters >= 3) out.append(letters / 3, '~');
  if (line_feed) out.push_back('\n');
  element.text = std::move(out);
}

void transform_pattern(fluent::Pattern& pattern) {
  for (fluent::PatternElement& el : pattern.elements) transform_element(el);
  pattern.elements.insert(pattern.elements.begin(), text_element("["));
  pattern.elements.push_back(text_element("]"));
}

void transform_entry(fluent::Entry& entry) {
  auto attributes = [](std::vector<fluent::Attribute>& list) {
    for (fluent::Attribute& a : list) transform_pattern(a.value);
  };
  if (auto* m = std::get_if<fluent::Message>(&entry)) {
    if (m->value) transform_pattern(*m->value);
    attributes(m->attributes);
  } else if (auto* t = std::get_if<fluent::Term>(&entry)) {
    transform_pattern(t->value);
    attributes(t->attributes);
  }
}

std::string transform_resource(std::string_view text) {
  fluent::ParseResult parsed = fluent::parse(text);
  for (fluent::Entry& entry : parsed.resource.body) transform_entry(entry);
  return fluent::serialize(parsed.resource);
}

}  // namespace tavro::i18n::pseudo
