/*
 * Turns errors and warnings from the record readers, the game model and the settings file into
 * localized text. The functions pick a message key or a keyword for the case they are given and
 * pass it to i18n together with the values that case carries. Record warnings mostly go through wa
 * for their arguments, and through property_value_type_names when a value's type has to be named.
 * Nothing is kept between calls, so they can come in any order.
 */
#include "describe/describe_errors.h"

#include "base/overloaded.h"
#include "i18n/localizer.h"

namespace tavro::describe {
namespace {
// The defaults stand for whatever a kind of warning does not use. They are positional, so a caller
// that needs a later one writes 0 for the ones before it: wa("extra-values", line, 0, id, 3)
// leaves limit at 0 and sets count to 3.
i18n::describe::WarningArgs wa(std::string_view kind, std::size_t line, double limit = 0,
                               std::string_view key = {}, double count = 0,
                               std::string_view type = "other") {
  i18n::describe::WarningArgs a;
  a.kind = kind;
  a.line = line;
  a.limit = limit;
  a.key = key;
  a.count = count;
  a.type = type;
  return a;
}
}  // namespace

// A simple tag maps straight to its keyword. Compose and Either look at their two sides and know
// only the combinations tested here; any other one becomes "other", so a new combination still
// gives a usable keyword.
std::string_view property_value_type_names(const sgf::ValueKind& kind) {
  using T = sgf::KindTag;
  switch (kind.tag()) {
    case T::Flag:
      return "flag";
    case T::Number:
      return "number";
    case T::Real:
      return "real";
    case T::Emphasis:
      return "emphasis";
    case T::Color:
      return "color";
    case T::Text:
      return "text";
    case T::TextBlock:
      return "text-block";
    case T::Date:
      return "date";
    case T::Result:
      return "result";
    case T::Point:
      return "point";
    case T::Move:
      return "move";
    case T::Stone:
      return "stone";
    case T::Compose: {
      // The order of the sides counts: Point then Text gives "point-text", while Text then Point
      // matches no test and gives "other".
      T l = kind.left().tag(), r = kind.right().tag();
      if (l == T::Point && r == T::Text) return "point-text";
      if (l == T::Point && r == T::Point) return "point-point";
      if (l == T::Number && r == T::Number) return "number-number";
      if (l == T::Number && r == T::Text) return "number-text";
      if (l == T::Text && r == T::Text) return "text-text";
      return "other";
    }
    // Recognized only with the simple kind on the left and the pair on the right: Number or
    // Number:Number gives "number-or-size", but the same two swapped give "other". right_compose
    // is tested before r.left() and r.right(), so the sides are read only from a Compose.
    case T::Either: {
      const sgf::ValueKind& l = kind.left();
      const sgf::ValueKind& r = kind.right();
      bool right_compose = r.tag() == T::Compose;
      if (l.tag() == T::Number && right_compose && r.left().tag() == T::Number &&
          r.right().tag() == T::Number)
        return "number-or-size";
      if (l.tag() == T::Flag && right_compose && r.left().tag() == T::Number &&
          r.right().tag() == T::Text)
        return "flag-or-number-text";
      return "other";
    }
  }
  // Reached only by a tag that none of the cases names.
  return "other";
}

std::string sgf_warning(const sgf::Warning& warning, std::string_view record_text) {
  // Worked out once before the visit and shared by the handlers; FieldNotOfType is the one that
  // names its place without it.
  std::size_t line = i18n::describe::line_at_offset(record_text, warning.offset);
  // There is no catch-all handler, so a new alternative in the detail does not compile until it is
  // given its text here.
  return std::visit(tavro::base::overloaded{
                        [&](const sgf::StrayToken&) {
                          return i18n::describe::warning_text(wa("stray-token", line));
                        },
                        [&](const sgf::MissingSemicolon&) {
                          return i18n::describe::warning_text(wa("missing-semicolon", line));
                        },
                        [&](const sgf::NestingTooDeep& w) {
                          return i18n::describe::warning_text(
                              wa("nesting-too-deep", line, static_cast<double>(w.limit)));
                        },
                        [&](const sgf::UnexpectedEnd&) {
                          return i18n::describe::warning_text(wa("unexpected-end", line));
                        },
                        [&](const sgf::UnexpectedToken&) {
                          return i18n::describe::warning_text(wa("unexpected-token", line));
                        },
                        [&](const sgf::EmptyVariationNode&) {
                          return i18n::describe::warning_text(wa("empty-variation-node", line));
                        },
                        [&](const sgf::EmptyVariation&) {
                          return i18n::describe::warning_text(wa("empty-variation", line));
                        },
                        [&](const sgf::NoValue& w) {
                          return i18n::describe::warning_text(wa("no-value", line, 0, w.id));
                        },
                        [&](const sgf::ValueWithoutKey&) {
                          return i18n::describe::warning_text(wa("value-without-key", line));
                        },
                        [&](const sgf::ExtraValues& w) {
                          return i18n::describe::warning_text(
                              wa("extra-values", line, 0, w.id, static_cast<double>(w.count)));
                        },
                        [&](const sgf::NotOfType& w) {
                          // Limit and count are 0 because this warning carries neither; what it
                          // has to tell is the property and the type its value should have had.
                          return i18n::describe::warning_text(wa(
                              "not-of-type", line, 0, w.id, 0, property_value_type_names(w.kind)));
                        },
                        [&](const sgf::FieldNotOfType& w) {
                          // The place is passed as the offset plus one, so offset 0 becomes 1, and
                          // the text comes from import_warning_text instead of wa.
                          return i18n::describe::import_warning_text(
                              w.key, warning.offset + 1, property_value_type_names(w.kind));
                        },
                    },
                    warning.detail);
}

std::string sgf_error(const sgf::SgfError& error, std::optional<std::size_t> line) {
  if (error.kind == sgf::SgfErrorKind::NoGames)
    return i18n::tr("errors-sgf-error", {{"kind", "no-games"}, {"line", ""}});
  if (line) {
    std::string digits = std::to_string(*line);
    return i18n::tr("errors-sgf-error", {{"kind", "unterminated"}, {"line", digits}});
  }
  return i18n::tr("errors-sgf-error", {{"kind", "unclosed"}, {"line", ""}});
}

// Every alternative sends the same four arguments, with 0 or an empty text where it has no value,
// so the one message finds all its names whichever kind is chosen.
std::string malformed(const sgf::Malformed& error) {
  return std::visit(
      tavro::base::overloaded{
          [](const sgf::malformed::Empty& m) {
            std::string format(sgf::to_string(m.format));
            return i18n::tr("errors-import-malformed",
                            {{"kind", "empty"}, {"format", format}, {"found", 0}, {"needed", 0}});
          },
          [](const sgf::malformed::TooFewLines& m) {
            // The format is fixed here, since this handler takes only the two counts from the
            // error; Empty reads its format from the error instead.
            return i18n::tr("errors-import-malformed", {{"kind", "too-few-lines"},
                                                        {"format", "NGF"},
                                                        {"found", static_cast<double>(m.found)},
                                                        {"needed", static_cast<double>(m.needed)}});
          },
          [](const sgf::malformed::NoGame&) {
            return i18n::tr("errors-import-malformed",
                            {{"kind", "no-game"}, {"format", ""}, {"found", 0}, {"needed", 0}});
          },
      },
      error);
}

std::string game_error(const game::GameError& error) {
  // A single test rather than a visit: whatever is not UnsupportedGame is worded as "too-large".
  // The maximum is sent in both cases.
  const char* kind =
      std::holds_alternative<game::game_error::UnsupportedGame>(error) ? "not-go" : "too-large";
  return i18n::tr("errors-game", {{"kind", kind}, {"max", "25"}});
}

std::string command_error(const game::CommandError& error) {
  // Shared by the handlers below so that kind and reason are both always sent; the reason is empty
  // except for an illegal move.
  auto text = [](const char* kind, const char* reason) {
    return i18n::tr("errors-command", {{"kind", kind}, {"reason", reason}});
  };
  return std::visit(
      tavro::base::overloaded{
          [&](const game::command_error::NoSuchNode&) { return text("no-such-node", ""); },
          [&](const game::command_error::CannotDeleteRoot&) {
            return text("cannot-delete-root", "");
          },
          [&](const game::command_error::IllegalMove& m) {
            // The starting value covers a reason outside the listed cases, so the message never
            // gets an empty reason for an illegal move.
            const char* reason = "off-board";
            switch (m.reason) {
              case game::IllegalMove::Occupied:
                reason = "occupied";
                break;
              case game::IllegalMove::Suicide:
                reason = "suicide";
                break;
              case game::IllegalMove::Ko:
                reason = "ko";
                break;
              case game::IllegalMove::Superko:
                reason = "superko";
                break;
              case game::IllegalMove::OffBoard:
                reason = "off-board";
                break;
            }
            return text("illegal-move", reason);
          },
          [&](const game::command_error::InvalidShift&) { return text("invalid-shift", ""); },
          [&](const game::command_error::HasMoves&) { return text("has-moves", ""); },
          [&](const game::command_error::SizeTooLarge&) {
            // Borrows the wording of game_error, so a board too large reads the same whether a
            // command or a game reports it. BoardTooLarge is not UnsupportedGame, so this gives
            // "too-large" with the maximum of 25.
            return game_error(game::GameError{game::game_error::BoardTooLarge{}});
          },
      },
      error);
}

std::string settings_warning(const settings::SettingsWarning& warning) {
  return std::visit(
      tavro::base::overloaded{
          [](const settings::warning::Unreadable& w) {
            std::string path = w.path.string();
            return i18n::tr("errors-settings-unreadable", {{"path", path}, {"error", w.error}});
          },
          [](const settings::warning::Damaged& w) {
            std::string path = w.path.string();
            // Detail, kept and error start empty and are filled only by the alternatives that have
            // them. The two visits below write separate variables: problem and detail come from
            // the first, aside, kept and error from the second.
            std::string problem = "settings", detail, aside = "failed", kept, error;
            std::visit(tavro::base::overloaded{
                           [&](const settings::problem::NotObject&) { problem = "object"; },
                           [&](const settings::problem::Parse& p) {
                             problem = "parse";
                             detail = p.detail;
                           },
                           [&](const settings::problem::NotSettings& p) {
                             problem = "settings";
                             detail = p.detail;
                           },
                       },
                       w.problem);
            // Independent of what was wrong with the file, so any problem can meet any outcome. A
            // parse problem with a kept copy sends "parse", its detail, "kept" and the copy's
            // path, and leaves error empty.
            std::visit(tavro::base::overloaded{
                           [&](const settings::aside::Kept& k) {
                             aside = "kept";
                             kept = k.path.string();
                           },
                           [&](const settings::aside::Full&) { aside = "full"; },
                           [&](const settings::aside::Failed& f) {
                             aside = "failed";
                             error = f.error;
                           },
                       },
                       w.aside);
            // All the arguments go out for every combination, and the problem and aside keywords
            // tell the message which of them matter.
            return i18n::tr("errors-settings-damaged", {{"path", path},
                                                        {"problem", problem},
                                                        {"detail", detail},
                                                        {"aside", aside},
                                                        {"kept", kept},
                                                        {"max", 1000},
                                                        {"error", error}});
          },
          [](const settings::warning::NotCleared& w) {
            std::string path = w.path.string();
            return i18n::tr("errors-settings-not-cleared", {{"path", path}, {"error", w.error}});
          },
          [](const settings::warning::NoDirectory&) {
            // Has no path to name, so the message takes no arguments.
            return i18n::tr("errors-settings-no-directory");
          },
          [](const settings::warning::UrlRefused& w) {
            return i18n::tr("errors-settings-url-refused",
                            {{"key", w.key}, {"url", w.url}, {"reason", w.reason}});
          },
      },
      warning);
}

}  // namespace tavro::describe
