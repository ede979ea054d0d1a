/*
 * Turns a blocked build and its refused devices into the notice's texts. Each refused device
 * becomes a BlockedReason. Equal reasons are told once for all the paths together, and differing
 * ones get a clause per device. The permission tests then choose the ending: a group command, a
 * new login, or the plain fallback line. No state is kept between calls.
 */
#include "app/engine_setup/blocked_notice.h"

#include <algorithm>
#include <system_error>

#include "i18n/localizer.h"
#include "i18n/render.h"

namespace tavro::app::engine_setup {

namespace {
// The separator goes between items only, so an empty list gives an empty string and {"render",
// "video"} with "," gives "render,video".
std::string join(const std::vector<std::string>& items, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += separator;
    out += items[i];
  }
  return out;
}
}  // namespace

// Both the reason shown and the choice of closing line rest on this one test, so the two cannot
// disagree about a device.
bool permission_denied(const provision::DeniedDevice& device) {
  return device.kind == std::errc::permission_denied;
}

// The error text is kept only for failures other than permission. Two permission refusals with the
// same group therefore compare equal even when their error texts differ, which lets the notice
// tell them as one.
BlockedReason BlockedReason::from_device(const provision::DeniedDevice& device) {
  BlockedReason r;
  if (permission_denied(device)) {
    r.kind = device.group ? Kind::PermissionDeniedGroup : Kind::PermissionDenied;
  } else {
    r.kind = device.group ? Kind::ErrorGroup : Kind::Error;
    r.error = device.error;
  }
  if (device.group) r.group = *device.group;
  return r;
}

// The message selects its wording by these ids, so they must change together with the
// translations. Error leaves the switch and shares the last return.
std::string_view BlockedReason::kind_id() const {
  switch (kind) {
    case Kind::PermissionDenied:
      return "permission-denied";
    case Kind::PermissionDeniedGroup:
      return "permission-denied-group";
    case Kind::ErrorGroup:
      return "error-group";
    case Kind::Error:
      break;
  }
  return "error";
}

std::string blocked_device_reason(std::string_view path, const BlockedReason& reason) {
  return i18n::tr("wizard-blocked-device-reason", {{"path", path},
                                                   {"kind", reason.kind_id()},
                                                   {"group", reason.group},
                                                   {"error", reason.error}});
}

BlockedNoticeTexts blocked_notice_texts(const BlockedBuild& blocked,
                                        std::string_view offered_version,
                                        provision::Backend offered_backend) {
  BlockedNoticeTexts t;
  const auto& denied = blocked.denied;
  t.headline = i18n::tr("wizard-blocked-headline",
                        {{"engine_version", blocked.build.version},
                         {"engine_backend", provision::backend_name(blocked.build.backend)},
                         {"count", blocked.targets.size()},
                         {"gpus", join(blocked.targets, ", ")}});

  // The two lists run in parallel: paths[i] belongs to reasons[i], which the clause loop below
  // relies on.
  std::vector<BlockedReason> reasons;
  std::vector<std::string> paths;
  for (const auto& d : denied) {
    reasons.push_back(BlockedReason::from_device(d));
    paths.push_back(d.path);
  }
  std::string refused;
  // Two devices both refused for want of group render give one reason with both paths listed. If
  // one wanted video instead, the reasons differ and each device gets its own clause.
  const bool one_reason =
      reasons.size() <= 1 || std::all_of(reasons.begin(), reasons.end(),
                                         [&](const BlockedReason& r) { return r == reasons[0]; });
  if (one_reason) {
    // With no refused device a default reason stands in: kind "error", with empty group and error.
    const BlockedReason first = reasons.empty() ? BlockedReason{} : reasons[0];
    refused = i18n::tr("wizard-blocked-one-reason", {{"paths", i18n::render::list(paths)},
                                                     {"kind", first.kind_id()},
                                                     {"group", first.group},
                                                     {"error", first.error}});
  } else {
    std::vector<std::string> clauses;
    for (std::size_t i = 0; i < reasons.size(); ++i)
      clauses.push_back(blocked_device_reason(paths[i], reasons[i]));
    refused = i18n::render::list(clauses);
  }
  t.cause = i18n::tr("wizard-blocked-cause",
                     {{"refused", refused},
                      {"offered_version", offered_version},
                      {"offered_backend", provision::backend_name(offered_backend)}});

  // The groups that would let the account in, each once, in device order.
  std::vector<std::string> groups;
  for (const auto& d : denied)
    if (permission_denied(d) && d.group &&
        std::find(groups.begin(), groups.end(), *d.group) == groups.end())
      groups.push_back(*d.group);
  // One refused device whose group was not joined after login is enough to show the command. When
  // that flag is set on all the permission refusals, joining again would change nothing and only
  // the login line is shown.
  const bool fixable = std::any_of(denied.begin(), denied.end(), [](const auto& d) {
    return permission_denied(d) && !d.joined_after_login;
  });
  const bool any_denied =
      std::any_of(denied.begin(), denied.end(), [](const auto& d) { return permission_denied(d); });
  if (fixable) {
    // When no refused device names a group, these two stand in, so the count is 2 and the command
    // receives "render,video".
    if (groups.empty()) groups = {"render", "video"};
    t.fix_intro = i18n::tr("wizard-blocked-fix-intro",
                           {{"groups", i18n::render::list(groups)}, {"count", groups.size()}});
    // Only shown for the user to copy: never run by the program.
    t.fix_command = i18n::tr("wizard-blocked-fix-command", {{"groups", join(groups, ",")}});
    t.closing = i18n::tr("wizard-blocked-fix-after");
  } else if (any_denied) {
    t.closing = i18n::tr("wizard-blocked-relogin", {{"groups", i18n::render::list(groups)}});
  } else {
    // Reached when no device was refused for permission, an empty list included. The intro and the
    // command stay unset, as they do for the login line.
    t.closing = i18n::tr("wizard-blocked-after-fallback");
  }
  return t;
}

}  // namespace tavro::app::engine_setup
