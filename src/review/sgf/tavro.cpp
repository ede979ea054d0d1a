#include "review/sgf/tavro.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "base/log.h"
#include "base/text.h"
#include "review/sgf/katrain.h"
#include "review/sgf/lizzie.h"
#include "sgf/writer.h"

namespace tavro::review {

namespace sgf_props {

namespace {

NodeRead wrap(std::optional<std::expected<NodeAnalysis, AnalysisReadError>>&& r) {
  NodeRead out;
  if (!r) return out;
  if (r->has_value()) {
    out.emplace(payload::DecodedPayload{std::move(**r), {}});
  } else {
    out.emplace(std::unexpect, std::move(r->error()));
  }
  return out;
}

// Whether the node holds a property one of read_node's readers starts from: a record without
// analysis is passed over without asking each reader in turn at every node.
bool holds_analysis(const game::PropertyList& node) {
  for (const auto& p : node) {
    const std::string_view id = p.id;
    switch (id.size()) {
      case 2:
        if (id == "KT" || id == "LZ") return true;
        break;
      case 3:
        if (id == "TVA") return true;
        break;
      case 4:
        if (id == "LZOP" || id == "SBKV") return true;
        break;
      default:
        break;
    }
  }
  return false;
}

}  // namespace

std::string two_decimals(double value) { return fmt::format("{:.2f}", value); }

NodeRead read_node(const game::PropertyList& node, const game::PropertyList& root,
                   std::uint8_t width, std::uint8_t height) {
  if (auto tva = game::props::first_value(node, "TVA")) return payload::decode(*tva, width, height);
  if (auto kt = katrain::read_kt(node, width, height, game::props::first_value(root, "KTV")))
    return wrap(std::move(kt));
  if (auto lz = lizzie::read_lz(node, width, height)) return wrap(std::move(lz));
  return wrap(sabaki::read_sbkv(node));
}

std::set<std::string> read_models(const game::PropertyList& root) {
  std::set<std::string> out;
  if (const auto* values = game::props::get(root, "TVN")) {
    for (const auto& v : *values) {
      std::string_view t = base::text::trim(v);
      if (!t.empty()) out.emplace(t);
    }
  }
  return out;
}

void set_payload(game::SgfNode& node, const NodeAnalysis& analysis,
                 const std::vector<ExploredLine>& sorted_lines, std::uint8_t width,
                 std::uint8_t height, payload::IncludeMaps include_maps) {
  node.set("TVA", {payload::encode(analysis, sorted_lines, width, height, include_maps)});
}

void strip_all(game::SgfNode& tree) {
  std::vector<game::SgfNode*> stack{&tree};
  while (!stack.empty()) {
    game::SgfNode* n = stack.back();
    stack.pop_back();
    for (const char* id : ANALYSIS_PROPERTIES) n->remove(id);
    for (auto& child : n->children) stack.push_back(&child);
  }
}

namespace {

// The TVA value of one node: its analysis and its explored lines in line order.
std::string encode_node(const NodeAnalysis& a, const ExploredMap* explored, std::uint8_t w,
                        std::uint8_t h, payload::IncludeMaps include_maps) {
  std::vector<ExploredLine> lines;
  if (explored) {
    lines.reserve(explored->size());
    for (const auto& [moves, analysis] : *explored) lines.push_back(ExploredLine{moves, analysis});
    std::sort(lines.begin(), lines.end(), [](const ExploredLine& x, const ExploredLine& y) {
      return line_before(x.moves, y.moves);
    });
  }
  return payload::encode(a, lines, w, h, include_maps);
}

struct PayloadJob {
  const NodeAnalysis* analysis;
  const ExploredMap* explored;
};

// Encodes the payloads, spread over a few threads when there are many: deflating every node's
// analysis is most of the time a save of a fully analysed game takes. Each value depends on its
// node alone, so the text is the same whatever the split.
std::vector<std::string> encode_all(const std::vector<PayloadJob>& jobs, std::uint8_t w,
                                    std::uint8_t h, payload::IncludeMaps include_maps) {
  std::vector<std::string> out(jobs.size());
  auto run = [&](std::size_t i) {
    out[i] = encode_node(*jobs[i].analysis, jobs[i].explored, w, h, include_maps);
  };
  constexpr std::size_t PER_THREAD = 48;  // below this a thread costs more than it saves
  constexpr unsigned MAX_THREADS = 4;
  unsigned threads = std::min({std::max(1U, std::thread::hardware_concurrency()), MAX_THREADS,
                               static_cast<unsigned>(jobs.size() / PER_THREAD)});
  if (threads <= 1) {
    for (std::size_t i = 0; i < jobs.size(); ++i) run(i);
    return out;
  }
  std::atomic<std::size_t> next{0};
  std::mutex failure_mutex;
  std::exception_ptr failure;
  auto worker = [&] {
    try {
      for (std::size_t i = next.fetch_add(1); i < jobs.size(); i = next.fetch_add(1)) run(i);
    } catch (...) {
      std::lock_guard lock(failure_mutex);
      if (!failure) failure = std::current_exception();
      next.store(jobs.size());
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(threads - 1);
  try {
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  } catch (const std::system_error&) {
    // No more threads to be had: the ones started and this one do the work.
  }
  worker();
  for (auto& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  return out;
}

}  // namespace

game::SgfNode write_all(const game::Game& game, const AnalysisStore& store,
                        payload::IncludeMaps include_maps) {
  const std::uint8_t w = game.width(), h = game.height();

  // The payloads first, keyed by node, so the tree below is built in one pass.
  std::vector<PayloadJob> jobs;
  std::unordered_map<NodeKey, std::size_t> job_of;
  for (const auto& [key, analysis] : store.analyses) {
    if (is_imported(analysis.origin)) continue;
    auto ex = store.explored.find(key);
    job_of.emplace(key, jobs.size());
    jobs.push_back(PayloadJob{&analysis, ex == store.explored.end() ? nullptr : &ex->second});
  }
  std::vector<std::string> payloads = encode_all(jobs, w, h, include_maps);
  bool any_payload = false;

  std::vector<std::pair<NodeKey, bool>> stack{{game.root(), false}};
  std::vector<game::SgfNode> output;
  while (!stack.empty()) {
    auto [key, visited] = stack.back();
    stack.pop_back();
    const game::Node& node = game.node(key);
    if (!visited) {
      stack.emplace_back(key, true);
      for (auto it = node.children.rbegin(); it != node.children.rend(); ++it)
        stack.emplace_back(*it, false);
      continue;
    }
    game::SgfNode out(node.properties);
    std::size_t k = node.children.size();
    out.children.reserve(k);
    for (std::size_t i = output.size() - k; i < output.size(); ++i)
      out.children.push_back(std::move(output[i]));
    output.resize(output.size() - k);

    auto found = store.analyses.find(key);
    if (found == store.analyses.end()) {
      // Analysis that could not be read when the record was opened (a newer format, say) is
      // kept as it was rather than dropped by the save.
      if (!store.unreadable.contains(key)) {
        out.remove("TVA");
        out.remove("SBKV");
        out.remove("SBKS");
      }
    } else if (!is_imported(found->second.origin)) {
      const NodeAnalysis& a = found->second;
      game::ValueList tva;
      tva.push_back(std::move(payloads[job_of.at(key)]));
      out.set("TVA", std::move(tva));
      if (a.root && std::isfinite(a.root->winrate) && std::isfinite(a.root->score_lead)) {
        out.set("SBKV", {two_decimals(a.root->winrate * 100.0)});
        out.set("SBKS", {two_decimals(a.root->score_lead)});
      } else {
        out.remove("SBKV");
        out.remove("SBKS");
      }
      any_payload = true;
    }
    output.push_back(std::move(out));
  }
  if (output.size() != 1) TAVRO_FATAL("root subtree always produced");
  game::SgfNode root = std::move(output.front());
  root.set("AP", {std::string(game::APPLICATION_STAMP)});
  root.set("CA", {"UTF-8"});
  if (any_payload && !store.models.empty()) {
    root.set("TVN", std::vector<std::string>(store.models.begin(), store.models.end()));
  } else {
    root.remove("TVN");
  }
  return root;
}

LoadedAnalysis load_analysis(const game::Game& game) {
  LoadedAnalysis out;
  const game::PropertyList& root = game.node(game.root()).properties;
  // The nodes are looked at in the order they were read (depth first), straight through the
  // game's arena rather than by walking its tree: a large record mostly holds no analysis.
  game.for_each_attached([&](NodeKey key, const game::Node& node) {
    if (!holds_analysis(node.properties)) return;
    auto r = read_node(node.properties, root, game.width(), game.height());
    if (!r) return;
    if (!*r) {
      out.failures.push_back(AnalysisFailure{key, node.move_number, r->error()});
      out.store.unreadable.insert(key);
      return;
    }
    out.store.analyses[key] = std::move((*r)->analysis);
    if (!(*r)->lines.empty()) {
      ExploredMap& lines = out.store.explored[key];
      for (auto& line : (*r)->lines) lines.emplace(std::move(line.moves), std::move(line.analysis));
    }
  });
  out.store.models = read_models(root);
  return out;
}

}  // namespace sgf_props

namespace document {

sgf::SgfNode to_writer_tree(const game::SgfNode& root) {
  sgf::SgfNode out;
  std::vector<std::pair<const game::SgfNode*, sgf::SgfNode*>> stack{{&root, &out}};
  while (!stack.empty()) {
    auto [src, dst] = stack.back();
    stack.pop_back();
    dst->properties.reserve(src->properties.size());
    for (const auto& p : src->properties) dst->properties.push_back(sgf::Property{p.id, p.values});
    dst->children.resize(src->children.size());
    for (std::size_t i = src->children.size(); i-- > 0;)
      stack.emplace_back(&src->children[i], &dst->children[i]);
  }
  return out;
}

namespace {

// An upper bound of the text's size, so the writer appends into one buffer instead of growing
// (and copying) it again and again: a save of a game with full analysis is megabytes of text.
std::size_t text_size_hint(const game::SgfNode& root) {
  std::size_t size = 16;
  std::vector<const game::SgfNode*> stack{&root};
  while (!stack.empty()) {
    const game::SgfNode* n = stack.back();
    stack.pop_back();
    size += 8;  // ";", line feed, parentheses of a variation
    for (const auto& p : n->properties) {
      size += p.id.size();
      for (const auto& v : p.values) size += v.size() + v.size() / 16 + 2;
    }
    for (const auto& child : n->children) stack.push_back(&child);
  }
  return size;
}

std::string write_text(const game::SgfNode& root) {
  std::string out;
  out.reserve(text_size_hint(root));
  sgf::write_tree(root, out);
  return out;
}

}  // namespace

std::string to_sgf_text(const game::Game& game, const AnalysisStore* store,
                        payload::IncludeMaps include_maps) {
  // The record tree is the writer's tree already: it is written as built, without a copy.
  if (!store) {
    game::SgfNode tree = game.prepare_for_save();
    sgf_props::strip_all(tree);
    return write_text(tree);
  }
  return write_text(sgf_props::write_all(game, *store, include_maps));
}

}  // namespace document

}  // namespace tavro::review
