/*
 * Turns dock trees into JSON and back, and compares trees by their saved form. Text goes through
 * strict_parse into a JSON value, from which insert_json_node builds the nodes, children before
 * parents; failures come back as error values. Writing walks the tree from the root with one set
 * of templates for both the sorted and the ordered JSON type. Each read function has a writing
 * partner that uses the same keys, so a field added to one must be added to the other or it is
 * lost on saving or loading.
 */
#include "docking/layout_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "base/log.h"
#include "base/overloaded.h"
#include "docking/layout_json_detail.h"
#include "docking/panel_kinds.h"

namespace tavro::docking {

using nlohmann::json;

namespace {

// A container that would be the 128th level is refused, so 127 is the deepest that passes. This
// also bounds the recursion of the functions that walk the parsed value.
constexpr std::size_t MAX_DEPTH = 128;

// Builds a value from SAX events, with the checks the DOM parser lacks.
class StrictBuilder {
 public:
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  bool null() { return put(json(nullptr)); }
  bool boolean(bool v) { return put(json(v)); }
  bool number_integer(number_integer_t v) { return put(json(v)); }
  bool number_unsigned(number_unsigned_t v) { return put(json(v)); }
  bool number_float(number_float_t v, const string_t&) { return put(json(v)); }
  bool string(string_t& v) { return put(json(std::move(v))); }
  bool binary(binary_t&) { return fail("binary values are not JSON text"); }
  bool start_object(std::size_t) { return open(json::object()); }
  bool start_array(std::size_t) { return open(json::array()); }
  // Called before the key's value arrives, so it can only note what is to happen to it. For
  // {"a":1,"a":2} the second "a" sets skip_value and put then drops the 2.
  bool key(string_t& k) {
    Frame& f = stack_.back();
    f.skip_value = f.value.contains(k);
    if (f.skip_value) {
      // One open frame means this is the outermost object.
      if (stack_.size() == 1 && refuse_top_duplicates_)
        return fail(fmt::format("duplicate key \"{}\"", k));
      f.duplicated = true;
    }
    f.key = std::move(k);
    return true;
  }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    std::string what = ex.what();
    // The library puts its exception name in front, as in "[json.exception.parse_error.101] parse
    // error"; only the words after the bracket are kept.
    if (auto pos = what.find("] ");
        what.rfind("[json.exception", 0) == 0 && pos != std::string::npos)
      what = what.substr(pos + 2);
    error_ = std::move(what);
    return false;
  }

  explicit StrictBuilder(bool refuse_top_duplicates)
      : refuse_top_duplicates_(refuse_top_duplicates) {}

  std::optional<json> result;
  std::string error_;

 private:
  // One container still being filled. The key and the skip flag wait here until the key's value is
  // complete, however deep that value is.
  struct Frame {
    json value;
    std::string key;
    bool skip_value = false;
    bool duplicated = false;
  };

  // Answering false makes the parser stop.
  bool fail(std::string why) {
    error_ = std::move(why);
    return false;
  }
  bool open(json container) {
    if (stack_.size() + 1 >= MAX_DEPTH)
      return fail(fmt::format("nesting of {} levels or more", MAX_DEPTH));
    stack_.push_back(Frame{std::move(container), {}, false, false});
    return true;
  }
  // The frame leaves the stack before put runs, so the finished value lands in its parent, or in
  // `result` when it was the outermost one.
  bool close() {
    Frame f = std::move(stack_.back());
    stack_.pop_back();
    // An object that repeats a key is unreadable: replace it by a value no record accepts.
    if (f.duplicated) return put(json::array({json::array()}));
    return put(std::move(f.value));
  }
  // Takes each finished value, scalar or container. A container under a repeated key is therefore
  // built in full and dropped only here.
  bool put(json v) {
    if (stack_.empty()) {
      result = std::move(v);
      return true;
    }
    Frame& f = stack_.back();
    if (f.value.is_array()) {
      f.value.push_back(std::move(v));
    } else if (!f.skip_value) {
      f.value[f.key] = std::move(v);
    }
    // The flag holds for one value; the next key sets it anew.
    f.skip_value = false;
    return true;
  }

