// A second copy of the program at its start, as a process of its own: offers the launch of the
// file named by the second argument to the copy that owns the settings file named by the first,
// and says by its exit status what came of it: 0 handed over, 1 this copy would have started in
// full, 2 wrong arguments.
#include "platform/single_instance/single_instance.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  using tavro::runtime::Launch;
  const bool own =
      tavro::platform::single_instance::offer_launch(argv[1], Launch{Launch::Path{argv[2]}},
                                                     /*new_instance=*/false);
  return own ? 1 : 0;
}
