// A stand-in for NVIDIA's management library, driven by TAVRO_STUB_NVML:
//   "init=fail" | "driver=<text>|fail" | "dev=<major>,<minor>,<bus id>,<name>,<memory>" ...
// A field left empty makes that query fail; major "x" makes the compute capability query fail,
// a device "fail" makes its handle query fail.
#include <cstdio>
#include <cstring>

#include "stub_config.h"

namespace {

struct Config {
  bool init_ok = true;
  bool driver_ok = false;
  std::string driver;
  std::vector<std::vector<std::string>> devices;
};

// Nothing is cached: each call reads the variable again, so a change to it takes effect at the
// next query. An unset variable splits into one empty entry, which matches none of the prefixes
// and leaves the defaults: init succeeds, the driver query fails and there are no devices.
Config config() {
  Config c;
  for (const auto& entry : stub::split(stub::env("TAVRO_STUB_NVML"), ';')) {
    if (entry == "init=fail") c.init_ok = false;
    if (entry.rfind("driver=", 0) == 0 && entry != "driver=fail") {
      c.driver_ok = true;
      c.driver = entry.substr(7);
    }
    if (entry.rfind("dev=", 0) == 0) c.devices.push_back(stub::split(entry.substr(4), ','));
  }
  return c;
}

// Field order and sizes must stay as in NVML's own struct, since the caller reads bus_id by its
// offset, 16 + 5 * 4 = 36 bytes in. Only bus_id is filled here.
struct PciInfo {
  char bus_id_legacy[16];
  unsigned domain, bus, device, pci_device_id, pci_sub_system_id;
  char bus_id[32];
};
struct Memory {
  unsigned long long total, free, used;
};

// Turns a handle back into its device's fields by undoing the plus one of
// nvmlDeviceGetHandleByIndex_v2. Padding to five fields lets the queries index without checks, and
// a field missing at the end then fails like an empty one: "dev=8,6" has no bus id, name or
// memory.
std::vector<std::string> device(void* handle) {
  auto c = config();
  auto i = reinterpret_cast<std::size_t>(handle) - 1;
  auto d = c.devices.at(i);
  d.resize(5);
  return d;
}

}  // namespace

extern "C" {
int nvmlInit_v2() { return config().init_ok ? 0 : 1; }
int nvmlShutdown() { return 0; }
int nvmlSystemGetDriverVersion(char* buf, unsigned size) {
  auto c = config();
  if (!c.driver_ok) return 1;
  std::snprintf(buf, size, "%s", c.driver.c_str());
  return 0;
}
int nvmlDeviceGetCount_v2(unsigned* n) {
  *n = static_cast<unsigned>(config().devices.size());
  return 0;
}
// The handle is the index plus one, so device 0 does not come out as a null pointer.
int nvmlDeviceGetHandleByIndex_v2(unsigned i, void** handle) {
  auto c = config();
  if (i >= c.devices.size() || c.devices[i].at(0) == "fail") return 1;
  *handle = reinterpret_cast<void*>(static_cast<std::size_t>(i) + 1);
  return 0;
}
int nvmlDeviceGetCudaComputeCapability(void* h, int* major, int* minor) {
  auto d = device(h);
  // These are tested before atoi, which would turn "x" or an empty text into 0 and report success.
  if (d[0] == "x" || d[0].empty()) return 1;
  *major = std::atoi(d[0].c_str());
  *minor = std::atoi(d[1].c_str());
  return 0;
}
int nvmlDeviceGetPciInfo_v3(void* h, PciInfo* info) {
  auto d = device(h);
  if (d[2].empty()) return 1;
  std::snprintf(info->bus_id, sizeof info->bus_id, "%s", d[2].c_str());
  return 0;
}
int nvmlDeviceGetName(void* h, char* buf, unsigned size) {
  auto d = device(h);
  if (d[3].empty()) return 1;
  std::snprintf(buf, size, "%s", d[3].c_str());
  return 0;
}
int nvmlDeviceGetMemoryInfo(void* h, Memory* m) {
  auto d = device(h);
  if (d[4].empty()) return 1;
  m->total = std::strtoull(d[4].c_str(), nullptr, 10);
  return 0;
}
}