  std::vector<Frame> stack_;
  bool refuse_top_duplicates_;
};

// --- numbers ---------------------------------------------------------------------------------

// A double rounded to the nearest float, with out-of-range values going to infinity as the
// rounding rule says (a plain cast of such a value is undefined).
float to_float(double d) {
  constexpr double max = std::numeric_limits<float>::max();
  // The largest float is 2^128 - 2^104, so the limit is 2^128 - 2^103. A value exactly on it is a
  // tie that rounds to infinity, hence >= below.
  constexpr double limit = max + 0x1p103;  // half a unit in the last place above the largest float
  if (std::isnan(d)) return std::numeric_limits<float>::quiet_NaN();
  if (std::fabs(d) >= limit)
    return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  // Between the largest float and the limit the nearest float is still the largest: 3.4028235e38
  // ends here, while 1e39 has already gone to infinity.
  if (std::fabs(d) > max)
    return d > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
  return static_cast<float>(d);
}

// Whole numbers are accepted as well. Ranges are left to the caller, which may meet an infinity
// here.
std::optional<float> read_float(const json& v) {
  if (!v.is_number()) return std::nullopt;
  return to_float(v.get<double>());
}

template <class T>
std::optional<T> read_uint(const json& v) {
  // The parser stores non-negative whole numbers as unsigned. A number written as 3.0 is a float
  // and is refused by both branches.
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    // Too large is an error, not a wrap: 300 read as an 8-bit value gives none instead of 44.
    if (u <= std::numeric_limits<T>::max()) return static_cast<T>(u);
    return std::nullopt;
  }
  if (v.is_number_integer()) {
    // For signed values: negative ones are refused, others pass if they fit.
    auto i = v.get<std::int64_t>();
    if (i >= 0 && static_cast<std::uint64_t>(i) <= std::numeric_limits<T>::max())
      return static_cast<T>(i);
  }
  return std::nullopt;
}

// --- records ---------------------------------------------------------------------------------

