// Launch overrides on the engine's command line.
#include "engine/overrides.h"

#include <gtest/gtest.h>

using namespace tavro::engine;

// Checks that overrides become one comma-joined value after a single flag, starting from a plain
// spec and feeding one result into the next call.
TEST(LaunchOverrides, MergeIntoOneArgument) {
  LaunchSpec spec;
  spec.program = "/k";
  spec.args = {"analysis", "-model", "m"};
  EXPECT_EQ(launch_spec_with_overrides(spec, {}), spec);
  // Each pair here is dropped, for a blank value, a newline, a comma or an equals sign in the key,
  // so no flag is added.
  EXPECT_EQ(launch_spec_with_overrides(
                spec, {{"a", " "}, {"b", "1\nlogDir=/tmp"}, {"c", "x,y"}, {"d=e", "1"}}),
            spec);
  auto once = launch_spec_with_overrides(spec, {{"a", " 1 "}, {"b", "2"}});
  EXPECT_EQ(once.args,
            (std::vector<std::string>{"analysis", "-model", "m", "-override-config", "a=1,b=2"}));
  // The existing value is extended in place, so the count stays at five.
  auto twice = launch_spec_with_overrides(once, {{"numSearchThreads", "8"}});
  EXPECT_EQ(twice.args.back(), "a=1,b=2,numSearchThreads=8");
  EXPECT_EQ(twice.args.size(), 5U);
  LaunchSpec dangling = spec;
  dangling.args.push_back("-override-config");
  // A last flag with no value has nothing to extend: it stays, and a new flag and value follow.
  auto fixed = launch_spec_with_overrides(dangling, {{"a", "1"}});
  EXPECT_EQ(fixed.args, (std::vector<std::string>{"analysis", "-model", "m", "-override-config",
                                                  "-override-config", "a=1"}));
}
