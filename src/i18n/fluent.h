#pragma once
// i18n/fluent.h: the program's own reader and canonical writer of Fluent message text.
//
// It reads the subset of the Fluent syntax the resources use (messages, terms, attributes,
// variables, string and number literals, message and term references, function calls, select
// expressions, the three comment levels and multi-line patterns). An entry that does not parse
// becomes Junk holding its raw text, and the reader carries on with the next entry, so one broken
// message never hides the others.
//
//   auto parsed = fluent::parse("hello = Hello, { $name }!\n");
//   std::string text = fluent::serialize(parsed.resource);
//
// Text elements are kept one per source line: a text that continues on the next line ends with
// its line feed, and the next line's text (with the common indentation taken off) is an element
// of its own. The pseudo-locale and the canonical writer rely on that split.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavro::i18n::fluent {

struct Expression;

struct PatternElement {
  bool is_placeable = false;
  std::string text;                   // for a text element
  std::vector<Expression> placeable;  // exactly one expression for a placeable
};

struct Pattern {
  std::vector<PatternElement> elements;
};

struct Variant {
  std::string key;  // an identifier or a number literal as written
  bool numeric_key = false;
  bool is_default = false;
  Pattern value;
};

struct Expression {
  enum class Kind {
    StringLiteral,  // name: the raw text between the quotes (escapes not decoded)
    NumberLiteral,  // name: the number as written
    Variable,       // name: the variable without "$"
    MessageRef,     // name, attribute
    TermRef,        // name (without "-"), attribute, arguments when has_arguments
    FunctionCall,   // name, arguments
    Select,         // inner[0] is the selector; variants
    Placeable,      // inner[0] is the nested expression
  };
  Kind kind = Kind::StringLiteral;
  std::string name;
  std::optional<std::string> attribute;
  bool has_arguments = false;
  std::vector<Expression> positional;
  std::vector<std::string> named_names;  // parallel to named_values
  std::vector<Expression> named_values;  // literals only
  std::vector<Expression> inner;
  std::vector<Variant> variants;
};

struct Attribute {
  std::string id;
  Pattern value;
};

struct Comment {
  std::vector<std::string> lines;
};

struct Message {
  std::string id;
  std::optional<Pattern> value;
  std::vector<Attribute> attributes;
  std::optional<Comment> comment;
};

struct Term {
  std::string id;  // without the leading "-"
  Pattern value;
  std::vector<Attribute> attributes;
  std::optional<Comment> comment;
};

struct StandaloneComment {
  int level = 1;  // 1 "#", 2 "##", 3 "###"
  Comment comment;
};

struct Junk {
  std::string content;
};

using Entry = std::variant<Message, Term, StandaloneComment, Junk>;

struct Resource {
  std::vector<Entry> body;
};

struct SyntaxError {
  std::string code;  // E0003 and so on
  std::string message;
  std::size_t offset = 0;  // byte offset of the problem in the text as given
};

struct ParseResult {
  Resource resource;
  std::vector<SyntaxError> errors;
};

// Reads a whole resource text. Carriage returns before line feeds are read as line ends.
ParseResult parse(std::string_view source);

// The errors as one line for logs: "E0003 at 12: expected token }; ...".
std::string errors_text(const std::vector<SyntaxError>& errors);

// Writes entries in the canonical layout: four spaces per indentation level, block patterns on the
// line after the id, select variants one per line with "*" in the indentation of the default.
// Junk is left out.
std::string serialize(const Resource& resource);
std::string serialize_entries(const std::vector<Entry>& entries);
std::string serialize_pattern_inline(const Pattern& pattern);  // the elements only, no layout
std::string serialize_expression(const Expression& expression);

// Decodes the escapes of a string literal's raw text (\" \\ \uXXXX \UXXXXXX).
std::string unescape_string_literal(std::string_view raw);

// True for [a-zA-Z][a-zA-Z0-9_-]*.
bool is_identifier(std::string_view text);

}  // namespace tavro::i18n::fluent
