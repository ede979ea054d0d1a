#pragma once
// engine/model_info.h: what a model's name and a model file's header tell.
//   parse_model_name("kata1-b28c512nbt-s123-d456")  // prefix kata1, network b28c512nbt, steps 123,
//   data rows 456
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tavro::engine::model_info {

struct ModelInfo {
  std::optional<std::string> prefix;
  std::optional<std::string> network;
  std::optional<std::uint64_t> steps;
  std::optional<std::uint64_t> data_rows;
  bool operator==(const ModelInfo&) const = default;
  // Each field of this one when present, else the other's.
  [[nodiscard]] ModelInfo or_else(const ModelInfo& other) const;
};

struct ModelFileInfo {
  ModelInfo info;
  std::string name;
  std::uint32_t version = 0;
  std::uint32_t blocks = 0;
  std::uint32_t channels = 0;
  bool operator==(const ModelFileInfo&) const = default;
};

// A failure to describe a file: the system's text when it could not be opened, none when its
// contents are not a model header.
struct DescribeError {
  std::optional<std::string> message;
  bool operator==(const DescribeError&) const = default;
};

ModelInfo parse_model_name(std::string_view name);
std::optional<std::pair<std::uint32_t, std::uint32_t>> blocks_and_channels(const ModelInfo& info);
std::expected<ModelFileInfo, DescribeError> describe_model_file(const std::filesystem::path& path);
// The text before the first "." (the whole text without one).
std::string file_stem(std::string_view file_name);

}  // namespace tavro::engine::model_info
