// sample-game <game.sgf> <answers.jsonl> <out.sgf>: writes the built-in reviewed sample of the
// documented scenes (src/app/startup/sample_record.sgf) from a real game and the engine's answer
// to each of its positions (the shared sample game's files).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "make.h"

namespace {
bool read(const char* path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: sample-game <game.sgf> <answers.jsonl> <out.sgf>\n", stderr);
    return 2;
  }
  std::string game, answers;
  if (!read(argv[1], game) || !read(argv[2], answers)) {
    std::fprintf(stderr, "sample-game: cannot read %s\n", game.empty() ? argv[1] : argv[2]);
    return 1;
  }
  auto record = tavro::sample_game::make_record(game, answers);
  if (!record) {
    std::fprintf(stderr, "sample-game: %s\n", record.error().c_str());
    return 1;
  }
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out << *record;
  if (!out.flush()) {
    std::fprintf(stderr, "sample-game: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
