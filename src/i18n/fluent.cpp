/*
 * Reads Fluent source into a tree of entries, writes such a tree back in one canonical layout, and
 * decodes string literal escapes. parse folds line ends and hands the text to a Parser, whose
 * methods share one read position and throw Failure on bad syntax; run catches it, records the
 * error and resumes at the next line that can start an entry, so one bad entry does not lose the
 * others. The serialisers walk the tree recursively through a Writer, which holds the output and
 * the indentation depth. String literals stay escaped in the tree and are written back unchanged;
 * unescape_string_literal gives their real text.
 */
#include "i18n/fluent.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <utility>

#include "base/text.h"
#include "base/utf8.h"

namespace tavro::i18n::fluent {
namespace {

// Thrown by Parser::fail and caught within the parser, in run or get_attributes; offset is the
// read position at the moment of the throw.
struct Failure {
  std::string code;
  std::string message;
  std::size_t offset;
};

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_id_char(char c) { return is_alpha(c) || is_digit(c) || c == '_' || c == '-'; }
// An indented line starting with one of these ends the pattern: "}" closes a select, "." starts an
// attribute, "[" and "*" start a variant.
bool is_pattern_continuation(char c) { return c != '}' && c != '.' && c != '[' && c != '*'; }
// The first character must be a letter from A to Z; digits, "_" and "-" may follow it. NUMBER
// passes, Number does not.
bool is_callee(std::string_view name) {
  if (name.empty() || !(name[0] >= 'A' && name[0] <= 'Z')) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_' || c == '-';
  });
}

class Parser {
 public:
  explicit Parser(std::string text) : s_(std::move(text)), n_(s_.size()) {}

  ParseResult run() {
    ParseResult out;
    std::optional<Comment> last_comment;
    // Line ends passed between the previous entry and this one. get_comment leaves its last line
    // end unread when another line follows, so 1 means that the entry stands directly below the
    // comment and 2 or more that a blank line lies between.
    std::size_t last_blank = 0;
    skip_blank_block();
    while (p_ < n_) {
      std::size_t start = p_;
      int comment_level = 0;
      std::optional<Entry> entry;
      std::optional<Failure> failure;
      try {
        entry = get_entry(comment_level);
      } catch (Failure& f) {
        failure = std::move(f);
      }
      // A single-# comment is held back until the next entry is known: it joins a message or term
      // right below it, and otherwise is stored as an entry of its own first, which keeps the
      // source order.
      if (last_comment) {
        bool attached = false;
        if (entry && last_blank < 2) {
          if (auto* m = std::get_if<Message>(&*entry)) {
            m->comment = std::move(last_comment);
            attached = true;
          } else if (auto* t = std::get_if<Term>(&*entry)) {
            t->comment = std::move(last_comment);
            attached = true;
          }
        }
        if (!attached)
          out.resource.body.emplace_back(StandaloneComment{1, std::move(*last_comment)});
        last_comment.reset();
      }
      if (failure) {
        skip_to_next_entry_start(start);
        out.errors.push_back(SyntaxError{failure->code, failure->message, failure->offset});
        out.resource.body.emplace_back(Junk{s_.substr(start, p_ - start)});
      } else if (comment_level == 1) {
        last_comment = std::move(std::get<StandaloneComment>(*entry).comment);
      } else {
        out.resource.body.push_back(std::move(*entry));
      }
      last_blank = skip_blank_block();
    }
    if (last_comment)
      out.resource.body.emplace_back(StandaloneComment{1, std::move(*last_comment)});
    return out;
  }

