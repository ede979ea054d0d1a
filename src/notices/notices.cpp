/*
 * Keeps the list of notices for the user and writes them to the log. The posting methods, apart
 * from `info`, meet in `post`, which logs the text and hands it to `push`; `push` replaces an
 * equal earlier notice and limits the list. Notices leave through `remove`, `dismiss_last_error`
 * or `expire`, or when `push` makes room. Time comes from the caller as seconds, so `expire` and
 * `mark_shown` must be given the same clock.
 */
#include "notices/notices.h"

#include <algorithm>

#include "base/log.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"

namespace tavro::notices {
namespace {
constexpr std::string_view TARGET = "tavro_app::notices";

void write_log(NoticeKind kind, const NoticeText& text) {
  switch (kind) {
    case NoticeKind::Info:
      // The log gets the rendered words, not the message id.
      base::log::info(TARGET, text.render());
      return;
    case NoticeKind::Warning:
      base::log::warn(TARGET, text.render());
      return;
    case NoticeKind::Error:
      base::log::error(TARGET, text.render());
      return;
  }
}
}  // namespace

std::string_view to_string(NoticeKind kind) {
  switch (kind) {
    case NoticeKind::Info:
      return "info";
    case NoticeKind::Warning:
      return "warning";
    case NoticeKind::Error:
      return "error";
  }
  // Reached only by a value outside the enumerators.
  return "info";
}

// The first argument of that name wins. A missing one gives an empty string, the same as one that
// is set but empty.
std::string NoticeText::arg(std::string_view name) const {
  for (const auto& [k, v] : args) {
    if (k == name) return v;
  }
  return {};
}

// A message id takes precedence over `words`. Nothing is cached: the text is looked up anew on
// each call, while the notice keeps its id and arguments for `same_notice` and `count`.
std::string NoticeText::render() const {
  if (message.empty()) return words;
  std::vector<i18n::Arg> list;
  list.reserve(args.size());
  for (const auto& [k, v] : args) list.emplace_back(k, v);
  return i18n::tr(message, list);
}

NoticeText message(std::string id, Args args) {
  return NoticeText{std::move(id), std::move(args), {}};
}

// Leaves the id empty, which is how `render` knows to return the text untranslated.
NoticeText words(std::string text) { return NoticeText{{}, {}, std::move(text)}; }

bool same_target(const NoticeTarget& a, const NoticeTarget& b) {
  // Must come first: the `std::get` calls below throw if `b` holds another alternative than `a`.
  if (a.index() != b.index()) return false;
  return std::visit(base::overloaded{
                        [&](const notice_target::Command& x) {
                          return x.action == std::get<notice_target::Command>(b).action;
                        },
                        [&](const notice_target::RestoreSettings& x) {
                          const auto& y = std::get<notice_target::RestoreSettings>(b);
                          if (x.tab != y.tab) return false;
                          // Compared by content when both are set; if either is missing, they are
                          // equal only when both are.
                          if (!x.previous || !y.previous) return x.previous == y.previous;
                          return *x.previous == *y.previous;
                        },
                        [&](const notice_target::RestoreLayout& x) {
                          const auto& y = std::get<notice_target::RestoreLayout>(b);
                          return x.index == y.index && x.layout.name == y.layout.name &&
                                 docking::same_layout(x.layout.layout, y.layout.layout);
                        },
                    },
                    a);
}

// Ignores the id and the time first shown, which differ between two posts of the same thing;
// comparing them would stop `push` from finding repeats.
bool same_notice(const Notice& a, const Notice& b) {
  if (a.text != b.text || a.kind != b.kind) return false;
  if (a.action.has_value() != b.action.has_value()) return false;
  if (!a.action) return true;
  return a.action->label == b.action->label && same_target(a.action->target, b.action->target);
}

// Logged only, never listed; `show_info` does both.
void Notices::info(const NoticeText& text) { write_log(NoticeKind::Info, text); }

void Notices::show_info(NoticeText text) { post(NoticeKind::Info, std::move(text)); }

void Notices::warn(NoticeText text) { post(NoticeKind::Warning, std::move(text)); }

void Notices::error(NoticeText text) { post(NoticeKind::Error, std::move(text)); }

// The action also keeps the warning from expiring, so it stays until it is removed, replaced or
// pushed out.
void Notices::warn_with(NoticeText text, std::string label, NoticeTarget target) {
  post(NoticeKind::Warning, std::move(text), NoticeAction{std::move(label), std::move(target)});
}

void Notices::error_with(NoticeText text, std::string label, keymap::Action command) {
  post(NoticeKind::Error, std::move(text),
       NoticeAction{std::move(label), notice_target::Command{command}});
}

void Notices::post(NoticeKind kind, NoticeText text, std::optional<NoticeAction> action) {
  // Logs before `push` because the text is moved away there. A repeat is logged each time, though
  // it is listed once.
  write_log(kind, text);
  push(kind, std::move(text), std::move(action));
}

void Notices::push(NoticeKind kind, NoticeText text, std::optional<NoticeAction> action) {
  // A repeat gets a new id, moves to the end of the list and has no shown time, so its lifetime
  // starts over.
  Notice notice{kind, std::move(text), std::move(action), next_id_++, std::nullopt};
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (same_notice(items_[i], notice)) {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      // One match is enough, since `push` takes out the equal notice before adding another.
      break;
    }
  }
  items_.push_back(std::move(notice));
  // At most a hundred are listed: a loop posting distinct errors, which never expire, cannot
  // grow the list without bound; the oldest go first.
  constexpr std::size_t MAX_NOTICES = 100;
  if (items_.size() > MAX_NOTICES) {
    // Drops from the front whatever the kind, so old errors go too: with 101 notices, the first
    // one is erased.
    items_.erase(items_.begin(),
                 items_.begin() + static_cast<std::ptrdiff_t>(items_.size() - MAX_NOTICES));
  }
}

void Notices::remove(std::size_t index) {
  // An index past the end is ignored. Later notices move down by one, so indexes taken before a
  // removal no longer fit.
  if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool Notices::dismiss_last_error() {
  // Runs from the newest back; testing before the decrement keeps the unsigned index from
  // wrapping, also on an empty list. One call removes one error.
  for (std::size_t i = items_.size(); i-- > 0;) {
    if (items_[i].kind == NoticeKind::Error) {
      remove(i);
      return true;
    }
  }
  return false;
}

void Notices::expire(double now) {
  std::vector<Notice> kept;
  kept.reserve(items_.size());
  for (auto& n : items_) {
    // The lifetime counts from the first `expire` or `mark_shown` after posting, not from the
    // posting itself. A notice first seen here has age 0.
    if (!n.first_shown) n.first_shown = now;
    const double age = now - *n.first_shown;
    // A NaN age fails the comparison and counts as expired.
    const bool keep =
        n.kind == NoticeKind::Error || n.action.has_value() || age < NOTICE_LIFETIME_SECONDS;
    if (keep) kept.push_back(std::move(n));
  }
  items_ = std::move(kept);
}

void Notices::mark_shown(std::size_t index, double now) {
  // Overwrites an earlier time as well, so calling it again restarts the lifetime.
  if (index < items_.size()) items_[index].first_shown = now;
}

// Notices with the same id but different arguments count separately. Those made by `words` have an
// empty id, so they match only an empty `id`.
std::size_t Notices::count(std::string_view id) const {
  return static_cast<std::size_t>(std::count_if(
      items_.begin(), items_.end(), [&](const Notice& n) { return n.text.message == id; }));
}

}  // namespace tavro::notices
