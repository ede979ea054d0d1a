#pragma once
// runtime/relaunch.h: the arguments of the program when it starts itself again after an update.
#include <string>
#include <vector>

namespace tavro::runtime {

// Keeps the arguments this process was started with (without the program path); start-up calls it.
void remember_process_args(std::vector<std::string> args);

// "--new-instance" first, so the new process never hands itself to the copy that is ending, then
// the remembered arguments without any "--new-instance". The one-shot options are not replayed:
// "--clear-settings" (it would delete the settings again) and "--screenshots <DIR>" (it would start
// the documented-scene mode). Options are recognised as the command line reads them: an option's
// value is kept with it, and after "--" every argument is kept as it stands.
std::vector<std::string> relaunch_args();
std::vector<std::string> relaunch_args(const std::vector<std::string>& original);

}  // namespace tavro::runtime