 private:
  [[noreturn]] void fail(std::string code, std::string message) const {
    throw Failure{std::move(code), std::move(message), p_};
  }
  // Gives '\0' at the end of the text, which matches no syntax character, so callers can test the
  // result without a bounds check.
  char cur() const { return p_ < n_ ? s_[p_] : '\0'; }
  char at(std::size_t i) const { return i < n_ ? s_[i] : '\0'; }
  bool take(char c) {
    if (p_ < n_ && s_[p_] == c) {
      ++p_;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!take(c)) fail("E0003", fmt::format("expected token {}", c));
  }
  std::size_t skip_blank_inline() {
    std::size_t start = p_;
    while (p_ < n_ && s_[p_] == ' ') ++p_;
    return p_ - start;
  }
  bool skip_eol() { return take('\n'); }
  void skip_blank() {
    while (p_ < n_ && (s_[p_] == ' ' || s_[p_] == '\n')) ++p_;
  }
  // Skips whole blank lines; gives how many line ends were passed.
  std::size_t skip_blank_block() {
    std::size_t count = 0;
    while (true) {
      std::size_t line_start = p_;
      skip_blank_inline();
      if (p_ < n_ && s_[p_] == '\n') {
        ++p_;
        ++count;
        continue;
      }
      if (p_ >= n_) return count;
      // The blanks of a line with content are given back, because get_pattern and get_attributes
      // need the line's start to measure or undo its indentation.
      p_ = line_start;
      return count;
    }
  }
  void skip_to_next_entry_start(std::size_t junk_start) {
    if (p_ > n_) p_ = n_;
    // Goes back to the last line end before the failure, because the line where reading failed may
    // itself start an entry. In "a = {\nb = 1" the failure is at offset 8, the "="; stepping back
    // to the line end at 5 makes the junk "a = {\n", and b is read as a message.
    std::size_t last_newline = p_ == 0 ? std::string::npos : s_.rfind('\n', p_ == n_ ? n_ - 1 : p_);
    if (last_newline != std::string::npos && junk_start < last_newline) p_ = last_newline;
    while (p_ < n_) {
      if (s_[p_] != '\n') {
        ++p_;
        continue;
      }
      ++p_;
      char c = cur();
      if (is_alpha(c) || c == '-' || c == '#') break;
    }
  }

  std::string get_identifier() {
    if (!is_alpha(cur())) fail("E0004", "expected a character from range a-zA-Z");
    std::size_t start = p_++;
    while (p_ < n_ && is_id_char(s_[p_])) ++p_;
    return s_.substr(start, p_ - start);
  }

  Entry get_entry(int& comment_level) {
    char c = cur();
    if (c == '#') return get_comment(comment_level);
    if (c == '-') return get_term();
    if (is_alpha(c)) return get_message();
    fail("E0002", "expected an entry start");
  }

  Entry get_comment(int& out_level) {
    int level = 0;
    Comment comment;
    while (p_ < n_) {
      int line_level = 0;
      while (line_level < 3 && take('#')) ++line_level;
      if (line_level == 0) {
        --p_;  // back onto the line end of the previous comment line
        break;
      }
      // A line with another number of # belongs to a different comment, so its marks are given
      // back and it is read as the next entry.
      if (level != 0 && line_level != level) {
        p_ -= static_cast<std::size_t>(line_level);
        break;
      }
      level = line_level;
      if (p_ >= n_) {
        comment.lines.emplace_back();
        break;
      }
      if (cur() == '\n') {
        comment.lines.emplace_back();
      } else {
        if (cur() != ' ') {
          // Only the comment's first line can fail here. A later line without the blank ends the
          // comment and is read again as an entry of its own, where it fails.
          if (comment.lines.empty()) fail("E0003", "expected token \" \"");
          p_ -= static_cast<std::size_t>(line_level);
          break;
        }
        ++p_;
        std::size_t start = p_;
        while (p_ < n_ && s_[p_] != '\n') ++p_;
        comment.lines.push_back(s_.substr(start, p_ - start));
      }
      if (!skip_eol()) break;
    }
    out_level = level;
    return StandaloneComment{level, std::move(comment)};
  }

  Message get_message() {
    Message m;
    m.id = get_identifier();
    skip_blank_inline();
    expect('=');
    m.value = get_pattern();
    skip_blank_block();
    m.attributes = get_attributes();
    if (!m.value && m.attributes.empty())
      fail("E0005", fmt::format("expected message \"{}\" to have a value or attributes", m.id));
    return m;
  }

