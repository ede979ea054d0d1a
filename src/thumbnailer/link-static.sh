#!/bin/bash
# Links tavro-thumbnailer as one static, position-dependent program.
#
# A file manager starts the thumbnailer once per file, and on a loaded or virtualised machine
# most of a short run is the start of the process: the dynamic loader mapping the C library,
# and the relocation of a position-independent image (every pointer in the libraries' tables
# is written once, one page fault per page). A static program that is not position-independent
# has neither, and starts about as fast as an empty C program does.
#
# The build runs this script in front of the ordinary link command (RULE_LAUNCH_LINK). The
# command's shared libraries are replaced by their static archives where those exist and left
# out otherwise (the formatting function is compiled into the program, see fmt_inline.cpp).
# When that link fails, for instance because a library the record readers come to need has no
# archive, or in a sanitizer build, the ordinary command links the program as before.

set -u

for arg in "$@"; do
  case "$arg" in
    -fsanitize=* | --coverage | -fprofile-arcs) exec "$@" ;;
  esac
done

static=()
for arg in "$@"; do
  case "$arg" in
    *.so | *.so.[0-9]*)
      archive="${arg%%.so*}.a"
      if [ -f "$archive" ]; then static+=("$archive"); fi
      ;;
    -pie | -static-pie) ;;
    *) static+=("$arg") ;;
  esac
done
static+=(-static -no-pie -Wl,--start-group -lm -lpthread -ldl -Wl,--end-group)

log=$(mktemp "${TMPDIR:-/tmp}/tavro-link.XXXXXX") || exec "$@"
trap 'rm -f "$log"' EXIT
if "${static[@]}" >"$log" 2>&1; then
  # ICU's archive refers to dlopen for plug-ins that this program never loads; the linker's
  # note about it is not news.
  grep -v -e "uprv_dl_open" -e "Using 'dlopen' in statically linked" "$log" >&2
  exit 0
fi
echo "note: tavro-thumbnailer could not be linked statically and is linked as usual:" >&2
head -n 5 "$log" >&2
"$@"