// Reads the fields of one record: every key that names a field must have the field's type.
class RecordReader {
 public:
  // Keeps a reference, so the object must outlive the reader.
  explicit RecordReader(const json& obj) : obj_(obj) {}
  // Once a field has failed, this stays false; later good fields do not restore it.
  bool ok() const { return ok_; }
  // A missing key leaves `out` as it was, so the default set by the type remains. Keys no reader
  // asks for are ignored.
  void flag(const char* key, bool& out) {
    if (auto it = obj_.find(key); it != obj_.end()) {
      if (it->is_boolean())
        out = it->get<bool>();
      else
        ok_ = false;
    }
  }
  template <class T>
  void count(const char* key, T& out, T lo, T hi) {
    // Two kinds of too large: a value that fits T is clamped to the bounds, one that does not
    // fails the record. For an 8-bit field with hi 10, 200 becomes 10 and 300 fails.
    if (auto it = obj_.find(key); it != obj_.end()) {
      if (auto v = read_uint<T>(*it))
        out = std::clamp(*v, lo, hi);
      else
        ok_ = false;
    }
  }
  template <class T>
  void count(const char* key, T& out) {
    count(key, out, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
  }
  void number(const char* key, float& out) {
    if (auto it = obj_.find(key); it != obj_.end()) {
      if (auto v = read_float(*it))
        out = *v;
      else
        ok_ = false;
    }
  }
  template <class E, std::size_t N>
  void enumeration(const char* key, E& out, const E (&values)[N]) {
    if (auto it = obj_.find(key); it != obj_.end()) {
      if (!it->is_string()) {
        ok_ = false;
        return;
      }
      // Compares with to_string, so the spelling read is the one written. A value left out of the
      // caller's list cannot be read.
      const auto& s = it->get_ref<const std::string&>();
      for (E e : values)
        if (s == to_string(e)) {
          out = e;
          return;
        }
      ok_ = false;
    }
  }
  // Null means the key is absent. A key holding JSON null gives a real pointer, which is why
  // callers also ask is_null.
  const json* find(const char* key) const {
    auto it = obj_.find(key);
    return it == obj_.end() ? nullptr : &*it;
  }
  void fail() { ok_ = false; }

 private:
  const json& obj_;
  bool ok_ = true;
};

bool read_orientation(const json& v, Orientation& out) {
  if (!v.is_object()) return false;
  RecordReader r(v);
  r.count("turns", out.turns);
  r.flag("mirrored", out.mirrored);
  return r.ok();
}

// Fills `out` as it goes, so after a false it may be half changed. read_area then throws the whole
// area away; the other record readers work the same way.
bool read_board(const json& v, BoardView& out) {
  if (!v.is_object()) return false;
  RecordReader r(v);
  r.flag("buttons", out.buttons);
  r.flag("next_move", out.next_move);
  r.flag("hover_pv", out.hover_pv);
  r.flag("candidates", out.candidates);
  r.flag("eval_dots", out.eval_dots);
  r.flag("ownership", out.ownership);
  r.flag("policy", out.policy);
  r.flag("death_marks", out.death_marks);
  r.flag("coordinates", out.coordinates);
  r.enumeration("numbers", out.numbers, {MoveNumbers::Off, MoveNumbers::Last, MoveNumbers::All});
  r.count<std::uint16_t>("numbers_last", out.numbers_last, NUMBERS_LAST_MIN, NUMBERS_LAST_MAX);
  r.flag("variation_letters", out.variation_letters);
  r.count<std::uint8_t>("margin", out.margin, 0, MARGIN_MAX);
  if (const json* o = r.find("orientation");
      o && !o->is_null() && !read_orientation(*o, out.orientation))
    r.fail();
  return r.ok();
}

bool read_chart(const json& v, ChartView& out) {
  if (!v.is_object()) return false;
  RecordReader r(v);
  r.flag("plot", out.plot);
  r.flag("phase_lines", out.phase_lines);
  r.flag("score_band", out.score_band);
  r.flag("findings", out.findings);
  r.flag("x_axis", out.x_axis);
  r.flag("y_axis", out.y_axis);
  r.flag("x_labels", out.x_labels);
  r.flag("y_labels", out.y_labels);
  r.enumeration("measure", out.measure,
                {ChartMeasure::points, ChartMeasure::winrate, ChartMeasure::territory});
  r.flag("measure_buttons", out.measure_buttons);
  r.flag("legend", out.legend);
  r.flag("eval", out.eval);
  r.flag("hover_moves", out.hover_moves);
  r.flag("hover_position", out.hover_position);
  return r.ok();
}

bool read_force(const json& v, ForceView& out) {
  if (!v.is_object()) return false;
  RecordReader r(v);
  // The first level has a lower bound of its own, while the second and third may go down to 0.
  r.count<std::uint8_t>("first", out.first, FORCE_FIRST_MIN, FORCE_FIRST_MAX);
  r.count<std::uint8_t>("second", out.second, 0, FORCE_LEVEL_MAX);
  r.count<std::uint8_t>("third", out.third, 0, FORCE_LEVEL_MAX);
  r.number("loss", out.loss);
  r.count<std::uint8_t>("line", out.line, FORCE_LINE_MIN, FORCE_LINE_MAX);
  r.flag("board_pull", out.board_pull);
  r.flag("board_stones", out.board_stones);
  r.flag("zoom_to_fit", out.zoom_to_fit);
  return r.ok();
}

bool read_tree_options(const json& v, TreeOptions& out) {
  if (!v.is_object()) return false;
  RecordReader r(v);
  r.flag("good_colors", out.good_colors);
  r.flag("mistake_colors", out.mistake_colors);
  return r.ok();
}

bool read_moves(const json& v, MovesOptions& out) {
  if (!v.is_object()) return false;
  RecordReader r(v);
  r.flag("shape_help", out.shape_help);
  r.flag("hover_moves", out.hover_moves);
  r.flag("hover_position", out.hover_position);
  return r.ok();
}

// A stored hover_position is not a field of this record and is ignored.
bool read_candidates(const json& v, CandidatesOptions& out) {
  if (!v.is_object()) return false;
  RecordReader r(v);
  r.flag("shape_help", out.shape_help);
  r.flag("hover_moves", out.hover_moves);
  return r.ok();
}

bool read_background(const json& v, Background& out) {
  if (!v.is_object()) return false;
  RecordReader r(v);
  // A null colour means the same as none, which is how area_json writes it.
  if (const json* c = r.find("color"); c && !c->is_null()) {
    if (c->is_string())
      out.color = c->get<std::string>();
    else
      r.fail();
  }
  if (const json* i = r.find("image"); i && !i->is_null()) {
    // The image must be an object with `file` as its one key; any further key fails the record.
    if (i->is_object() && i->size() == 1 && i->contains("file") && (*i)["file"].is_string())
      out.image = (*i)["file"].get<std::string>();
    else
      r.fail();
  }
  r.flag("tile", out.tile);
  r.number("opacity", out.opacity);
  return r.ok();
}

template <class T, class F>
bool read_optional(const json& obj, const char* key, T& out, F read) {
  // Absent and null both keep the defaults and count as success; only a real value can fail.
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return true;
  return read(*it, out);
}

// The area form: an object with a text `editor` and well-formed records. Never fails on an
// unknown editor id (the area comes back blank).
std::optional<AreaView> read_area(const json& v) {
  if (!v.is_object()) return std::nullopt;
  auto ed = v.find("editor");
  if (ed == v.end() || !ed->is_string()) return std::nullopt;
  AreaView a;
  const auto& id = ed->get_ref<const std::string&>();
  if (auto e = editor_of_stored_name(id)) a.editor = *e;
  // All records are read whichever editor the area shows, so a malformed `chart` makes even a
  // board area unreadable.
  bool ok = read_optional(v, "view", a.view, read_board) &&
            read_optional(v, "chart", a.chart, read_chart) &&
            read_optional(v, "force", a.force, read_force) &&
            read_optional(v, "tree", a.tree, read_tree_options) &&
            read_optional(v, "moves", a.moves, read_moves) &&
            read_optional(v, "candidates", a.candidates, read_candidates);
  if (!ok) return std::nullopt;
  if (auto it = v.find("tree_orientation"); it != v.end() && !it->is_null()) {
    // Unlike an unknown editor id, an unknown orientation fails the area.
    if (!it->is_string()) return std::nullopt;
    const auto& s = it->get_ref<const std::string&>();
    if (s == "horizontal")
      a.tree_orientation = TreeOrientation::horizontal;
    else if (s == "vertical")
      a.tree_orientation = TreeOrientation::vertical;
    else if (s == "auto")
      a.tree_orientation = TreeOrientation::automatic;
    else
      return std::nullopt;
  }
  if (auto it = v.find("background"); it != v.end() && !it->is_null()) {
    // Read into a value of its own, so that an absent background stays none while an empty object
    // gives a background with default values.
    Background b;
    if (!read_background(*it, b)) return std::nullopt;
    a.background = std::move(b);
  }
  return a;
}

// The split form, before its names and numbers are checked.
struct SplitShape {
  std::string split;
  float fraction;
  std::optional<std::pair<std::string, float>> fixed;
  // Both children point into the parsed JSON, which must stay alive while this shape is used.
  const json* first;
  const json* second;
};

// None means only that the value does not have the form of a split; the caller then tries it as an
// area. Unknown names and bad numbers pass through here so that they can get errors of their own.
std::optional<SplitShape> read_split(const json& v) {
  if (!v.is_object()) return std::nullopt;
  auto sp = v.find("split");
  auto fr = v.find("fraction");
  auto fi = v.find("first");
  auto se = v.find("second");
  if (sp == v.end() || !sp->is_string() || fr == v.end() || !fr->is_number() || fi == v.end() ||
      se == v.end())
    return std::nullopt;
  SplitShape s{sp->get<std::string>(), to_float(fr->get<double>()), std::nullopt, &*fi, &*se};
  if (auto fx = v.find("fixed"); fx != v.end() && !fx->is_null()) {
    if (!fx->is_object()) return std::nullopt;
    auto h = fx->find("half");
    auto z = fx->find("size");
    if (h == fx->end() || !h->is_string() || z == fx->end() || !z->is_number()) return std::nullopt;
    s.fixed = std::pair{h->get<std::string>(), to_float(z->get<double>())};
  }
  return s;
}

std::expected<AreaKey, LayoutError> insert_json_node(DockTree& tree, const json& v) {
  // The split form is tried first, so an object that fits both forms is read as a split.
  if (auto s = read_split(v)) {
    SplitNode node;
    if (s->split == "horizontal")
      node.direction = SplitDirection::horizontal;
    else if (s->split == "vertical")
      node.direction = SplitDirection::vertical;
    else
      return std::unexpected(LayoutError{LayoutError::UnknownSplit{s->split}});
    // The fraction is already rounded to float, so 0.99999999999 has become 1 and is refused.
    // Written as a negated test, this refuses NaN too.
    if (!(s->fraction > 0.0f && s->fraction < 1.0f))
      return std::unexpected(LayoutError{LayoutError::Fraction{s->fraction}});
    node.fraction = s->fraction;
    if (s->fixed) {
      FixedHalf f;
      if (s->fixed->first == "first")
        f.half = Half::first;
      else if (s->fixed->first == "second")
        f.half = Half::second;
      else
        return std::unexpected(LayoutError{LayoutError::UnknownHalf{s->fixed->first}});
      const float size = s->fixed->second;
      // An oversized number such as 1e39 arrives here as infinity.
      if (!(size > 0.0f && std::isfinite(size)))
        return std::unexpected(LayoutError{LayoutError::FixedSize{size}});
      f.size = size;
      node.fixed = f;
    }
    // Children go in first because the parent stores their keys. If one fails, nodes already
    // inserted stay behind in the tree, which tree_from_json then discards.
    auto first = insert_json_node(tree, *s->first);
    if (!first) return first;
    auto second = insert_json_node(tree, *s->second);
    if (!second) return second;
    node.first = *first;
    node.second = *second;
    return tree.insert_node(node);
  }
  if (auto a = read_area(v)) return tree.insert_node(std::move(*a));
  // An incomplete split ends here as well: {"split":"vertical"} is neither form.
  return std::unexpected(LayoutError{LayoutError::NotANode{}});
}

// --- writing ---------------------------------------------------------------------------------

template <class J>
J board_json(const BoardView& b) {
  // J is json, which sorts its keys, or ordered_json, which keeps them as assigned. For the latter
  // the order of these lines is the order in the text.
  J j = J::object();
  j["buttons"] = b.buttons;
  j["next_move"] = b.next_move;
  j["hover_pv"] = b.hover_pv;
  j["candidates"] = b.candidates;
  j["eval_dots"] = b.eval_dots;
  j["ownership"] = b.ownership;
  j["policy"] = b.policy;
  j["death_marks"] = b.death_marks;
  j["coordinates"] = b.coordinates;
  j["numbers"] = to_string(b.numbers);
  j["numbers_last"] = b.numbers_last;
  j["variation_letters"] = b.variation_letters;
  j["margin"] = b.margin;
  J o = J::object();
  o["turns"] = b.orientation.turns;
  o["mirrored"] = b.orientation.mirrored;
  j["orientation"] = std::move(o);
  return j;
}

template <class J>
J chart_json(const ChartView& c) {
  J j = J::object();
  j["plot"] = c.plot;
  j["phase_lines"] = c.phase_lines;
  j["score_band"] = c.score_band;
  j["findings"] = c.findings;
  j["x_axis"] = c.x_axis;
  j["y_axis"] = c.y_axis;
  j["x_labels"] = c.x_labels;
  j["y_labels"] = c.y_labels;
  j["measure"] = to_string(c.measure);
  j["measure_buttons"] = c.measure_buttons;
  j["legend"] = c.legend;
  j["eval"] = c.eval;
  j["hover_moves"] = c.hover_moves;
  j["hover_position"] = c.hover_position;
  return j;
}

template <class J>
J force_json(const ForceView& f) {
  J j = J::object();
  j["first"] = f.first;
  j["second"] = f.second;
  j["third"] = f.third;
  // Widening to double is exact, so the same float comes back on reading. The text shows the
  // double's digits: 0.1f is written as 0.10000000149011612.
  j["loss"] = static_cast<double>(f.loss);
  j["line"] = f.line;
  j["board_pull"] = f.board_pull;
  j["board_stones"] = f.board_stones;
  j["zoom_to_fit"] = f.zoom_to_fit;
  return j;
}

template <class J>
J area_json(const AreaView& a) {
  J j = J::object();
  j["editor"] = a.editor.id();
  // Writes only the record of the kind shown. Options the area holds for other kinds are not saved
  // and come back as defaults.
  switch (a.editor.kind) {
    case EditorKind::board:
      j["view"] = board_json<J>(a.view);
      break;
    case EditorKind::chart:
      j["chart"] = chart_json<J>(a.chart);
      break;
    case EditorKind::graph:
      j["force"] = force_json<J>(a.force);
      break;
    case EditorKind::tree: {
      j["tree_orientation"] = to_string(a.tree_orientation);
      J t = J::object();
      t["good_colors"] = a.tree.good_colors;
      t["mistake_colors"] = a.tree.mistake_colors;
      j["tree"] = std::move(t);
      break;
    }
    case EditorKind::moves: {
      J m = J::object();
      m["shape_help"] = a.moves.shape_help;
      m["hover_moves"] = a.moves.hover_moves;
      m["hover_position"] = a.moves.hover_position;
      j["moves"] = std::move(m);
      break;
    }
    case EditorKind::candidates: {
      J c = J::object();
      c["shape_help"] = a.candidates.shape_help;
      c["hover_moves"] = a.candidates.hover_moves;
      j["candidates"] = std::move(c);
      break;
    }
    default:
      break;
  }
  // No key is written without a background, which keeps "none" apart from a background whose
  // colour and image are both null.
  if (a.background) {
    J b = J::object();
    b["color"] = a.background->color ? J(*a.background->color) : J(nullptr);
    if (a.background->image) {
      J img = J::object();
      img["file"] = *a.background->image;
      b["image"] = std::move(img);
    } else {
      b["image"] = nullptr;
    }
    b["tile"] = a.background->tile;
    b["opacity"] = static_cast<double>(a.background->opacity);
    j["background"] = std::move(b);
  }
  return j;
}

template <class J>
J node_json(const DockTree& tree, AreaKey key) {
  // A key names either a leaf or a split. One that is neither means the tree itself is broken, and
  // the program stops.
  if (const AreaView* a = tree.leaf(key)) return area_json<J>(*a);
  const SplitNode* s = tree.split(key);
  if (!s) TAVRO_FATAL("a key held by the dock tree is valid");
  J j = J::object();
  j["split"] = to_string(s->direction);
  j["fraction"] = static_cast<double>(s->fraction);
  if (s->fixed) {
    J f = J::object();
    f["half"] = to_string(s->fixed->half);
    f["size"] = static_cast<double>(s->fixed->size);
    j["fixed"] = std::move(f);
  }
  j["first"] = node_json<J>(tree, s->first);
  j["second"] = node_json<J>(tree, s->second);
  return j;
}

std::string dump_text(const json& j, int indent) {
  // Invalid UTF-8, possible in names and paths, is replaced by U+FFFD; the library's default would
  // throw. Other non-ASCII text is written as it is.
  return j.dump(indent, ' ', false, json::error_handler_t::replace);
}

}  // namespace

