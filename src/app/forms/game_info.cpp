/*
 * Carries game information into the form and back out as an edit. load fills the fields and takes
 * the snapshot, pending measures the form against that snapshot, and sync uses both to decide
 * whether a changed game may overwrite the fields. diff compares with the current game instead of
 * the snapshot. fields_of and texts_of share one numbering, which is what pairs a field with its
 * property.
 */
#include "app/forms/game_info.h"

#include <array>
#include <cmath>

#include "app/files/text.h"
#include "app/forms/komi.h"

namespace tavro::app::forms::game_info {

namespace {

// The form's text fields with their places in SetGameInfo::TEXT_IDS (GC, 9, has no field).
template <class Form>
auto fields_of(Form& f) {
  using Text = decltype(&f.black);
  return std::array<std::pair<Text, std::size_t>, 9>{{{&f.black, 0},
                                                      {&f.white, 1},
                                                      {&f.black_rank, 2},
                                                      {&f.white_rank, 3},
                                                      {&f.game_name, 4},
                                                      {&f.event, 5},
                                                      {&f.date, 6},
                                                      {&f.place, 7},
                                                      {&f.result, 8}}};
}

// The order must match the indexes in fields_of, since diff writes edit.texts by the same number.
// The pointers are valid only while `i` lives.
std::array<const std::optional<std::string>*, 10> texts_of(const game::GameInfo& i) {
  return {&i.black, &i.white, &i.black_rank, &i.white_rank, &i.game_name,
          &i.event, &i.date,  &i.place,      &i.result,     &i.comment};
}

}  // namespace

// Absent and empty texts count as different here, though load shows both as an empty field.
bool same_info(const game::GameInfo& a, const game::GameInfo& b) {
  const auto ta = texts_of(a);
  const auto tb = texts_of(b);
  for (std::size_t i = 0; i < ta.size(); ++i) {
    if (*ta[i] != *tb[i]) return false;
  }
  return a.komi == b.komi && a.handicap == b.handicap && a.width == b.width &&
         a.height == b.height && a.rules == b.rules;
}

void load(GameInfoForm& form, const game::GameInfo& info) {
  const auto texts = texts_of(info);
  for (auto [field, index] : fields_of(form)) *field = texts[index]->value_or(std::string());
  form.komi = komi::clamp(info.komi);
  form.rules = info.rules;
  form.snapshot = info;
}

bool pending(const GameInfoForm& form) {
  if (!form.snapshot) return false;
  GameInfoForm fresh;
  // Comparing with a fresh load puts the snapshot through the same clamping: a game komi of 200
  // shows as 150 and isn't a pending change.
  load(fresh, *form.snapshot);
  const auto mine = fields_of(form);
  const auto theirs = fields_of(fresh);
  for (std::size_t i = 0; i < mine.size(); ++i) {
    if (*mine[i].first != *theirs[i].first) return true;
  }
  return form.komi != fresh.komi || !(form.rules == fresh.rules);
}

void sync(GameInfoForm& form, const game::GameInfo& info) {
  if (!form.snapshot) {
    load(form, info);
    return;
  }
  if (same_info(*form.snapshot, info)) return;
  // A pending form keeps its old snapshot, so it stays pending even after the game takes on its
  // values, until load runs or the fields return to the snapshot.
  if (!pending(form)) load(form, info);
}

std::optional<game::SetGameInfo> diff(const GameInfoForm& form, const game::GameInfo& info) {
  game::SetGameInfo edit;
  bool changed = false;
  const auto texts = texts_of(info);
  for (auto [field, index] : fields_of(form)) {
    const auto typed = files::text::trim_unicode(*field);
    const auto& now = *texts[index];
    if (!typed.empty()) {
      if (!now || *now != typed) {
        edit.texts[index] = game::TextChange::set(std::string(typed));
        changed = true;
      }
    } else if (now) {
      edit.texts[index] = game::TextChange::remove();
      changed = true;
    }
  }
  // A komi that isn't finite is left out of the edit, and the game keeps its own.
  if (std::isfinite(form.komi) && form.komi != info.komi) {
    edit.komi = komi::clamp(form.komi);
    changed = true;
  }
  if (!(form.rules == info.rules)) {
    edit.rules = form.rules;
    changed = true;
  }
  if (!changed) return std::nullopt;
  return edit;
}

}  // namespace tavro::app::forms::game_info
