### Scenes: main, properties
### The display names of record fields.

## SGF fields

# The SZ property.
# Room: a table cell.
fields-sgf-SZ = Board size