  Term get_term() {
    expect('-');
    Term t;
    t.id = get_identifier();
    skip_blank_inline();
    expect('=');
    auto value = get_pattern();
    if (!value) fail("E0006", fmt::format("expected term \"-{}\" to have a value", t.id));
    t.value = std::move(*value);
    skip_blank_block();
    t.attributes = get_attributes();
    return t;
  }

  // Reads attribute lines until one does not begin with ".". A malformed attribute does not by
  // itself fail the entry: its Failure is swallowed, p_ returns to the line's start and the
  // attributes read so far are kept. When the entry is valid without it, run then meets that line
  // as an entry start, and it becomes junk.
  std::vector<Attribute> get_attributes() {
    std::vector<Attribute> attributes;
    while (true) {
      std::size_t line_start = p_;
      skip_blank_inline();
      if (!take('.')) {
        p_ = line_start;
        break;
      }
      Attribute a;
      try {
        a.id = get_identifier();
        skip_blank_inline();
        expect('=');
        auto value = get_pattern();
        if (!value) fail("E0012", "expected value");
        a.value = std::move(*value);
      } catch (Failure&) {
        p_ = line_start;
        break;
      }
      attributes.push_back(std::move(a));
      skip_blank_block();
    }
    return attributes;
  }

  // A piece of a pattern while it is being read: a placeable, or the range from start to end of
  // s_. Text is not copied yet, because the common indentation is known only after the last line.
  // For text at a line start, the range includes the blanks that indent counts.
  struct Slot {
    bool placeable = false;
    Expression expression;
    std::size_t start = 0, end = 0, indent = 0;
    bool line_start = false;
  };

  // A pattern after "=" or after a variant key. Text elements are one per source line.
  std::optional<Pattern> get_pattern() {
    // Initial is the id's or variant key's own line, LineStart the beginning of a new line,
    // Continuation what follows another piece on the same line. Only LineStart pieces have
    // indentation to measure.
    enum class Role { Initial, LineStart, Continuation };
    std::vector<Slot> slots;
    std::optional<std::size_t> last_non_blank;
    std::optional<std::size_t> common_indent;
    skip_blank_inline();
    Role role = Role::Initial;
    if (skip_eol()) {
      skip_blank_block();
      role = Role::LineStart;
    }
    while (p_ < n_) {
      if (s_[p_] == '{') {
        // A brace in the first column leaves no indentation to take off any line.
        if (role == Role::LineStart) common_indent = 0;
        ++p_;
        Slot slot;
        slot.placeable = true;
        slot.expression = get_placeable();
        last_non_blank = slots.size();
        slots.push_back(std::move(slot));
        role = Role::Continuation;
        continue;
      }
      std::size_t slice_start = p_;
      std::size_t indent = 0;
      if (role == Role::LineStart) {
        indent = skip_blank_inline();
        if (p_ >= n_) break;
        char b = s_[p_];
        if (indent == 0) {
          // Unindented text ends the pattern. An empty line does not, and is dropped later if no
          // content follows it.
          if (b != '\n') break;
        } else if (!is_pattern_continuation(b)) {
          p_ = slice_start;
          break;
        } else if (b == '{') {
          // A line that begins with a placeable counts for the common indentation too, and keeps
          // whatever it is indented beyond it.
          common_indent = std::min(common_indent.value_or(indent), indent);
          Slot slot;
          slot.start = slice_start;
          slot.end = p_;
          slot.indent = indent;
          slot.line_start = true;
          slots.push_back(std::move(slot));
          role = Role::Continuation;
          continue;
        }
      }
      std::size_t start = p_;
      auto [non_blank, line_feed] = scan_text();
      if (start != p_) {
        // Blank lines do not count, or an empty line would bring the common indentation to 0.
        // Lines indented by 4 and 6 give 4, so the second keeps 2 blanks.
        if (role == Role::LineStart && non_blank)
          common_indent = std::min(common_indent.value_or(indent), indent);
        if (role != Role::LineStart || non_blank || line_feed) {
          if (non_blank) last_non_blank = slots.size();
          Slot slot;
          slot.start = slice_start;
          slot.end = p_;
          slot.indent = indent;
          slot.line_start = role == Role::LineStart;
          slots.push_back(std::move(slot));
        }
      }
      role = line_feed ? Role::LineStart : Role::Continuation;
    }
    // Blank pieces alone make no value; each caller decides whether that is an error.
    if (!last_non_blank) return std::nullopt;
    Pattern pattern = pattern_of(slots, *last_non_blank, common_indent);
    if (pattern.elements.empty()) return std::nullopt;
    return pattern;
  }

