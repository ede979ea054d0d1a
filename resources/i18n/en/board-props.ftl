### Scenes: main, properties
### The SGF Properties panel: the current node's properties, their editors and the Add row.

## Heading and the Add row

# The heading over the node's properties.
# Room: a heading, one short word.
board-props-node = Node

# The button that opens the row to add a property.
# Room: a button.
board-props-add = Add property

# The hint in the empty box where a property's key is typed (SGF keys are capital letters).
# Room: a box 44 points wide; keep it very short.
board-props-ident-hint = Ident

# The button that adds the property named in the box.
# Room: a button, one short word.
board-props-add-button = Add

## Rows

# The name of a property the program does not know.
# Room: a table cell.
board-props-unknown = unknown

# The type of a property the program does not know, in a tooltip.
# Room: a tooltip line.
board-props-no-type = no declared type

# The type of a property's values, in a tooltip.
# $kind: flag, number, real, emphasis, color, text, text-block, date, result, point, move, stone, number-number, number-text, text-text, point-text, point-point, number-or-size, flag-or-number-text or other.
# Room: a tooltip line.
board-props-type = { $kind ->
    [flag] flag
    [number] number
    [real] real number
    [emphasis] emphasis
    [color] color
    [text] text
    [text-block] text block
    [date] date
    [result] result
    [point] point
    [move] move
    [stone] stone
    [number-number] number:number
    [number-text] number:text
    [text-text] text:text
    [point-text] point:text
    [point-point] point:point
    [number-or-size] number or number:number
    [flag-or-number-text] flag or number:text
   *[other] composed value
}

# The tooltip of the warning sign after a value that does not read as its type.
# $kind: as in board-props-type.
# Room: a tooltip line.
board-props-not-a = { $kind ->
    [flag] Not a flag
    [number] Not a number
    [real] Not a real number
    [emphasis] Not an emphasis
    [color] Not a color
    [text] Not a text
    [text-block] Not a text block
    [date] Not a date
    [result] Not a result
    [point] Not a point
    [move] Not a move
    [stone] Not a stone
    [number-number] Not a number:number
    [number-text] Not a number:text
    [text-text] Not a text:text
    [point-text] Not a point:text
    [point-point] Not a point:point
    [number-or-size] Not a number or number:number
    [flag-or-number-text] Not a flag or number:text
   *[other] Not a composed value
}

# The tooltip of the warning sign after the key of a property that takes one value and holds several.
# Room: a tooltip line.
board-props-too-many = One value only, and this field has several

# The two choices of an emphasis value.
# Room: a short label.
board-props-normal = normal

# Room: a short label.
board-props-emphasized = emphasized

# The two choices of a colour value.
# Room: a short label.
board-props-black = Black

# Room: a short label.
board-props-white = White

## Icons

# Tooltip of the bin that removes a property.
# $key: the property's key, such as KM.
# Room: a tooltip line.
board-props-delete = Delete { $key }

# Tooltip of the plus that adds one more value to a property.
# $key: the property's key.
# Room: a tooltip line.
board-props-add-value = Add value to { $key }

# Tooltip of the minus that removes one value of a property.
# $key: the property's key. $index: the value's position, counted from 1.
# Room: a tooltip line.
board-props-delete-value = Delete { $key } value { $index }

## Refusals

# A notice: the value typed cannot be written (a number that is not finite, a komi beyond 150, a board side outside 2 to 25, a point off the board).
# $key: the property's key. $value: the value typed.
# Room: a notice of two lines.
board-props-refused = { $key } cannot hold “{ $value }”; the record keeps its old value
