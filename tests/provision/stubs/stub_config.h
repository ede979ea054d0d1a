#pragma once
// Reading the behaviour of a stub library from an environment variable: entries separated by ';'
// (or '|' between OpenCL platforms), fields by ','.
#include <cstdlib>
#include <string>
#include <vector>

namespace stub {

inline std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    auto p = s.find(sep, start);
    out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    start = p + 1;
  }
  return out;
}

inline std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace stub