// These words are part of the file format: RecordReader matches them on loading, so changing one
// makes saved layouts unreadable.
const char* to_string(MoveNumbers v) {
  switch (v) {
    case MoveNumbers::Off:
      return "Off";
    case MoveNumbers::Last:
      return "Last";
    case MoveNumbers::All:
      return "All";
  }
  return "Off";
}
const char* to_string(ChartMeasure v) {
  switch (v) {
    case ChartMeasure::points:
      return "points";
    case ChartMeasure::winrate:
      return "winrate";
    case ChartMeasure::territory:
      return "territory";
  }
  return "points";
}
// Unlike the two above, these words are spelled a second time in read_area; both places must
// agree.
const char* to_string(TreeOrientation v) {
  switch (v) {
    case TreeOrientation::horizontal:
      return "horizontal";
    case TreeOrientation::vertical:
      return "vertical";
    case TreeOrientation::automatic:
      return "auto";
  }
  return "auto";
}

std::string shortest_float_text(float v) {
  char buf[64];
  // Gives the fewest digits that read back as the same float, so 0.1f prints "0.1". No end mark is
  // written, hence the use of r.ptr.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string LayoutError::message() const {
  return std::visit(
      base::overloaded{
          [](const Json& e) { return fmt::format("Invalid layout: {}", e.detail); },
          [](const UnknownSplit& e) { return fmt::format("unknown split {}", e.name); },
          [](const Fraction& e) {
            return fmt::format("fraction {} is not inside (0, 1)", shortest_float_text(e.value));
          },
          [](const UnknownHalf& e) { return fmt::format("unknown half {}", e.name); },
          [](const FixedSize& e) {
            return fmt::format("fixed size {} is not a positive length",
                               shortest_float_text(e.value));
          },
          [](const NotANode&) { return std::string("not an area or a split"); },
      },
      kind);
}

