// Reading and writing speed of game records.
//   tavro_sgf_bench [FILE-OR-FOLDER] [--keep-heap] [--benchmark_...]
// With a folder (or one file) the records found there are parsed as a set; without one, a set
// of ordinary records is generated. Generated single records of 1, 10 and 100 MB (moves with
// short comments, and one with long comments) show the cost against the size.
// A big record's tree is mostly fresh memory, and the C library hands freed memory back to the
// system, so each reading of it pays for first touching its pages. --keep-heap makes the
// allocator keep what was freed, so that repeated readings show the reader's own cost.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "sgf/encoding.h"
#include "sgf/import/front.h"
#include "sgf/parser.h"
#include "sgf/writer.h"

namespace {

namespace sgf = tavro::sgf;

std::vector<std::string> g_files;  // raw bytes of the records to read as a set
std::string g_source = "generated";

std::string generated_record(std::size_t target_bytes, std::size_t comment_length, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s =
      "(;GM[1]FF[4]CA[UTF-8]SZ[19]KM[6.5]PB[Black player]PW[White player]RE[B+R]DT[2024-03-15]\n";
  std::string comment(comment_length, 'x');
  for (std::size_t i = 0; i < comment.size(); ++i) comment[i] = "abcdefgh ijk]\\\n"[rng() % 15];
  // A side variation every `branch` moves; the main line continues in the last variation, so
  // the nesting grows by one per branch point and stays well under the reader's limit.
  std::size_t const branch = std::max<std::size_t>(50, target_bytes / 400 / 10);
  bool black = true;
  std::size_t n = 0, open = 0;
  while (s.size() < target_bytes) {
    s += black ? ";B[" : ";W[";
    s.push_back(static_cast<char>('a' + rng() % 19));
    s.push_back(static_cast<char>('a' + rng() % 19));
    s += "]";
    if (comment_length > 0 && n % 10 == 0) {
      s += "C[";
      for (char c : comment) {
        if (c == ']' || c == '\\') s.push_back('\\');
        s.push_back(c);
      }
      s += "]";
    }
    if (n % branch == branch - 1 && open < 400) {
      s += black ? "\n(;W[aa];B[bb]C[side line])\n(" : "\n(;B[aa];W[bb]C[side line])\n(";
      ++open;
    }
    black = !black;
    ++n;
  }
  s.append(open, ')');
  s += ")\n";
  return s;
}

void load_files(std::filesystem::path const& path) {
  auto add = [](std::filesystem::path const& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    g_files.push_back(ss.str());
  };
  if (std::filesystem::is_directory(path)) {
    for (auto const& e : std::filesystem::recursive_directory_iterator(path))
      if (e.is_regular_file() && e.path().extension() == ".sgf") add(e.path());
  } else {
    add(path);
  }
  g_source = path.string();
}

void BM_ParseSet(benchmark::State& state) {
  std::vector<std::string> texts;
  std::size_t bytes = 0;
  for (auto const& f : g_files) {
    texts.push_back(sgf::import::decode_text(f));
    bytes += texts.back().size();
  }
  for (auto _ : state) {
    for (auto const& t : texts) {
      auto c = sgf::parse(t);
      benchmark::DoNotOptimize(c);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
  state.SetLabel(g_source + ", " + std::to_string(texts.size()) + " records");
}

void BM_DecodeSet(benchmark::State& state) {  // the encoding's choice and the decoding alone
  std::size_t bytes = 0;
  for (auto const& f : g_files) bytes += f.size();
  for (auto _ : state) {
    for (auto const& f : g_files) {
      auto t = sgf::import::decode_text(f);
      benchmark::DoNotOptimize(t);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * g_files.size()));
}

void BM_ImportSet(benchmark::State& state) {  // decoding, sniffing and reading, from bytes
  std::size_t bytes = 0;
  for (auto const& f : g_files) bytes += f.size();
  for (auto _ : state) {
    for (auto const& f : g_files) {
      auto r = sgf::import::import_records(f, sgf::import::sniff_format(f, "sgf"));
      benchmark::DoNotOptimize(r);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * g_files.size()));
}

void BM_ParseSize(benchmark::State& state) {
  auto const megabytes = static_cast<std::size_t>(state.range(0));
  auto const comment = static_cast<std::size_t>(state.range(1));
  std::string text = generated_record(megabytes << 20, comment, 7);
  for (auto _ : state) {
    auto c = sgf::parse(text);
    benchmark::DoNotOptimize(c);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_WriteSize(benchmark::State& state) {
  auto const megabytes = static_cast<std::size_t>(state.range(0));
  auto const comment = static_cast<std::size_t>(state.range(1));
  auto c = sgf::parse(generated_record(megabytes << 20, comment, 7));
  std::size_t out_bytes = 0;
  for (auto _ : state) {
    std::string out = sgf::to_string(c->games[0]);
    out_bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out_bytes));
}

}  // namespace

BENCHMARK(BM_ParseSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportSet)->Unit(benchmark::kMillisecond);
// {megabytes, comment length}: ordinary moves with short comments, then long comments.
// One reading before the timed ones, so that with --keep-heap every timed reading finds its
// memory ready; without it the big ones still pay for fresh pages each time.
BENCHMARK(BM_ParseSize)
    ->Args({1, 40})
    ->Args({10, 40})
    ->Args({100, 40})
    ->Args({10, 4000})
    ->MinWarmUpTime(0.01)
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSize)
    ->Args({1, 40})
    ->Args({10, 40})
    ->Args({10, 4000})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  std::vector<char*> args{argv[0]};
  std::string path;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--keep-heap") {
      mallopt(M_TRIM_THRESHOLD, INT32_MAX);
      mallopt(M_MMAP_THRESHOLD, 32 << 20);
      mallopt(M_TOP_PAD, 64 << 20);
    } else if (a.rfind("--", 0) != 0 && path.empty())
      path = a;
    else
      args.push_back(argv[i]);
  }
  if (!path.empty()) {
    load_files(path);
  } else {
    for (unsigned i = 0; i < 200; ++i)
      g_files.push_back(generated_record(4000 + (i % 10) * 1000, i % 3 == 0 ? 60 : 0, i));
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
