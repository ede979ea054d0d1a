// A stand-in for the OpenCL loader, driven by TAVRO_STUB_OPENCL: platforms separated by '|', each
// "notfound" (no devices), "fail" (the device query fails) or devices separated by ';', each
// "<name>,<board name>,<NV bus>,<NV slot>,<AMD bus.device.function>" (an empty field: the query
// fails).
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "stub_config.h"

namespace {

std::vector<std::string> platforms() {
  auto text = stub::env("TAVRO_STUB_OPENCL");
  // Splitting an empty text gives one empty entry, which would count as a platform, so no
  // platforms has to be answered here.
  if (text.empty()) return {};
  return stub::split(text, '|');
}

// Undoes the numbering of clGetDeviceIDs, which is (platform + 1) * 1000 + device + 1. Handle 2003
// gives platform 2003 / 1000 - 1 = 1 and device 2003 % 1000 - 1 = 2. This holds for up to 999
// devices on a platform.
std::vector<std::string> device_fields(void* id) {
  auto n = reinterpret_cast<std::size_t>(id);
  auto p = n / 1000 - 1, d = n % 1000 - 1;
  auto f = stub::split(stub::split(platforms().at(p), ';').at(d), ',');
  // Fields left off the end become empty, so their queries fail instead of reading past the list.
  f.resize(5);
  return f;
}

int text(const std::string& value, std::size_t size, void* out) {
  if (value.empty()) return -30;
  std::snprintf(static_cast<char*>(out), size, "%s", value.c_str());
  return 0;
}

}  // namespace

extern "C" {
std::int32_t clGetPlatformIDs(std::uint32_t n, void** out, std::uint32_t* count) {
  auto p = platforms();
  if (count) *count = static_cast<std::uint32_t>(p.size());
  // A null out asks for the count alone. The count is the full number of platforms even when n is
  // smaller and fewer are written.
  for (std::uint32_t i = 0; out && i < n && i < p.size(); ++i)
    out[i] = reinterpret_cast<void*>(std::size_t{i} + 1);
  return 0;
}
std::int32_t clGetDeviceIDs(void* platform, std::uint64_t, std::uint32_t n, void** out,
                            std::uint32_t* count) {
  auto index = reinterpret_cast<std::size_t>(platform) - 1;
  auto spec = platforms().at(index);
  // Both words return before count is written, so after a failure the caller can go only by the
  // return code.
  if (spec == "notfound") return -1;
  if (spec == "fail") return -5;
  auto devices = stub::split(spec, ';');
  if (count) *count = static_cast<std::uint32_t>(devices.size());
  for (std::uint32_t i = 0; out && i < n && i < devices.size(); ++i)
    out[i] = reinterpret_cast<void*>((index + 1) * 1000 + i + 1);
  return 0;
}
std::int32_t clGetDeviceInfo(void* device, std::uint32_t key, std::size_t size, void* out,
                             std::size_t*) {
  auto f = device_fields(device);
  switch (key) {
    case 0x102B:
      return text(f[0], size, out);
    case 0x4038:
      return text(f[1], size, out);
    case 0x4008:
    case 0x4009: {
      const auto& v = key == 0x4008 ? f[2] : f[3];
      if (v.empty()) return -30;
      // Base 0 takes decimal, "0x" hexadecimal and a leading 0 as octal, so "0x10" is 16 and "010"
      // is 8.
      std::uint32_t n = static_cast<std::uint32_t>(std::strtoul(v.c_str(), nullptr, 0));
      std::memcpy(out, &n, 4);
      return 0;
    }
    case 0x4037: {
      if (f[4].empty()) return -30;
      auto bdf = stub::split(f[4], '.');
      // The record is 24 bytes: the type in the first four, zeros, then bus, device and function
      // in the last three. The parts are always hexadecimal here, so "0a.00.1" ends the record
      // with 10, 0, 1. With fewer than three parts, at() throws.
      unsigned char rec[24] = {};
      std::uint32_t type = 1;
      std::memcpy(rec, &type, 4);
      rec[21] = static_cast<unsigned char>(std::stoul(bdf.at(0), nullptr, 16));
      rec[22] = static_cast<unsigned char>(std::stoul(bdf.at(1), nullptr, 16));
      rec[23] = static_cast<unsigned char>(std::stoul(bdf.at(2), nullptr, 16));
      std::memcpy(out, rec, size < 24 ? size : 24);
      return 0;
    }
    default:
      return -30;
  }
}
}