  struct TextRun {
    bool non_blank = false;
    bool line_feed = false;  // the run ends with its line
  };

  // Text up to a placeable, the end of the line (taken) or the end of the input.
  TextRun scan_text() {
    TextRun run;
    while (p_ < n_) {
      char b = s_[p_];
      if (b == ' ') {
        ++p_;
      } else if (b == '\n') {
        ++p_;
        run.line_feed = true;
        break;
      } else if (b == '{') {
        break;
      } else if (b == '}') {
        fail("E0027", "unbalanced closing brace in text element");
      } else {
        run.non_blank = true;
        ++p_;
      }
    }
    return run;
  }

  // The elements of the slots up to the last one that is not blank, the lines' common indent
  // taken off and the last text's trailing blanks trimmed.
  Pattern pattern_of(std::vector<Slot>& slots, std::size_t last_non_blank,
                     std::optional<std::size_t> common_indent) {
    Pattern pattern;
    // Slots after last_non_blank are trailing blanks and are left out, while blank lines before it
    // stay as text.
    for (std::size_t i = 0; i <= last_non_blank; ++i) {
      Slot& slot = slots[i];
      PatternElement element;
      if (slot.placeable) {
        element.is_placeable = true;
        element.placeable.push_back(std::move(slot.expression));
      } else {
        // For the lines "    x\n" and "      y\n" with a common indentation of 4, the elements
        // become "x\n" and "  y".
        std::size_t start = slot.start;
        if (slot.line_start)
          start += common_indent ? std::min(slot.indent, *common_indent) : slot.indent;
        element.text = s_.substr(start, slot.end - start);
        if (element.text.empty()) continue;
        if (i == last_non_blank) {
          // Only blanks and line ends are trimmed; a tab is text.
          element.text.resize(base::text::trim_end(element.text, " \n\r").size());
          if (element.text.empty()) continue;
        }
      }
      pattern.elements.push_back(std::move(element));
    }
    return pattern;
  }

  // After "{".
  Expression get_placeable() {
    if (++depth_ > 100) fail("E0028", "placeables nest too deep");
    skip_blank();
    Expression e = get_expression();
    skip_blank();
    expect('}');
    --depth_;
    return e;
  }

  // The selector is read as an ordinary expression first, since the "->" after it is what shows
  // that this is a select. Fewer forms may stand there: literals, variables, function calls and
  // term attributes pass, while message references, plain terms and nested placeables fail.
  Expression get_expression() {
    Expression e = get_inline_expression(false);
    skip_blank();
    if (!(cur() == '-' && at(p_ + 1) == '>')) {
      if (e.kind == Expression::Kind::TermRef && e.attribute)
        fail("E0019", "term attributes may not be used as placeables");
      return e;
    }
    if (e.kind == Expression::Kind::MessageRef)
      fail("E0016", "message references cannot be used as selectors");
    if (e.kind == Expression::Kind::TermRef && !e.attribute)
      fail("E0017", "terms cannot be used as selectors");
    if (e.kind == Expression::Kind::Placeable)
      fail("E0029", "expected a simple expression as selector");
    p_ += 2;
    skip_blank_inline();
    if (!skip_eol()) fail("E0003", "expected a line end after ->");
    skip_blank();
    Expression select;
    select.kind = Expression::Kind::Select;
    select.inner.push_back(std::move(e));
    bool has_default = false;
    // get_pattern stops before a line that starts with "[", "*" or "}", which is what hands
    // control back to this loop after a variant's value.
    while (cur() == '*' || cur() == '[') {
      Variant v;
      if (take('*')) {
        if (has_default) fail("E0015", "only one variant can be marked as default (*)");
        has_default = true;
        v.is_default = true;
      }
      expect('[');
      skip_blank();
      if (is_digit(cur()) || cur() == '-') {
        // The key keeps its source text, so "1.0" stays distinct from "1"; numeric_key tells it
        // from a name.
        v.key = get_number();
        v.numeric_key = true;
      } else {
        v.key = get_identifier();
      }
      skip_blank();
      expect(']');
      auto value = get_pattern();
      if (!value) fail("E0012", "expected value");
      v.value = std::move(*value);
      select.variants.push_back(std::move(v));
      skip_blank();
    }
    if (select.variants.empty()) fail("E0011", "expected at least one variant after \"->\"");
    if (!has_default) fail("E0010", "expected one of the variants to be marked as default (*)");
    return select;
  }