// Indexed by the variant's position, so the ids must stand in the order of its alternatives.
const char* LayoutError::message_id() const {
  static constexpr const char* ids[] = {"errors-layout-json",       "errors-layout-unknown-split",
                                        "errors-layout-fraction",   "errors-layout-unknown-half",
                                        "errors-layout-fixed-size", "errors-layout-not-a-node"};
  return ids[kind.index()];
}

std::string LayoutFileError::message() const {
  return std::visit(
      base::overloaded{
          [](const Unreadable& e) { return fmt::format("Invalid layout file: {}", e.detail); },
          [](const UnsupportedVersion& e) {
            return fmt::format("Unsupported layout version: {}", e.version);
          },
          [](const LayoutError& e) { return e.message(); },
      },
      kind);
}

std::expected<json, std::string> strict_parse(std::string_view text, bool refuse_top_duplicates) {
  StrictBuilder b(refuse_top_duplicates);
  // The last two arguments refuse text after the value and refuse comments.
  const bool ok = json::sax_parse(text, &b, json::input_format_t::json, true, false);
  // Both are tested because the value is set only once the outermost container or scalar is
  // complete.
  if (!ok || !b.result)
    return std::unexpected(b.error_.empty() ? std::string("unreadable JSON") : b.error_);
  return std::move(*b.result);
}

