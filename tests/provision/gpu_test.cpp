/*
 * Checks GPU detection from the parsers of small text formats up to the choice of a device,
 * without needing any GPU. FakeComputer writes sysfs, procfs and /etc files below a temporary root
 * and supplies the functions through which System opens devices and reads file groups; the
 * detection calls then work from that System. Stub libraries answer for NVML and OpenCL as told by
 * environment variables, which have to be set before the call. The picking tests leave detection
 * out and build their Device values with card.
 */
#include "provision/gpu.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "base/log.h"
#include "provision/catalogue.h"

namespace tavro::provision::gpu {
namespace {

namespace fs = std::filesystem;
using K = GpuVendor::Kind;

// Depth is marked by tabs: none for a vendor, one for a device, two for a subsystem. The last
// vendor has the same name as the one before it but no devices, so a lookup that runs past a
// vendor's block or matches by name would show up.
const char* PCI_IDS =
    "# a small name database\n"
    "10de  NVIDIA Corporation\n"
    "\t2206  GA102 [GeForce RTX 3080]\n"
    "\t\t10de 1467  GA102 [GeForce RTX 3080 Founders Edition]\n"
    "\t2684  AD102 [GeForce RTX 4090]\n"
    "1002  Advanced Micro Devices, Inc. [AMD/ATI]\n"
    "\t73bf  Navi 21 [Radeon RX 6800/6800 XT / 6900 XT]\n"
    "\t164e  Raphael\n"
    "8086  Intel Corporation\n"
    "\ta780  Raptor Lake-S GT1 [UHD Graphics 770]\n"
    "8087  Intel Corporation\n";

// A computer as files below a temporary root, with device opens and file groups injected.
class FakeComputer {
 public:
  // The system starts with nothing on it: both library paths lead to files that do not exist, and
  // each test adds only what it needs. The two functions capture this, so a FakeComputer must stay
  // where it was built; a copy would still record into the first object.
  FakeComputer() {
    root = fs::temp_directory_path() / fmt::format("tavro-gpu-{}-{}", ::getpid(), counter++);
    fs::remove_all(root);
    fs::create_directories(root);
    system.root = root;
    system.nvml_library = (root / "no-such-library.so").string();
    system.opencl_libraries = {(root / "no-such-opencl.so").string()};
    // Records every attempt and then looks up the error to report. A path without an entry opens
    // successfully even if no such file was written, so tests only list the failures. Entries in
    // opens have no leading slash ("dev/kfd"), while keys of open_errors do ("/dev/kfd").
    system.open_device = [this](const fs::path& p) {
      opens.push_back(fs::relative(p, root).string());
      auto it = open_errors.find("/" + fs::relative(p, root).string());
      return it == open_errors.end() ? std::error_code{}
                                     : std::error_code(it->second, std::generic_category());
    };
    system.owner_group = [this](const fs::path&) { return device_group; };
    system.user = "ana";
  }
  ~FakeComputer() { fs::remove_all(root); }