  std::string get_number() {
    std::size_t start = p_;
    take('-');
    if (!is_digit(cur())) fail("E0004", "expected a character from range 0-9");
    while (is_digit(cur())) ++p_;
    // A point counts only with a digit after it, so "3." reads as "3" and the point is left
    // unread.
    if (cur() == '.' && is_digit(at(p_ + 1))) {
      ++p_;
      while (is_digit(cur())) ++p_;
    }
    return s_.substr(start, p_ - start);
  }

  // With only_literal, used for the value of a named argument, just strings and numbers are
  // accepted, and a "-" is read as a number's sign even if no digit follows.
  Expression get_inline_expression(bool only_literal) {
    Expression e;
    char c = cur();
    if (c == '"') {
      ++p_;
      std::size_t start = p_;
      while (true) {
        char b = cur();
        // Without the test of p_ the loop would run on past the end, since cur() then keeps giving
        // '\0'.
        if (p_ >= n_ || b == '\n') fail("E0020", "unterminated string literal");
        if (b == '"') break;
        if (b == '\\') {
          char n = at(p_ + 1);
          // Escapes are checked here but not decoded; e.name gets the raw text between the quotes.
          // unescape_string_literal relies on this check of the digits.
          if (n == '\\' || n == '"' || n == '{') {
            p_ += 2;
          } else if (n == 'u' || n == 'U') {
            std::size_t digits = n == 'u' ? 4 : 6;
            p_ += 2;
            for (std::size_t i = 0; i < digits; ++i) {
              if (!std::isxdigit(static_cast<unsigned char>(cur())))
                fail("E0026", "invalid unicode escape sequence");
              ++p_;
            }
          } else {
            fail("E0025", "unknown escape sequence");
          }
          continue;
        }
        ++p_;
      }
      e.kind = Expression::Kind::StringLiteral;
      e.name = s_.substr(start, p_ - start);
      ++p_;
      return e;
    }
    if (is_digit(c) || (c == '-' && (only_literal || is_digit(at(p_ + 1))))) {
      e.kind = Expression::Kind::NumberLiteral;
      e.name = get_number();
      return e;
    }
    if (only_literal) fail("E0014", "expected literal");
    if (c == '-') {
      ++p_;
      e.kind = Expression::Kind::TermRef;
      e.name = get_identifier();
      if (take('.')) e.attribute = get_identifier();
      std::size_t before = p_;
      skip_blank();
      if (cur() == '(') {
        get_call_arguments(e);
      } else {
        p_ = before;
      }
      return e;
    }
    if (c == '$') {
      ++p_;
      e.kind = Expression::Kind::Variable;
      e.name = get_identifier();
      return e;
    }
    if (is_alpha(c)) {
      std::string id = get_identifier();
      std::size_t before = p_;
      skip_blank();
      if (cur() == '(') {
        if (!is_callee(id)) fail("E0008", "the callee has to be an upper-case identifier");
        e.kind = Expression::Kind::FunctionCall;
        e.name = std::move(id);
        get_call_arguments(e);
        return e;
      }
      p_ = before;
      e.kind = Expression::Kind::MessageRef;
      e.name = std::move(id);
      if (take('.')) e.attribute = get_identifier();
      return e;
    }
    if (c == '{') {
      ++p_;
      e.kind = Expression::Kind::Placeable;
      e.inner.push_back(get_placeable());
      return e;
    }
    fail("E0028", "expected an inline expression");
  }

