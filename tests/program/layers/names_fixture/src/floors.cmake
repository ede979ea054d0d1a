set(TAVRO_FLOORS
  "outer/below"
  "good bad_target bad_ns outer"
  "outer/inner")
