#pragma once
// runtime/startup_helpers.h: small helpers the App uses while it starts.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tavro::runtime {

// The folder of engine components shipped beside the program: the first of "../Resources/bundled",
// "bundled" and "../share/tavro/bundled" (joined to the executable's folder, ".." not resolved)
// that holds a regular file "bundle.json" (links followed); none without an executable path or when
// no candidate qualifies.
std::optional<std::filesystem::path> bundled_dir(
    const std::optional<std::filesystem::path>& executable);

// The records of the "models" folder under `data_root`: every "*.json" entry read and parsed with
// `parse` (entries that cannot be read or parsed are left out; a missing folder gives none),
// ordered by `stamp`, largest first, equal stamps in listing order.
template <class Record>
std::vector<Record> models_dir(
    const std::filesystem::path& data_root,
    const std::function<std::optional<Record>(const std::string&)>& parse,
    const std::function<std::uint64_t(const Record&)>& stamp) {
  std::vector<Record> records;
  std::error_code ec;
  std::filesystem::directory_iterator it(data_root / "models", ec);
  if (ec) return records;
  for (auto end = std::filesystem::directory_iterator(); it != end; it.increment(ec)) {
    if (ec) break;
    const auto& path = it->path();
    if (path.extension() != ".json" || !it->is_regular_file(ec)) continue;
    std::ifstream in(path, std::ios::binary);
    if (!in) continue;
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) continue;
    if (auto record = parse(text.str())) records.push_back(std::move(*record));
  }
  std::stable_sort(records.begin(), records.end(),
                   [&](const Record& a, const Record& b) { return stamp(a) > stamp(b); });
  return records;
}

// Runs a window body that returns a value from inside the window frame, which may call it from a
// toolkit callback: `arm` puts the arguments in the slot for this frame; the first call takes them
// out, runs the body with the drawing area, keeps its result (dropping the older one) and sets the
// run flag; a second call in the same frame finds the slot empty and does nothing.
template <class Area, class Args, class Result>
class BodyAdapter {
 public:
  using Body = std::function<Result(Area&, Args)>;
  explicit BodyAdapter(Body body) : body_(std::move(body)) {}

  void arm(Args args) {
    slot_ = std::move(args);
    ran_ = false;
  }
  void operator()(Area& area) {
    if (!slot_) return;
    Args args = std::move(*slot_);
    slot_.reset();
    result_ = body_(area, std::move(args));
    ran_ = true;
  }
  [[nodiscard]] bool ran() const { return ran_; }
  std::optional<Result> take_result() { return std::exchange(result_, std::nullopt); }

 private:
  Body body_;
  std::optional<Args> slot_;
  std::optional<Result> result_;
  bool ran_ = false;
};

}  // namespace tavro::runtime
