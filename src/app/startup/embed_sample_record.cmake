# Writes OUTPUT, a source file defining screenshots::sample_record_text() as the bytes of INPUT
# (the built-in sample record, which tools/sample-game writes). Run with cmake -P.
file(READ ${INPUT} hex HEX)
if(hex STREQUAL "")
  message(FATAL_ERROR "${INPUT} is empty")
endif()
# Sixteen bytes a line, each written as a character.
string(REPEAT "[0-9a-f]" 32 line)
string(REGEX REPLACE "(${line})" "\\1\n" lines "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," body "${lines}")
file(WRITE ${OUTPUT}.tmp "// Generated from sample_record.sgf; do not edit.\n#include \"app/startup/scene_record.h\"\n\nnamespace tavro::app::startup::screenshots {\nnamespace {\nconst char TEXT[] = {\n${body}\n};\n}  // namespace\n\nstd::string_view sample_record_text() { return {TEXT, sizeof TEXT}; }\n\n}  // namespace tavro::app::startup::screenshots\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
