# Writes OUTPUT, a source file holding the bytes of INPUT as the window icon.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" n)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," body "${hex}")
file(WRITE ${OUTPUT} "// Generated from window_icon.png; do not edit.\n#include <string_view>\nnamespace tavro::ui::fonts {\nnamespace {\nconst char ICON[] = {${body}};\n}\nstd::string_view window_icon_png() { return {ICON, sizeof ICON}; }\n}  // namespace tavro::ui::fonts\n")