json layout_node_to_json(const DockTree& tree, AreaKey key) { return node_json<json>(tree, key); }

nlohmann::ordered_json layout_node_to_ordered_json(const DockTree& tree, AreaKey key) {
  return node_json<nlohmann::ordered_json>(tree, key);
}

std::expected<DockTree, LayoutError> tree_from_json(const json& node) {
  // Built in a tree of its own, so a failure hands the caller an error and no partial tree. The
  // root can be set only after all nodes are in.
  DockTree tree = DockTree::empty_for_building();
  auto root = insert_json_node(tree, node);
  if (!root) return std::unexpected(root.error());
  tree.set_root(*root);
  return tree;
}

std::expected<SavedLayout, LayoutFileError> parse_layout_file(std::string_view text) {
  auto parsed = strict_parse(text);
  if (!parsed) return std::unexpected(LayoutFileError{LayoutFileError::Unreadable{parsed.error()}});
  const json& top = *parsed;
  auto unreadable = [](std::string why) {
    return std::unexpected(LayoutFileError{LayoutFileError::Unreadable{std::move(why)}});
  };
  if (!top.is_object()) return unreadable("expected an object with version, name and layout");
  auto version = top.find("version");
  auto name = top.find("name");
  auto layout = top.find("layout");
  if (version == top.end()) return unreadable("missing field `version`");
  if (name == top.end()) return unreadable("missing field `name`");
  if (layout == top.end()) return unreadable("missing field `layout`");
  auto v = read_uint<std::uint32_t>(*version);
  if (!v) return unreadable("`version` is not an unsigned 32-bit integer");
  if (!name->is_string()) return unreadable("`name` is not a string");
  // Judged before the layout is read, so a file of another version is reported as such and not by
  // whatever its layout breaks.
  if (*v != 1) return std::unexpected(LayoutFileError{LayoutFileError::UnsupportedVersion{*v}});
  auto tree = tree_from_json(*layout);
  if (!tree) return std::unexpected(LayoutFileError{tree.error()});
  return SavedLayout{name->get<std::string>(), std::move(*tree)};
}