  void file(const std::string& path, const std::string& text) {
    fs::path p = system.at(path);
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  // Writes the files sysfs has for one PCI device, each value ending in a newline as the kernel
  // writes it. Without vram the memory file is absent, which is different from a file that says 0.
  void pci(const std::string& address, const std::string& cls, const std::string& vendor,
           const std::string& device, std::optional<std::string> vram = std::nullopt) {
    std::string dir = "/sys/bus/pci/devices/" + address;
    file(dir + "/class", cls + "\n");
    file(dir + "/vendor", vendor + "\n");
    file(dir + "/device", device + "\n");
    if (vram) file(dir + "/mem_info_vram_total", *vram + "\n");
  }
  void kfd(int node, const std::string& properties) {
    file(fmt::format("/sys/class/kfd/kfd/topology/nodes/{}/properties", node), properties);
  }
  // The variable belongs to the process and stays set after the test. That does not disturb later
  // tests, because a new FakeComputer points to a missing library until this is called again.
  void use_nvml(const std::string& behaviour) {
    system.nvml_library = TAVRO_STUB_NVML_PATH;
    ::setenv("TAVRO_STUB_NVML", behaviour.c_str(), 1);
  }

  static inline int counter = 0;
  fs::path root;
  System system;
  std::vector<std::string> opens;
  std::map<std::string, int> open_errors;  // device path -> errno
  std::optional<std::uint32_t> device_group;
};

struct LogCapture : base::log::Layer {
  std::vector<std::pair<std::string, std::string>> events;  // message, first other field
  void on_event(const base::log::Event& e) override {
    std::string message, field;
    // Every field that is not the message goes into the same string, so with several of them the
    // last one is kept.
    for (const auto& f : e.fields) (f.name == "message" ? message : field) = f.value;
    events.emplace_back(message, field);
  }
};

TEST(GpuText, PciAddresses) {
  struct Case {
    const char* text;
    std::optional<PciAddress> want;
  };
  // Domain, bus and device are hexadecimal, while the function is decimal: "a" is refused there
  // and 255 is accepted. The limits are those of the field widths, 32 bits for the domain and 8
  // for the others, so 100000000, 100 and 256 are each one too many. White space around the
  // address and a plus sign before digits are allowed, but an empty part or a lone plus is not.
  const Case cases[] = {
      {"0000:01:00.0", PciAddress{0, 1, 0, 0}},
      {" 00000000:65:1f.7\n", PciAddress{0, 0x65, 0x1f, 7}},
      {"+0:01:00.0", PciAddress{0, 1, 0, 0}},
      {"ffffffff:ff:ff.255", PciAddress{0xffffffff, 0xff, 0xff, 255}},
      {"100000000:01:00.0", std::nullopt},
      {"0000:100:00.0", std::nullopt},
      {"0000:01:00.256", std::nullopt},
      {"0000:01:00.a", std::nullopt},
      {"0000::00.0", std::nullopt},
      {"0000:01:+.0", std::nullopt},
      {"0000:01:00", std::nullopt},
      {"-1:01:00.0", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_pci_address(c.text), c.want) << c.text;
  // Printing pads the domain to four digits, so the eight-digit spelling accepted above does not
  // come back unchanged.
  EXPECT_EQ(to_string(PciAddress{0, 0x65, 0x1f, 7}), "0000:65:1f.7");
}

TEST(GpuText, NameDatabaseAndLabels) {
  EXPECT_EQ(pci_ids_lookup(PCI_IDS, 0x10de, 0x2206), "GA102 [GeForce RTX 3080]");
  EXPECT_EQ(pci_ids_lookup(PCI_IDS, 0x10de, 0x1467), std::nullopt)
      << "subsystem lines are not devices";
  EXPECT_EQ(pci_ids_lookup(PCI_IDS, 0x1002, 0x164e), "Raphael");
  // Device a780 exists only under 8086. A search that failed to stop at the next vendor line would
  // find it from 1002.
  EXPECT_EQ(pci_ids_lookup(PCI_IDS, 0x1002, 0xa780), std::nullopt)
      << "the next vendor ends the block";
  EXPECT_EQ(pci_ids_lookup(PCI_IDS, 0x8087, 0xa780), std::nullopt);
  // Line ends of the \r\n kind must not leave a \r at the end of the name.
  EXPECT_EQ(pci_ids_lookup("10de x\r\n\t2206  Card\r\n", 0x10de, 0x2206), "Card");

  // The text in brackets is the name people know, so it replaces the chip name and gets the vendor
  // in front. Without a usable pair of brackets the whole text is kept and trimmed, and a vendor
  // that is not known adds no prefix.
  EXPECT_EQ(device_name_from_ids(GpuVendor::from_pci_id(0x10de), "GA102 [GeForce RTX 3080]"),
            "NVIDIA GeForce RTX 3080");
  EXPECT_EQ(device_name_from_ids(GpuVendor::from_pci_id(0x1002),
                                 "Navi 21 [Radeon RX 6800/6800 XT / 6900 XT]"),
            "AMD Radeon RX 6800/6800 XT / 6900 XT");
  EXPECT_EQ(device_name_from_ids(GpuVendor::from_pci_id(0x1234), " Odd ] [card "), "Odd ] [card");
  EXPECT_EQ(device_label(GpuVendor::from_pci_id(0x10de), 0x10de, 0x2204), "NVIDIA GPU (10de:2204)");
  EXPECT_EQ(device_label(GpuVendor::from_pci_id(0x1234), 0x1234, 0x5678), "GPU (1234:5678)");

  // AMD has two vendor ids here, 1002 and 1022, and both must give the same kind.
  EXPECT_EQ(GpuVendor::from_pci_id(0x1022).kind, K::Amd);
  EXPECT_EQ(GpuVendor::from_pci_id(0x106b).display_name(), "Apple");
  EXPECT_EQ(GpuVendor::from_pci_id(0x1234), (GpuVendor{K::Other, 0x1234}));
}

TEST(GpuText, CpuNameAndKfdProperties) {
  // The first matching line wins and its value is trimmed, including the \r. The key has to match
  // as a whole, which is why "model names" below gives nothing.
  EXPECT_EQ(
      cpu_model_name("processor\t: 0\nmodel name\t: AMD Ryzen 9 7950X \r\nmodel name : second\n"),
      "AMD Ryzen 9 7950X");
  EXPECT_EQ(cpu_model_name("model names : no\n"), std::nullopt);

  const char* props =
      "cpu_cores_count 0\ngfx_target_version x\ngfx_target_version +110000\nlocation_id 768\n";
  EXPECT_EQ(kfd_property(props, "gfx_target_version"), 110000u)
      << "a line that does not read is passed over";
  EXPECT_EQ(kfd_property(props, "cpu_cores_count"), 0u);
  // "location" is only the beginning of location_id, and a prefix must not count as the property.
  EXPECT_EQ(kfd_property(props, "location"), std::nullopt);

  struct Case {
    std::uint32_t version;
    const char* target;
  };
  // The version packs three numbers as major * 10000 + minor * 100 + stepping, and the stepping is
  // written in hexadecimal. So 90010 splits into 9, 0 and 10 and becomes gfx90a, while 100300
  // splits into 10, 3 and 0 and becomes gfx1030.
  for (const auto& c : {Case{110000, "gfx1100"}, Case{100300, "gfx1030"}, Case{90010, "gfx90a"},
                        Case{90402, "gfx942"}}) {
    auto node = kfd_node(fmt::format("gfx_target_version {}\n", c.version));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->target, c.target);
  }
  EXPECT_FALSE(kfd_node("gfx_target_version 0\n")) << "processor nodes report 0";
  EXPECT_FALSE(kfd_node("simd_count 4\n"));

  // location_id holds the bus in the high byte and device and function in the low one: 771 is 3 *
  // 256 + 3, so bus 3, device 0, function 3. The domain comes from its own line. A local memory
  // size of 0 marks a graphics unit that shares the memory of the computer.
  auto node = kfd_node(
      "gfx_target_version 100300\ndrm_render_minor 129\nlocation_id 771\ndomain 1\nlocal_mem_size "
      "0\n");
  ASSERT_TRUE(node);
  EXPECT_EQ(node->render_minor, 129u);
  EXPECT_EQ(node->address, (PciAddress{1, 3, 0, 3}));
  EXPECT_TRUE(node->integrated);
  // Zero means "none" for both the render minor and the location, so neither may turn into a
  // device path or an address. Local memory above 0 makes the card a separate one.
  auto plain = kfd_node(
      "gfx_target_version 100300\ndrm_render_minor 0\nlocation_id 0\nlocal_mem_size 17163091968\n");
  EXPECT_FALSE(plain->render_minor);
  EXPECT_FALSE(plain->address);
  EXPECT_FALSE(plain->integrated);
}

TEST(GpuDetect, NothingToFind) {
  FakeComputer pc;  // an empty root: no folders, no libraries, no files
  EXPECT_EQ(detect(pc.system), Gpus{});
  EXPECT_EQ(amd_access(pc.system), AmdAccess{});
  EXPECT_TRUE(pc.opens.empty());
  EXPECT_TRUE(probe_opencl(pc.system).empty());
}

// Detection from files alone. Of the four folders only two count: the audio device has another
// class, and "garbage" is not a PCI address although its files are fine. The second card has no
// entry in the name database and no memory file, so it gets a label made from its ids and no size.
TEST(GpuDetect, NvidiaCardWithoutDriver) {
  FakeComputer pc;
  pc.file("/usr/share/misc/pci.ids", PCI_IDS);
  pc.pci("0000:01:00.0", "0x030000", "0x10de", "0x2206", "10737418240");
  pc.pci("0000:02:00.0", "0x030000", "0x10de", "0x2000");
  pc.pci("0000:00:1f.3", "0x040300", "0x8086", "0x7a50");  // audio: not a display device
  pc.pci("garbage", "0x030000", "0x10de", "0x2206");
  pc.file("/proc/cpuinfo", "model name : Test CPU\n");
  auto gpus = detect(pc.system);
  EXPECT_FALSE(gpus.nvidia);
  ASSERT_EQ(gpus.devices.size(), 2u);
  const Device& d = gpus.devices[0];
  EXPECT_EQ(d.name, "NVIDIA GeForce RTX 3080");
  EXPECT_EQ(d.vendor.kind, K::Nvidia);
  EXPECT_EQ(d.integrated, false);
  EXPECT_EQ(d.memory, 10737418240u);
  EXPECT_FALSE(d.nvidia);
  EXPECT_FALSE(d.ordinals.nvml);
  EXPECT_EQ(d.ordinals.pci_address, (PciAddress{0, 1, 0, 0}));
  EXPECT_EQ(d.pci_id, std::make_pair(std::uint16_t{0x10de}, std::uint16_t{0x2206}));
  EXPECT_EQ(gpus.devices[1].name, "NVIDIA GPU (10de:2000)");
  EXPECT_FALSE(gpus.devices[1].memory);
  EXPECT_EQ(gpus.cpu, "Test CPU");
  EXPECT_FALSE(gpus.direct3d12);
}

// NVML facts are all or nothing for the first four cases, but the card found in sysfs is listed in
// every case. In the stub's text each dev entry gives capability major and minor, address, name
// and memory.
TEST(GpuDetect, NvmlFacts) {
  struct Case {
    const char* name;
    std::string nvml;
    bool facts;
  };
  const Case cases[] = {
      {"every capability query fails", "driver=550.54.14;dev=x,0,00000000:01:00.0,A,1", false},
      {"initialisation fails", "init=fail;driver=550.54.14;dev=8,6,00000000:01:00.0,A,1", false},
      {"driver version fails", "driver=fail;dev=8,6,00000000:01:00.0,A,1", false},
      {"negative capability", "driver=550.54.14;dev=-1,0,00000000:01:00.0,A,1", false},
      {"one good device", "driver=550.54.14;dev=fail;dev=8,6,00000000:01:00.0,A,1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeComputer pc;
    pc.pci("0000:01:00.0", "0x030000", "0x10de", "0x1111");
    pc.use_nvml(c.nvml);
    auto gpus = detect(pc.system);
    EXPECT_EQ(gpus.nvidia.has_value(), c.facts);
    ASSERT_EQ(gpus.devices.size(), 1u);
    EXPECT_EQ(gpus.devices[0].ordinals.nvml.has_value(), c.facts);
    if (c.facts) {
      // The failed entry keeps its place in the numbering: the good device is the second entry, so
      // its ordinal is 1 and not 0.
      EXPECT_EQ(gpus.devices[0].ordinals.nvml, 1u)
          << "the index of the library, the failed handle counted";
      EXPECT_EQ(gpus.nvidia->compute_capabilities,
                (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{8, 6}}));
    }
  }
}

TEST(GpuDetect, TwoNvidiaCards) {
  FakeComputer pc;
  pc.file("/usr/share/hwdata/pci.ids", PCI_IDS);
  // The sysfs sizes 1 and 2 cannot be mistaken for the NVML ones, so the memory checks below show
  // which source was used. Class 0x030200 counts as a display device just as 0x030000 does.
  pc.pci("0000:01:00.0", "0x030000", "0x10de", "0x2684", "1");
  pc.pci("0000:02:00.0", "0x030200", "0x10de", "0x9999", "2");
  // NVML lists the second card first; devices are matched by address.
  pc.use_nvml(
      "driver=550.54.14;dev=8,6,00000000:02:00.0,NVIDIA Test B,12884901888;"
      "dev=8,9,00000000:01:00.0,NVIDIA Test A,25769803776");
  auto gpus = detect(pc.system);
  ASSERT_TRUE(gpus.nvidia);
  EXPECT_EQ(gpus.nvidia->driver, "550.54.14");
  // This list keeps the order of the library, while gpus.devices is in order of address. Ordinals
  // therefore have to be read from each device and not taken from its position.
  EXPECT_EQ(gpus.nvidia->compute_capabilities,
            (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{8, 6}, {8, 9}}));
  ASSERT_EQ(gpus.devices.size(), 2u);
  EXPECT_EQ(gpus.devices[0].name, "NVIDIA GeForce RTX 4090") << "the name database comes first";
  EXPECT_EQ(gpus.devices[0].nvidia, std::make_pair(8u, 9u));
  EXPECT_EQ(gpus.devices[0].ordinals.nvml, 1u);
  EXPECT_EQ(gpus.devices[0].memory, 25769803776u) << "NVML's memory before the sysfs file";
  // Id 9999 is not in the name database, so the name falls back to the one NVML reports.
  EXPECT_EQ(gpus.devices[1].name, "NVIDIA Test B");
  EXPECT_EQ(gpus.devices[1].ordinals.nvml, 0u);
  EXPECT_EQ(gpus.devices[1].memory, 12884901888u);
}

// One separate card that can be opened and one integrated unit that cannot, followed from the
// files to the report and the log. Compute nodes are joined to PCI devices by location: 768 is
// 0x300, bus 03, and 31744 is 0x7c00, bus 7c. Node 0 is the processor and must not appear.
TEST(GpuDetect, AmdCardsAndAccess) {
  FakeComputer pc;
  pc.file("/usr/share/misc/pci.ids", PCI_IDS);
  pc.pci("0000:03:00.0", "0x030000", "0x1002", "0x73bf", "17163091968");
  pc.pci("0000:7c:00.0", "0x038000", "0x1002", "0x164e", "536870912");
  pc.kfd(0, "cpu_cores_count 16\ngfx_target_version 0\n");
  pc.kfd(1,
         "gfx_target_version 100300\ndrm_render_minor 128\nlocation_id 768\nlocal_mem_size "
         "17163091968\n");
  pc.kfd(2,
         "gfx_target_version 110000\ndrm_render_minor 129\nlocation_id 31744\nlocal_mem_size 0\n");
  pc.open_errors["/dev/dri/renderD129"] = EACCES;
  pc.device_group = 44;
  // The group file is read leniently: "+44" is still 44, and the spaces around "ana" do not count
  // as part of the name. The process has groups 4, 24 and 27 but not 44, so the user was added to
  // video after this session began.
  pc.file("/etc/group", "root:x:0:\nvideo:x:+44: ana , bo\nrender:x:109:\n");
  pc.file("/proc/self/status", "Name:\ttest\nGroups:\t4 24 27\n");
  auto capture = std::make_shared<LogCapture>();
  base::log::add_layer(capture);
  auto gpus = detect(pc.system);
  // The layers go away before amd_access is called below, so the events hold only what detect
  // logged and the count of one denial is its own check.
  base::log::remove_all_layers();

  ASSERT_EQ(gpus.devices.size(), 2u);
  const Device& card = gpus.devices[0];
  EXPECT_EQ(card.name, "AMD Radeon RX 6800/6800 XT / 6900 XT");
  EXPECT_EQ(card.integrated, false);
  EXPECT_EQ(card.memory, 17163091968u);
  EXPECT_EQ(card.amd, (AmdDevice{"gfx1030", true}));
  EXPECT_EQ(card.ordinals.hip, 0u);
  const Device& apu = gpus.devices[1];
  EXPECT_EQ(apu.name, "AMD Raphael");
  EXPECT_EQ(apu.integrated, true);
  EXPECT_FALSE(apu.memory) << "integrated memory is not the card's own";
  EXPECT_EQ(apu.amd, (AmdDevice{"gfx1100", false}));
  // A card that cannot be opened gets no HIP ordinal, and its type stays out of amd_gfx_targets.
  EXPECT_FALSE(apu.ordinals.hip);
  EXPECT_EQ(gpus.amd_gfx_targets, (std::vector<std::string>{"gfx1030"}));

  auto access = amd_access(pc.system);
  EXPECT_EQ(access.usable, (std::vector<std::string>{"gfx1030"}));
  EXPECT_EQ(access.blocked, (std::vector<std::string>{"gfx1100"}));
  ASSERT_EQ(access.denied.size(), 1u);
  EXPECT_EQ(access.denied[0].path, "/dev/dri/renderD129");
  EXPECT_EQ(access.denied[0].kind, std::errc::permission_denied);
  EXPECT_EQ(access.denied[0].group, "video");
  EXPECT_TRUE(access.denied[0].joined_after_login);

  // The report is logged once, the denial once by each access check (detection makes one).
  int found = 0, denied = 0;
  for (const auto& [message, field] : capture->events) {
    if (message == "GPUs found") {
      ++found;
      EXPECT_NE(field.find("gfx1030"), std::string::npos);
    }
    if (message == "AMD GPUs found that this account cannot open") {
      ++denied;
      EXPECT_NE(field.find("renderD129"), std::string::npos);
    }
  }
  EXPECT_EQ(found, 1);
  EXPECT_EQ(denied, 1);
}

// Cards for which it is not known whether they are separate. Integrated stays empty rather than
// false, and no memory is reported even where the sysfs file exists, as with the 1024 of the last
// card.
TEST(GpuDetect, IntelAndUnknownVendors) {
  FakeComputer pc;
  pc.file("/usr/share/misc/pci.ids", PCI_IDS);
  pc.pci("0000:00:02.0", "0x030000", "0x8086", "0xa780", "1");
  pc.pci("0000:05:00.0", "0x030000", "0x8086", "0x56a0");
  pc.pci("0000:06:00.0", "0x030000", "0x1234", "0x5678");
  pc.pci("0000:07:00.0", "0x030000", "0x1002", "0x73bf", "1024");  // AMD with no compute node
  auto gpus = detect(pc.system);
  ASSERT_EQ(gpus.devices.size(), 4u);
  EXPECT_EQ(gpus.devices[0].name, "Intel UHD Graphics 770");
  EXPECT_EQ(gpus.devices[0].integrated, true);
  EXPECT_FALSE(gpus.devices[0].memory);
  EXPECT_EQ(gpus.devices[1].integrated, std::nullopt);
  EXPECT_EQ(gpus.devices[1].name, "Intel GPU (8086:56a0)");
  EXPECT_EQ(gpus.devices[2].name, "GPU (1234:5678)");
  EXPECT_EQ(gpus.devices[2].vendor, (GpuVendor{K::Other, 0x1234}));
  EXPECT_EQ(gpus.devices[3].integrated, std::nullopt);
  EXPECT_FALSE(gpus.devices[3].memory);
  EXPECT_FALSE(gpus.cpu);
  EXPECT_TRUE(pc.opens.empty()) << "no compute nodes, no device file opened";
}

TEST(GpuAccess, DeviceFileChecks) {
  struct Case {
    const char* name;
    std::vector<std::string> nodes;  // properties of each node
    std::map<std::string, int> errors;
    std::vector<std::string> usable, blocked, denied;
  };
  auto node = [](int version, int render) {
    return fmt::format("gfx_target_version {}\ndrm_render_minor {}\n", version, render);
  };
  // A card is usable only if /dev/kfd and its render node both open, and any error counts as a
  // refusal, ENOENT included. In the third case two nodes share minor 129, so that file must be
  // tried and reported once, and gfx1100 is both usable and blocked because one of its cards
  // works. A node without a render minor depends on /dev/kfd alone.
  const Case cases[] = {
      {"kfd refused, render node fine",
       {node(110000, 128)},
       {{"/dev/kfd", EACCES}},
       {},
       {"gfx1100"},
       {"/dev/kfd"}},
      {"both refused, kfd first",
       {node(110000, 128)},
       {{"/dev/kfd", EACCES}, {"/dev/dri/renderD128", ENOENT}},
       {},
       {"gfx1100"},
       {"/dev/kfd", "/dev/dri/renderD128"}},
      {"same type, one card refused",
       {node(110000, 128), node(110000, 129), node(110000, 129)},
       {{"/dev/dri/renderD129", EACCES}},
       {"gfx1100"},
       {"gfx1100"},
       {"/dev/dri/renderD129"}},
      {"no render node", {"gfx_target_version 100300\n"}, {}, {"gfx1030"}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeComputer pc;
    pc.open_errors = c.errors;
    std::vector<KfdNode> nodes;
    // The result is dereferenced without a check, so each case has to give a node with a version
    // other than 0.
    for (const auto& p : c.nodes) nodes.push_back(*kfd_node(p));
    auto access = check_amd_access(pc.system, nodes);
    EXPECT_EQ(access.usable, c.usable);
    EXPECT_EQ(access.blocked, c.blocked);
    std::vector<std::string> denied;
    for (const auto& d : access.denied) denied.push_back(d.path);
    EXPECT_EQ(denied, c.denied);
    // A set drops repeated paths, so equal sizes mean that no file was opened twice.
    std::set<std::string> distinct(pc.opens.begin(), pc.opens.end());
    EXPECT_EQ(distinct.size(), pc.opens.size()) << "each file is tried once per check";
  }
}

TEST(GpuAccess, JoinedAfterLogin) {
  struct Case {
    const char* name;
    std::optional<std::string> user;
    const char* groups;
    const char* status;
    std::optional<std::string> group;
    bool joined;
  };
  // joined_after_login needs three things at once: a known user, that user in the member list of
  // the device's group, and the group id absent from the Groups line of the process. Each false
  // case takes one of them away. The group name is found by id 109 and does not depend on the
  // member list, so it is reported even for a line with only three fields.
  const Case cases[] = {
      {"listed, not in the process", "ana", "render:x:109:bo,ana\n", "Groups: 4 27\n", "render",
       true},
      {"listed and in the process", "ana", "render:x:109:ana\n", "Groups:\t4 109 27\n", "render",
       false},
      {"not listed", "ana", "render:x:109:bo\n", "Groups: 4\n", "render", false},
      {"no USER", std::nullopt, "render:x:109:ana\n", "Groups: 4\n", "render", false},
      {"no such group", "ana", "video:x:44:ana\n", "Groups: 4\n", std::nullopt, false},
      {"no member field", "ana", "render:x:109\n", "Groups: 4\n", "render", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeComputer pc;
    pc.system.user = c.user;
    pc.device_group = 109;
    pc.file("/etc/group", c.groups);
    pc.file("/proc/self/status", c.status);
    pc.open_errors["/dev/kfd"] = EACCES;
    auto access = check_amd_access(pc.system, {*kfd_node("gfx_target_version 110000\n")});
    ASSERT_EQ(access.denied.size(), 1u);
    EXPECT_EQ(access.denied[0].group, c.group);
    EXPECT_EQ(access.denied[0].joined_after_login, c.joined);
  }
}

TEST(GpuOpenCl, DevicesPlatformByPlatform) {
  FakeComputer pc;
  // The first library is missing, so the probe has to go on to the second one.
  pc.system.opencl_libraries = {(pc.root / "missing.so").string(), TAVRO_STUB_OPENCL_PATH};
  ::setenv("TAVRO_STUB_OPENCL",
           "notfound|Ryzen CPU,,,,;NVIDIA GeForce RTX 3080 ,,0x1,0x8,|"
           "gfx1030,AMD Radeon(TM) RX 6800 XT,,,3.0.0",
           1);
  // Bars separate platforms in the stub's text and semicolons separate devices. The first platform
  // has no devices and is passed over without losing the others.
  auto devices = probe_opencl(pc.system);
  ASSERT_EQ(devices.size(), 3u);
  EXPECT_EQ(devices[0], (OpenClDevice{"Ryzen CPU", std::nullopt, std::nullopt}));
  EXPECT_EQ(devices[1].name, "NVIDIA GeForce RTX 3080");
  // The stub gives bus 0x1 and slot 0x8. The slot byte holds the device in its upper five bits and
  // the function in the lower three, so 8 is device 1, function 0.
  EXPECT_EQ(devices[1].pci, (OpenClDevice::Pci{1, 1, 0}));
  EXPECT_EQ(devices[2].board_name, "AMD Radeon(TM) RX 6800 XT");
  EXPECT_EQ(devices[2].pci, (OpenClDevice::Pci{3, 0, 0}));

  ::setenv("TAVRO_STUB_OPENCL", "Ryzen CPU,,,,|fail", 1);
  EXPECT_TRUE(probe_opencl(pc.system).empty())
      << "any failure but an empty platform empties the list";
  pc.system.opencl_libraries = {(pc.root / "missing.so").string()};
  EXPECT_TRUE(probe_opencl(pc.system).empty());
}

// The driver is recognised by its device file being there; the file is empty, so its content plays
// no part.
TEST(GpuPresence, NvidiaDriverFiles) {
  FakeComputer pc;
  EXPECT_FALSE(nvidia_present(pc.system));
  pc.file("/dev/nvidia0", "");
  EXPECT_TRUE(nvidia_present(pc.system));
}

// Builds a device with only the properties that ranking looks at. gib may be a fraction, such as
// 8.4, so that cases can sit on either side of a rounding step. No address is set, so the place in
// the list stands for the order.
Device card(std::optional<bool> integrated, std::optional<double> gib,
            std::optional<std::pair<std::uint32_t, std::uint32_t>> cc = std::nullopt,
            std::optional<AmdDevice> amd = std::nullopt) {
  Device d;
  d.integrated = integrated;
  if (gib) d.memory = static_cast<std::uint64_t>(*gib * double(1ull << 30));
  d.nvidia = cc;
  d.amd = amd;
  return d;
}

TEST(GpuPick, ChoosesTheDeviceABuildRunsOn) {
  struct Case {
    const char* name;
    Backend backend;
    std::vector<Device> devices;
    // The underscore is needed because requires is a keyword since C++20.
    std::vector<Requirement> requires_;
    DevicePick want;
  };
  using P = DevicePick;
  const auto cc86 = std::make_pair(8u, 6u);
  // Gpu holds an index into the devices of the case. Memory is compared in whole GiB after
  // rounding: 8.0 and 8.4 both give 8 and the earlier card wins, while 8.5 gives 9 and beats 8.4.
  // For CUDA the compute capability comes before memory, so 8.9 with 8 GiB beats 8.6 with 24. For
  // ROCm, cards that cannot be opened or whose type a requirement does not name are left out
  // first, so the blocked 32 GiB card loses to the usable one with 16.
  const Case cases[] = {
      {"8.0 and 8.4 GiB tie: the lower address",
       Backend::Cuda,
       {card(false, 8.0, cc86), card(false, 8.4, cc86)},
       {},
       P{P::Gpu{0}}},
      {"8.0 GiB beats 7.4",
       Backend::Cuda,
       {card(false, 7.4, cc86), card(false, 8.0, cc86)},
       {},
       P{P::Gpu{1}}},
      {"8.5 GiB rounds up to 9",
       Backend::Tensorrt,
       {card(false, 8.4, cc86), card(false, 8.5, cc86)},
       {},
       P{P::Gpu{1}}},
      {"compute capability first",
       Backend::Cuda,
       {card(false, 24, std::make_pair(8u, 6u)), card(false, 8, std::make_pair(8u, 9u))},
       {},
       P{P::Gpu{1}}},
      {"cuda needs an NVIDIA capability", Backend::Cuda, {card(false, 8)}, {}, P{P::NoDevice{}}},
      {"separate beats unknown beats integrated",
       Backend::Opencl,
       {card(true, 64), card(std::nullopt, 2), card(false, 1)},
       {},
       P{P::Gpu{2}}},
      {"unknown beats integrated",
       Backend::Opencl,
       {card(true, 64), card(std::nullopt, 2)},
       {},
       P{P::Gpu{1}}},
      {"memory against none",
       Backend::Directml,
       {card(false, std::nullopt), card(false, 1)},
       {},
       P{P::Gpu{1}}},
      {"no devices", Backend::Metal, {}, {}, P{P::NoDevice{}}},
      {"rocm: named type missing",
       Backend::Rocm,
       {card(false, 16, std::nullopt, AmdDevice{"gfx1030", true})},
       {Requirement{Requirement::AmdGpu{{"gfx1100"}}}},
       P{P::NoDevice{}}},
      {"rocm: best usable card",
       Backend::Rocm,
       {card(false, 32, std::nullopt, AmdDevice{"gfx1100", false}),
        card(false, 8, std::nullopt, AmdDevice{"gfx1030", true}),
        card(false, 16, std::nullopt, AmdDevice{"gfx1030", true})},
       {},
       P{P::Gpu{2}}},
      {"rocm: types of every requirement",
       Backend::Rocm,
       {card(false, 16, std::nullopt, AmdDevice{"gfx1030", true}),
        card(false, 8, std::nullopt, AmdDevice{"gfx1100", true})},
       {Requirement{Requirement::AmdGpu{{"gfx1100"}}}, Requirement{Requirement::Avx2{}}},
       P{P::Gpu{1}}},
      {"eigen: the processor", Backend::Eigenavx2, {card(false, 8, cc86)}, {}, P{P::Cpu{"CPU X"}}},
      {"unknown back end", Backend::Unknown, {card(false, 8, cc86)}, {}, P{P::NoDevice{}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Machine m;
    m.gpus.devices = c.devices;
    m.gpus.cpu = "CPU X";
    EXPECT_EQ(pick_device(c.backend, c.requires_, m), c.want);
  }
  // A processor build always has somewhere to run, so a missing name gives Cpu without text and
  // not NoDevice.
  Machine nameless;
  EXPECT_EQ(pick_device(Backend::Eigen, {}, nameless), (P{P::Cpu{std::nullopt}}));
  // The variant for an asset takes back end and requirements from the build itself and must reach
  // the same choice.
  EngineAsset build;
  build.backend = Backend::Rocm;
  build.requires_ = {Requirement{Requirement::AmdGpu{{"gfx1100"}}}};
  Machine amd;
  amd.gpus.devices = {card(false, 8, std::nullopt, AmdDevice{"gfx1100", true})};
  EXPECT_EQ(pick_device_for_asset(build, amd), (P{P::Gpu{0}}));
}

}  // namespace
}  // namespace tavro::provision::gpu