  void get_call_arguments(Expression& e) {
    expect('(');
    e.has_arguments = true;
    while (true) {
      skip_blank();
      if (cur() == ')') break;
      Expression arg = get_inline_expression(false);
      skip_blank();
      // The name of a named argument looks like a message reference until the ":" after it is
      // seen, so it is read as an expression and its name then taken over. named_names and
      // named_values grow together and share their index.
      if (arg.kind == Expression::Kind::MessageRef && !arg.attribute && cur() == ':') {
        if (std::find(e.named_names.begin(), e.named_names.end(), arg.name) != e.named_names.end())
          fail("E0022", "named arguments must be unique");
        ++p_;
        skip_blank();
        e.named_names.push_back(arg.name);
        e.named_values.push_back(get_inline_expression(true));
      } else {
        if (!e.named_names.empty())
          fail("E0021", "positional arguments must not follow named arguments");
        e.positional.push_back(std::move(arg));
      }
      skip_blank();
      // After a comma the loop tests for ")" again, which allows a trailing comma, as in
      // "NUMBER($n, )".
      if (!take(',')) break;
    }
    expect(')');
  }

  std::string s_;
  // Initialised from s_.size(), so it has to be declared after s_.
  std::size_t n_;
  std::size_t p_ = 0;
  int depth_ = 0;
};

// Canonical writer: indentation is written lazily before whatever follows a line feed.
class Writer {
 public:
  void write(std::string_view text) {
    for (char c : text) put(c);
  }
  // Indentation waits for the next character, so indent and dedent still take effect after a line
  // end: a select's closing brace lands at the outer level because dedent comes before it. A line
  // feed put at a line start gets the indentation before it, whereas newline() adds none.
  void put(char c) {
    if (at_line_start_) {
      out_.append(static_cast<std::size_t>(indent_) * 4, ' ');
      at_line_start_ = false;
    }
    out_.push_back(c);
    if (c == '\n') at_line_start_ = true;
  }
  void newline() {
    out_.push_back('\n');
    at_line_start_ = true;
  }
  // Writes the indentation now with its last blank replaced by `c` ("*" of a default variant).
  void put_into_indent(char c) {
    if (at_line_start_) {
      out_.append(static_cast<std::size_t>(indent_) * 4, ' ');
      at_line_start_ = false;
    }
    // At depth 1, four blanks become three and the "*", so the "[" of the default variant stands
    // in the same column as the others.
    if (!out_.empty() && out_.back() == ' ') out_.pop_back();
    out_.push_back(c);
  }
  void indent() { ++indent_; }
  void dedent() { --indent_; }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
  int indent_ = 0;
  bool at_line_start_ = true;
};

// Looks through braces within braces too, because a select nested that way also spans lines and
// needs the block form in write_pattern.
bool holds_select(const Expression& e) {
  if (e.kind == Expression::Kind::Select) return true;
  if (e.kind == Expression::Kind::Placeable && !e.inner.empty()) return holds_select(e.inner[0]);
  return false;
}

void write_pattern(Writer& w, const Pattern& p);
void write_placeable(Writer& w, const Expression& e);

void write_call_arguments(Writer& w, const Expression& e);

