#include "engine/smoke.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>

#include "base/overloaded.h"
#include "engine/query_build.h"

namespace tavro::engine {

std::string to_string(const SmokeError& e) {
  return std::visit(
      base::overloaded{
          [](const smoke_error::Start& s) {
            return fmt::format("engine failed to start: {}", s.message);
          },
          [](const smoke_error::NoAnswer& s) {
            return fmt::format("engine did not answer within {}s", s.limit.count());
          },
          [](const smoke_error::Engine& s) { return fmt::format("engine error: {}", s.message); },
      },
      e);
}

namespace {
using Clock = std::chrono::steady_clock;

// The engine's words for the tuning it does before its first answer, as the process reads them.
bool is_tuning_line(std::string_view text) {
  return text.find("Tuning") != std::string_view::npos ||
         text.find("autotuning") != std::string_view::npos ||
         text.find("Beginning GPU tuning") != std::string_view::npos;
}
// How often a wait looks at the cancel flag.
constexpr std::chrono::milliseconds SLICE{100};

std::uint64_t ms_since(Clock::time_point t) {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

// Waits on the receiver for the answer with `id` that `accept` takes as final; errors end it.
std::expected<std::shared_ptr<const Response>, SmokeError> await_answer(
    EventReceiver& rx, const std::string& id, Clock::time_point deadline,
    std::chrono::seconds limit, bool final_only, const std::atomic<bool>* cancel) {
  while (true) {
    if (cancel && cancel->load()) return std::unexpected(smoke_error::Engine{"canceled"});
    auto now = Clock::now();
    if (now >= deadline) return std::unexpected(smoke_error::NoAnswer{limit});
    auto got = rx.recv_for(std::min<Clock::duration>(deadline - now, SLICE));
    if (std::holds_alternative<Empty>(got)) {
      if (Clock::now() < deadline) continue;
      return std::unexpected(smoke_error::NoAnswer{limit});
    }
    if (std::holds_alternative<Closed>(got)) {
      return std::unexpected(smoke_error::NoAnswer{limit});
    }
    auto* ev = std::get_if<EngineEvent>(&got);
    if (!ev) continue;  // a lag report
    if (const auto* s = std::get_if<event::State>(ev)) {
      if (const auto* d = std::get_if<state::Dead>(&s->state)) {
        return std::unexpected(smoke_error::Engine{fmt::format("engine died: {}", d->message)});
      }
      continue;
    }
    const auto* r = std::get_if<event::Response>(ev);
    if (!r || response_id(*r->response) != id) continue;
    if (const auto* e = std::get_if<ErrorResponse>(r->response.get()))
      return std::unexpected(smoke_error::Engine{e->message});
    if (final_only) {
      const auto* a = std::get_if<AnalysisResponse>(r->response.get());
      if (!a || a->no_results || !a->root_info || a->is_during_search) continue;
    }
    return r->response;
  }
}
}  // namespace

std::expected<SmokeReport, SmokeError> smoke_test(boost::asio::io_context& io,
                                                  const LaunchSpec& spec,
                                                  std::shared_ptr<EngineLog> log,
                                                  std::chrono::milliseconds limit,
                                                  const std::atomic<bool>* cancel) {
  const auto t0 = Clock::now();
  const auto limit_s = std::chrono::duration_cast<std::chrono::seconds>(limit);
  // The start's own lines, read at the end: a tuning phase can pass before the subscription
  // below is made, and its event with it.
  if (!log) log = EngineLog::create();
  const std::uint64_t log_before = log->latest();
  auto started = Engine::start_with(io, spec, log);
  if (!started) return std::unexpected(smoke_error::Start{to_string(started.error())});
  std::shared_ptr<Engine> engine = *started;
  struct Stop {
    std::shared_ptr<Engine>& e;
    ~Stop() { e->shutdown(); }
  } stop{engine};
  const auto deadline = t0 + limit;
  auto start_events = engine->subscribe();
  auto answers = engine->subscribe();

  // Waited for in slices, so a cancel is seen while the engine loads or tunes.
  while (true) {
    if (cancel && cancel->load()) return std::unexpected(smoke_error::Engine{"canceled"});
    auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    auto not_ready = wait_ready(
        *engine, std::clamp(remaining, std::chrono::milliseconds(0),
                            std::chrono::duration_cast<std::chrono::milliseconds>(SLICE)));
    if (!not_ready) break;
    if (const auto* d = std::get_if<state::Dead>(&*not_ready))
      return std::unexpected(smoke_error::Start{d->message});
    if (Clock::now() >= deadline) return std::unexpected(smoke_error::NoAnswer{limit_s});
  }
  SmokeReport report;
  while (true) {
    auto got = start_events.try_recv();
    if (std::holds_alternative<Empty>(got) || std::holds_alternative<Closed>(got)) break;
    if (const auto* ev = std::get_if<EngineEvent>(&got)) {
      if (const auto* s = std::get_if<event::State>(ev)) {
        if (const auto* st = std::get_if<state::Starting>(&s->state);
            st && st->phase == StartPhase::Tuning)
          report.tuned = true;
      }
    }
  }
  report.ready_ms = ms_since(t0);

  if (auto sent = engine->send(QueryVersion{"smoke-v"}); !sent) {
    return std::unexpected(smoke_error::Engine{to_string(sent.error())});
  }
  auto version = await_answer(answers, "smoke-v", deadline, limit_s, false, cancel);
  if (!version) return std::unexpected(version.error());
  const auto* v = std::get_if<VersionResponse>(version->get());
  report.version = v ? v->version : "unknown";

  auto game = game::Game::create(9, 9, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  QueryOptions options;
  options.max_visits = 1;
  auto query = build_query(game, game.root(), "smoke-q", options);
  if (!query) return std::unexpected(smoke_error::Engine{to_string(query.error())});
  const auto t1 = Clock::now();
  if (auto sent = engine->query(std::move(*query)); !sent) {
    return std::unexpected(smoke_error::Engine{to_string(sent.error())});
  }
  auto final_answer = await_answer(answers, "smoke-q", deadline, limit_s, true, cancel);
  if (!final_answer) return std::unexpected(final_answer.error());
  report.query_ms = ms_since(t1);
  // The start's lines are read once the engine has answered: its standard error is a pipe of
  // its own, read apart from its answers, and the readiness answer can be read before the
  // tuning line the engine wrote ahead of it.
  for (const auto& line : log->since(log_before).lines) {
    if (line.stream == LogStream::Stderr && is_tuning_line(line.text)) report.tuned = true;
  }
  return report;
}

std::filesystem::path models_dir(const std::filesystem::path& data_dir) {
  return data_dir / "models";
}

std::optional<std::string> model_file_name(std::string_view url) {
  auto cut = url.find_first_of("?#");
  if (cut != std::string_view::npos) url = url.substr(0, cut);
  auto slash = url.rfind('/');
  std::string_view raw = slash == std::string_view::npos ? url : url.substr(slash + 1);
  std::string name;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '%' && i + 2 < raw.size() + 0 &&
        std::isxdigit(static_cast<unsigned char>(raw[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(raw[i + 2]))) {
      name += static_cast<char>(std::stoi(std::string(raw.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      name += raw[i];
    }
  }
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
    return std::nullopt;
  }
  if (name.ends_with(".json") || name.ends_with(".tmp")) return std::nullopt;
  return name;
}

}  // namespace tavro::engine
