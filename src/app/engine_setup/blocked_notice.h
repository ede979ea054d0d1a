#pragma once
// app/engine_setup/blocked_notice.h: the texts of the notice shown when a faster AMD build is
// blocked because this account cannot open the GPU devices ROCm needs: which build could run,
// which devices were refused and why, which build is offered instead, and the fix (a group to
// join, a new login, or nothing to do).
//
//   auto texts = engine_setup::blocked_notice_texts(*blocked, offered.version, offered.backend);
//   ... headline, cause, the command when there is one, the closing line ...
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/engine_setup/ranking.h"
#include "provision/gpus.h"

namespace tavro::app::engine_setup {

// Why one device was refused.
struct BlockedReason {
  enum class Kind : std::uint8_t { PermissionDenied, PermissionDeniedGroup, Error, ErrorGroup };
  Kind kind = Kind::Error;
  std::string group;
  std::string error;
  bool operator==(const BlockedReason&) const = default;

  static BlockedReason from_device(const provision::DeniedDevice& device);
  // The message's `kind`: "permission-denied", "permission-denied-group", "error", "error-group".
  [[nodiscard]] std::string_view kind_id() const;
};

// Whether the device was refused for lack of permission.
bool permission_denied(const provision::DeniedDevice& device);

// One device's clause: "/dev/kfd (permission denied; group render)".
std::string blocked_device_reason(std::string_view path, const BlockedReason& reason);

struct BlockedNoticeTexts {
  std::string headline;
  std::string cause;
  // With the group fix only: the line before the command, and the command (groups joined by a
  // bare comma, as the command line needs).
  std::optional<std::string> fix_intro;
  std::optional<std::string> fix_command;
  std::string closing;  // the fix's after-line, the relogin line or the fallback line
  bool operator==(const BlockedNoticeTexts&) const = default;
};

BlockedNoticeTexts blocked_notice_texts(const BlockedBuild& blocked,
                                        std::string_view offered_version,
                                        provision::Backend offered_backend);

}  // namespace tavro::app::engine_setup