void write_expression(Writer& w, const Expression& e) {
  using K = Expression::Kind;
  switch (e.kind) {
    case K::StringLiteral:
      w.put('"');
      w.write(e.name);
      w.put('"');
      break;
    case K::NumberLiteral:
      w.write(e.name);
      break;
    case K::Variable:
      w.put('$');
      w.write(e.name);
      break;
    case K::MessageRef:
      w.write(e.name);
      if (e.attribute) {
        w.put('.');
        w.write(*e.attribute);
      }
      break;
    case K::TermRef:
      w.put('-');
      w.write(e.name);
      if (e.attribute) {
        w.put('.');
        w.write(*e.attribute);
      }
      if (e.has_arguments) write_call_arguments(w, e);
      break;
    case K::FunctionCall:
      w.write(e.name);
      write_call_arguments(w, e);
      break;
    case K::Select:
      write_expression(w, e.inner[0]);
      w.write(" ->");
      w.newline();
      w.indent();
      for (const Variant& v : e.variants) {
        if (v.is_default) w.put_into_indent('*');
        w.put('[');
        w.write(v.key);
        w.put(']');
        write_pattern(w, v.value);
        w.newline();
      }
      w.dedent();
      break;
    case K::Placeable:
      write_placeable(w, e.inner[0]);
      break;
  }
}

void write_call_arguments(Writer& w, const Expression& e) {
  w.put('(');
  for (std::size_t i = 0; i < e.positional.size(); ++i) {
    if (i) w.write(", ");
    write_expression(w, e.positional[i]);
  }
  for (std::size_t i = 0; i < e.named_names.size(); ++i) {
    if (i || !e.positional.empty()) w.write(", ");
    w.write(e.named_names[i]);
    w.write(": ");
    write_expression(w, e.named_values[i]);
  }
  w.put(')');
}

void write_placeable(Writer& w, const Expression& e) {
  // No blank goes before the closing brace of a select, as its last variant has already ended the
  // line and the brace opens the next one; simple expressions are written as "{ $n }".
  if (e.kind == Expression::Kind::Select) {
    w.write("{ ");
    write_expression(w, e);
    w.put('}');
  } else if (e.kind == Expression::Kind::Placeable) {
    w.put('{');
    write_placeable(w, e.inner[0]);
    w.put('}');
  } else {
    w.write("{ ");
    write_expression(w, e);
    w.write(" }");
  }
}

void write_elements(Writer& w, const Pattern& p) {
  for (const PatternElement& el : p.elements) {
    if (el.is_placeable) {
      write_placeable(w, el.placeable[0]);
    } else {
      w.write(el.text);
    }
  }
}

void write_pattern(Writer& w, const Pattern& p) {
  // A pattern holding a select or a line feed normally starts on a new line; the parser takes that
  // first line end as layout, so it does not become part of the text.
  bool block = false;
  for (const PatternElement& el : p.elements) {
    if (el.is_placeable ? holds_select(el.placeable[0]) : el.text.find('\n') != std::string::npos)
      block = true;
  }
  // A block pattern whose first line began with ".", "[" or "*" would read back as an attribute or
  // a variant, so such a pattern stays on the id's line.
  if (block && !p.elements.empty() && !p.elements[0].is_placeable && !p.elements[0].text.empty() &&
      (p.elements[0].text[0] == '.' || p.elements[0].text[0] == '[' ||
       p.elements[0].text[0] == '*'))
    block = false;
  if (block) {
    w.newline();
    w.indent();
    write_elements(w, p);
    w.dedent();
  } else {
    // Continuation lines are indented even here, so that the text reads back the same.
    w.put(' ');
    w.indent();
    write_elements(w, p);
    w.dedent();
  }
}

void write_comment(Writer& w, const Comment& c, std::string_view prefix) {
  for (const std::string& line : c.lines) {
    w.write(prefix);
    bool content = line.find_first_not_of(" \r\n") != std::string::npos;
    if (content) {
      w.put(' ');
      w.write(line);
    }
    w.newline();
  }
}

void write_attributes(Writer& w, const std::vector<Attribute>& attributes) {
  for (const Attribute& a : attributes) {
    w.newline();
    // Indented before the pattern is written, so that a value over several lines is set one level
    // deeper than its attribute: 8 blanks against 4.
    w.indent();
    w.put('.');
    w.write(a.id);
    w.write(" =");
    write_pattern(w, a.value);
    w.dedent();
  }
}

}  // namespace

