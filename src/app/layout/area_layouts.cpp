/*
 * Carries the window layouts between the settings section and the live docking windows.
 * read_at_start builds the windows and records in the state both the stored values and a text of
 * what counts as written; write_back later makes the same kind of text from the current layouts
 * and touches the settings where it differs. It therefore has to run after read_at_start on the
 * same state. The main layout, the saved layouts and the pop-outs are compared separately, and
 * layouts that have not changed since the read are represented by a marker, so that their stored
 * values are put back as they were.
 */
#include "app/layout/area_layouts.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/log.h"
#include "describe/describe_layout.h"
#include "docking/layout_json.h"

namespace tavro::app::layout::area_layouts {
namespace {
constexpr std::string_view AREA_LAYOUTS_TARGET = "tavro_app::app::layouts";
// Stands for "the value as stored" among the written texts (no JSON text looks like it).
constexpr std::string_view AS_STORED = "\x01stored";

// Null and the empty text stand for each other here and in value_of, so an absent layout survives
// the round trip; text that does not parse also becomes null there.
std::string text_of(const settings::JsonValue& v) { return v.is_null() ? std::string() : v.dump(); }

settings::JsonValue value_of(const std::string& text) {
  if (text.empty()) return settings::JsonValue{};
  auto parsed = settings::JsonValue::parse(text);
  return parsed ? *parsed : settings::JsonValue{};
}
}  // namespace

std::string popouts_text(const std::vector<settings::PopoutRecord>& records) {
  auto list = nlohmann::ordered_json::array();
  for (const auto& r : records) {
    nlohmann::ordered_json o;
    o["key"] = r.key;
    o["layout"] = r.layout.get();
    o["width"] = r.width;
    o["height"] = r.height;
    if (r.x) o["x"] = *r.x;
    if (r.y) o["y"] = *r.y;
    list.push_back(std::move(o));
  }
  // The replace handler puts a substitute character where a string is not valid UTF-8; the default
  // one would throw.
  return list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::vector<settings::PopoutRecord> popout_records(const std::string& text) {
  std::vector<settings::PopoutRecord> out;
  // With exceptions off, bad JSON gives a discarded value, which is not an array, so the result is
  // an empty list. Inside the array a non-object is skipped, and a field that is missing or not of
  // the expected type keeps its default.
  auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!parsed.is_array()) return out;
  for (const auto& o : parsed) {
    if (!o.is_object()) continue;
    settings::PopoutRecord r;
    if (auto k = o.find("key"); k != o.end() && k->is_number_unsigned())
      r.key = k->get<std::uint64_t>();
    if (auto l = o.find("layout"); l != o.end()) r.layout = settings::JsonValue(*l);
    if (auto w = o.find("width"); w != o.end() && w->is_number()) r.width = w->get<float>();
    if (auto h = o.find("height"); h != o.end() && h->is_number()) r.height = h->get<float>();
    if (auto x = o.find("x"); x != o.end() && x->is_number()) r.x = x->get<float>();
    if (auto y = o.find("y"); y != o.end() && y->is_number()) r.y = y->get<float>();
    out.push_back(std::move(r));
  }
  return out;
}

std::unique_ptr<docking::Windows> read_at_start(const settings::UiSection& ui,
                                                AreaLayoutsState& state,
                                                std::vector<std::string>& problems) {
  state.main_read = docking::read_stored_layout(text_of(ui.layout));
  if (state.main_read->error) problems.push_back(describe::layout_error(*state.main_read->error));
  // The windows get a copy, because main_read keeps the tree as it was read for write_back to
  // compare against.
  auto windows = std::make_unique<docking::Windows>(state.main_read->tree.copy_with_new_identity());

  std::vector<docking::StoredNamedLayout> named;
  named.reserve(ui.saved_layouts.size());
  for (const auto& s : ui.saved_layouts) named.push_back({s.name, text_of(s.layout)});
  state.saved = docking::read_saved_layouts(named);
  for (const auto& r : state.saved.reads) {
    if (r.error) problems.push_back(describe::layout_error(*r.error));
  }

  if (!ui.windows.empty()) {
    auto restored = docking::restore_popouts(popouts_text(ui.windows));
    // Pop-out warnings go to the log, unlike layout errors, which are handed to the caller in
    // problems.
    for (const auto& w : restored.warnings)
      base::log::warn(AREA_LAYOUTS_TARGET, "stored pop-out skipped: " + w);
    for (auto& p : restored.windows) windows->popouts().push_back(std::move(p));
  }
  state.stored_main = ui.layout;
  state.stored_saved = ui.saved_layouts;
  // Starting from the marker makes the first write_back a no-op for a main layout nobody has
  // touched.
  state.written_main = std::string(AS_STORED);
  // The format has to match the one write_back builds: name, line break, marker with the entry's
  // index, line break. Layouts A and B give A, marker 0, B, marker 1. The text is appended, so
  // written_saved must be empty beforehand.
  for (std::size_t i = 0; i < ui.saved_layouts.size(); ++i)
    state.written_saved +=
        ui.saved_layouts[i].name + '\n' + std::string(AS_STORED) + std::to_string(i) + '\n';
  state.written_popouts = ui.windows.empty() ? std::string() : popouts_text(ui.windows);
  return windows;
}

bool write_back(const docking::Windows& windows, AreaLayoutsState& state, settings::UiSection& ui) {
  bool changed = false;
  if (state.main_read) {
    // While the layout is the one read at start, the stored value stays as it was (JSON null for
    // the standard layout, a value this version cannot read kept whole).
    const bool as_read = docking::same_layout(state.main_read->tree, windows.main_tree());
    std::string text = as_read ? std::string(AS_STORED)
                               : docking::stored_layout_json(*state.main_read, windows.main_tree());
    if (text != state.written_main) {
      settings::JsonValue value = as_read ? state.stored_main : value_of(text);
      // The dumps are compared as well, so a value that counts as equal but is written differently
      // still reaches the settings.
      if (!(value == ui.layout) || value.dump() != ui.layout.dump()) {
        ui.layout = std::move(value);
        changed = true;
      }
      // Updated even when the settings already held the value, so the next call with the same
      // layout skips the conversion.
      state.written_main = std::move(text);
    }
  }
  std::string all_saved;
  std::vector<std::string> texts;
  // The stored entry each current one was read from, found by the names as they were read (the
  // list itself changes as layouts are saved, deleted and restored): the same position when its
  // name is still there, else the first of the same name.
  const std::size_t read_count = std::min(state.saved.reads.size(), state.stored_saved.size());
  // Names are looked up in stored_saved, which this function leaves alone, and not in
  // ui.saved_layouts, which it replaces. With A, B and C stored and A deleted, B now sits at 0,
  // where A was read, so the search finds it at 1.
  const auto origin_of = [&](std::size_t i, const std::string& name) -> std::optional<std::size_t> {
    if (i < read_count && state.stored_saved[i].name == name) return i;
    for (std::size_t j = 0; j < read_count; ++j)
      if (state.stored_saved[j].name == name) return j;
    return std::nullopt;
  };
  std::vector<std::optional<std::size_t>> origins;
  for (std::size_t i = 0; i < state.saved.layouts.size(); ++i) {
    const auto& layout = state.saved.layouts[i];
    const auto origin = origin_of(i, layout.name);
    origins.push_back(origin);
    // A name not present at the start has no stored value to build on, so its text is made from
    // the layout alone.
    if (!origin) {
      texts.push_back(docking::layout_node_text(layout.layout));
    } else if (docking::same_layout(state.saved.reads[*origin].tree, layout.layout)) {
      texts.push_back(std::string(AS_STORED) + std::to_string(*origin));
    } else {
      texts.push_back(docking::stored_layout_json(state.saved.reads[*origin], layout.layout));
    }
    // Names are part of the compared text, so a rename or a new order counts as a change even when
    // no layout differs.
    all_saved += layout.name + '\n' + texts.back() + '\n';
  }
  if (all_saved != state.written_saved) {
    std::vector<settings::SavedLayout> saved;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // A marker is pushed above just where an origin was found, so origins[i] holds a value
      // whenever as_stored is true.
      const bool as_stored = texts[i].starts_with(AS_STORED);
      saved.push_back({state.saved.layouts[i].name,
                       as_stored ? state.stored_saved[*origins[i]].layout : value_of(texts[i])});
    }
    if (saved != ui.saved_layouts) {
      ui.saved_layouts = std::move(saved);
      changed = true;
    }
    state.written_saved = std::move(all_saved);
  }
  // No pop-outs gives the empty text, not an empty JSON array, to agree with what read_at_start
  // records for an empty list.
  std::string popouts =
      windows.popouts().empty() ? std::string() : docking::popouts_json_text(windows.popouts());
  if (popouts != state.written_popouts) {
    ui.windows = popouts.empty() ? std::vector<settings::PopoutRecord>{} : popout_records(popouts);
    state.written_popouts = std::move(popouts);
    changed = true;
  }
  return changed;
}

// An index past the end appends: 5 in a list of 2 inserts at 2. If the layout's name was there at
// the start and its tree is unchanged, write_back gives it its stored value again.
void restore_saved(AreaLayoutsState& state, docking::SavedLayout layout, std::size_t index) {
  auto& list = state.saved.layouts;
  const auto at = std::min(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(layout));
}

}  // namespace tavro::app::layout::area_layouts
