set(TAVRO_FLOORS
  "good bad_target bad_ns outer"
  "outer/inner")