ParseResult parse(std::string_view source) {
  std::string text;
  text.reserve(source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    // Only a carriage return directly before a line feed is dropped; a lone one stays as text.
    // Error offsets count bytes of the folded text: in "a\r\nb" the b is at 2, not 3.
    if (source[i] == '\r' && i + 1 < source.size() && source[i + 1] == '\n') continue;
    text.push_back(source[i]);
  }
  return Parser(std::move(text)).run();
}

std::string errors_text(const std::vector<SyntaxError>& errors) {
  std::string out;
  for (const SyntaxError& e : errors) {
    if (!out.empty()) out += "; ";
    out += fmt::format("{} at {}: {}", e.code, e.offset, e.message);
  }
  return out;
}

std::string serialize_entries(const std::vector<Entry>& entries) {
  Writer w;
  bool previous_non_junk = false;
  for (const Entry& entry : entries) {
    if (const auto* m = std::get_if<Message>(&entry)) {
      if (m->comment) write_comment(w, *m->comment, "#");
      w.write(m->id);
      w.write(" =");
      if (m->value) write_pattern(w, *m->value);
      write_attributes(w, m->attributes);
      w.newline();
    } else if (const auto* t = std::get_if<Term>(&entry)) {
      if (t->comment) write_comment(w, *t->comment, "#");
      w.put('-');
      w.write(t->id);
      w.write(" =");
      write_pattern(w, t->value);
      write_attributes(w, t->attributes);
      w.newline();
    } else if (const auto* c = std::get_if<StandaloneComment>(&entry)) {
      if (previous_non_junk) w.newline();
      write_comment(w, c->comment, c->level == 1 ? "#" : c->level == 2 ? "##" : "###");
      // The blank line after a standalone comment keeps it separate: without it, a single-#
      // comment would be read back as belonging to a message or term below.
      w.newline();
    }
    // Junk matches none of the branches, so it is left out, and a comment right after it gets no
    // leading blank line.
    previous_non_junk = !std::holds_alternative<Junk>(entry);
  }
  return w.take();
}

std::string serialize(const Resource& resource) { return serialize_entries(resource.body); }

// Writes the elements alone, without the blank or line break that write_pattern puts before them.
std::string serialize_pattern_inline(const Pattern& pattern) {
  Writer w;
  write_elements(w, pattern);
  return w.take();
}

std::string serialize_expression(const Expression& expression) {
  Writer w;
  write_expression(w, expression);
  return w.take();
}

namespace {
void append_utf8(std::string& out, std::uint32_t cp) {
  // \U can spell values up to FFFFFF; those beyond Unicode's range, and surrogates, have no valid
  // UTF-8 form and become U+FFFD.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  ::tavro::base::text::append_utf8(out, cp);
}
}  // namespace

std::string unescape_string_literal(std::string_view raw) {
  if (raw.find('\\') == std::string_view::npos) return std::string(raw);
  std::string out;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    if (c != '\\' || i + 1 >= raw.size()) {
      out.push_back(c);
      continue;
    }
    char n = raw[++i];
    if (n == 'u' || n == 'U') {
      std::size_t digits = n == 'u' ? 4 : 6;
      std::uint32_t cp = 0;
      // The digits are not checked here, so the input should be a literal that the parser has
      // accepted; the bound on i just stops at the end of a short one.
      for (std::size_t k = 0; k < digits && i + 1 < raw.size(); ++k) {
        char h = raw[++i];
        // h | 0x20 turns "A" to "F" into lower case: "F" is 0x46, becomes 0x66, and 0x66 - 0x61 +
        // 10 = 15. The digits 0041 add up to 4 * 16 + 1 = 65, the letter A.
        cp = cp * 16 + static_cast<std::uint32_t>(is_digit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
      }
      append_utf8(out, cp);
    } else {
      out.push_back(n);
    }
  }
  return out;
}

bool is_identifier(std::string_view text) {
  if (text.empty() || !is_alpha(text[0])) return false;
  return std::all_of(text.begin(), text.end(), is_id_char);
}

}  // namespace tavro::i18n::fluent