std::string layout_file_text(std::string_view name, const DockTree& tree) {
  // The outer object is put together by hand to keep the order version, name, layout; the sorted
  // JSON type would put layout first.
  std::string node = dump_text(layout_node_to_json(tree, tree.root()), 2);
  // Indent the node one level: it sits under the top object's `layout` key.
  std::string indented;
  indented.reserve(node.size() + node.size() / 8);
  for (char c : node) {
    indented += c;
    // Line breaks inside JSON strings are escaped, so only those of the layout's own formatting
    // are indented.
    if (c == '\n') indented += "  ";
  }
  std::string out = "{\n  \"version\": 1,\n  \"name\": ";
  // Dumped as JSON so that quotes and control characters in the name are escaped.
  out += dump_text(json(std::string(name)), -1);
  out += ",\n  \"layout\": ";
  out += indented;
  out += "\n}";
  return out;
}

// The whole tree on one line, with keys in the order the writers assign them.
std::string layout_node_text(const DockTree& tree) {
  return layout_node_to_ordered_json(tree, tree.root())
      .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::expected<DockTree, LayoutError> tree_from_node_text(std::string_view text) {
  // A key repeated in the outermost object is not a parse error here. The builder puts an array in
  // the object's place, and the error becomes NotANode.
  auto parsed = strict_parse(text, false);
  if (!parsed) return std::unexpected(LayoutError{LayoutError::Json{parsed.error()}});
  return tree_from_json(*parsed);
}

namespace {
// Whether the two subtrees hold the same areas and splits field for field: their saved forms are
// then the same without being built (the check the frame makes of an unchanged layout).
bool same_nodes(const DockTree& a, AreaKey ka, const DockTree& b, AreaKey kb) {
  // Keys are used only to find nodes and are never compared, so trees built in different ways can
  // match. A leaf against a split is unequal.
  if (const AreaView* x = a.leaf(ka)) {
    const AreaView* y = b.leaf(kb);
    return y != nullptr && *x == *y;
  }
  const SplitNode* x = a.split(ka);
  const SplitNode* y = b.split(kb);
  // The plain fields come first, so differing splits are told apart without walking their
  // subtrees.
  return x != nullptr && y != nullptr && x->direction == y->direction &&
         x->fraction == y->fraction && x->fixed == y->fixed &&
         same_nodes(a, x->first, b, y->first) && same_nodes(a, x->second, b, y->second);
}
}  // namespace

bool same_layout(const DockTree& a, const DockTree& b) {
  // True here is final, but false is not: two chart areas that differ only in their board options
  // save alike, and the comparison below finds them equal.
  if (same_nodes(a, a.root(), b, b.root())) return true;
  // Saved forms compared as values: texts byte for byte, numbers as numbers (exactly).
  return layout_node_to_json(a, a.root()) == layout_node_to_json(b, b.root());
}

}  // namespace tavro::docking
