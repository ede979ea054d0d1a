// A driver for fuzz targets where libFuzzer is not available (the CI compiler): it runs the
// target over every file of the given corpus folders, then over variants of those inputs made by
// small deterministic mutations (bytes flipped, cut, doubled or inserted) until the time given by
// --seconds has passed. A crash or an abort of the target fails the run.
//   fuzz_replay_x --seconds 5 tests/sgf/fuzz/corpus/x
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size);

namespace {

void run(const std::string& bytes) {
  // A copy of exactly the input's size, so that a read past its end is caught by a sanitizer.
  std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
  (void)LLVMFuzzerTestOneInput(copy.data(), copy.size());
}

std::string mutate(std::string input, std::mt19937_64& rng) {
  static constexpr std::string_view INTERESTING = "()[];\\:\n\r\t \xff\x80\xc3\xe3\x00";
  auto pick = [&](std::size_t n) {
    return static_cast<std::size_t>(rng() % std::max<std::size_t>(n, 1));
  };
  const int steps = 1 + static_cast<int>(rng() % 4);
  for (int i = 0; i < steps; ++i) {
    switch (rng() % 6) {
      case 0:  // flip a bit
        if (!input.empty()) input[pick(input.size())] ^= static_cast<char>(1U << (rng() % 8));
        break;
      case 1:  // cut the end
        input.resize(pick(input.size() + 1));
        break;
      case 2:  // insert a syntax byte
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(pick(input.size() + 1)),
                     INTERESTING[pick(INTERESTING.size())]);
        break;
      case 3:  // drop a byte
        if (!input.empty())
          input.erase(input.begin() + static_cast<std::ptrdiff_t>(pick(input.size())));
        break;
      case 4: {  // double a slice
        if (input.empty()) break;
        const std::size_t from = pick(input.size());
        const std::size_t length = std::min<std::size_t>(pick(64) + 1, input.size() - from);
        input.insert(from, input.substr(from, length));
        break;
      }
      default:  // overwrite a byte
        if (!input.empty()) input[pick(input.size())] = static_cast<char>(rng());
        break;
    }
  }
  if (input.size() > (1U << 16)) input.resize(1U << 16);
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 0;
  std::vector<std::string> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
      continue;
    }
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(arg)) {
      for (const auto& e : std::filesystem::directory_iterator(arg))
        if (e.is_regular_file()) files.push_back(e.path());
      std::sort(files.begin(), files.end());
    } else {
      files.emplace_back(arg);
    }
    for (const auto& f : files) {
      std::ifstream in(f, std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      inputs.push_back(ss.str());
    }
  }
  if (inputs.empty()) {
    std::fprintf(stderr, "no corpus inputs\n");
    return 2;
  }
  for (const auto& input : inputs) run(input);
  std::uint64_t variants = 0;
  std::mt19937_64 rng(0x7a7f0);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    run(mutate(inputs[static_cast<std::size_t>(rng() % inputs.size())], rng));
    ++variants;
  }
  std::printf("%zu corpus inputs and %llu variants ran\n", inputs.size(),
              static_cast<unsigned long long>(variants));
  return 0;
}
