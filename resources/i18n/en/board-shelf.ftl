### Scenes: main
### The tool shelf: the tools' names and tooltips, the label box and the region transforms.

## Tools

# Room: a tooltip's bold first line (the tooltips are at most 280 points wide), also the button's name for screen readers.
board-shelf-play = Play
    .tooltip = Play a move for whoever is to move
# Room: a tooltip's bold first line.
board-shelf-move = Move
    .tooltip = Drag a stone to another point, or a text label anywhere; drag inside a region to move every stone in it, and the region, together. Nothing changes until you let go. With a region drawn, R, H, V, D, I, Delete and the copy, cut and paste keys work on its stones
# Room: a tooltip's bold first line.
board-shelf-add-black = Add Black
    .tooltip = Place a black setup stone, or drag to lay out a row of them; click one again to clear it
# Room: a tooltip's bold first line.
board-shelf-add-white = Add White
    .tooltip = Place a white setup stone, or drag to lay out a row of them; click one again to clear it
# Room: a tooltip's bold first line.
board-shelf-erase = Erase
    .tooltip = Take a stone off the position as a setup edit, or drag to clear several
# Room: a tooltip's bold first line.
board-shelf-score = Count tool
    .tooltip = Click a group to mark it dead, or alive again; Shift-click for one chain. The count opens in a window beside this button. Click this button again to go back to the tool you had

## Marks

# Room: a tooltip's bold first line.
board-shelf-triangle = Triangle
# Room: a tooltip's bold first line.
board-shelf-square = Square
# Room: a tooltip's bold first line.
board-shelf-circle = Circle
# Room: a tooltip's bold first line.
board-shelf-cross = Cross
# The tooltip shared by the four mark buttons.
# Room: a 280-point tooltip.
board-shelf-mark-tooltip = Click or drag to place it; start on one already there to remove
# Room: a tooltip's bold first line.
board-shelf-label = Label
    .tooltip = Put the text below on a point, or drag to put it on several; a key sets the letter and each one placed moves on to the next. Right-click to choose A, a, イ, 가 or 1
# The tooltip of the label box under the marks.
# Room: one line of a tooltip.
board-shelf-label-text = The text the Label tool places

## Drawing tools

# Room: a tooltip's bold first line.
board-shelf-pen = Pen
    .tooltip = Drag to draw freehand; click a drawing to remove it
# Room: a tooltip's bold first line.
board-shelf-line = Line
    .tooltip = Drag a straight line, Shift to snap its ends to intersections; click one to remove it
# Room: a tooltip's bold first line.
board-shelf-arrow = Arrow
    .tooltip = Drag a line with an arrowhead where you let go, Shift to snap its ends to intersections; click one to remove it
# Room: a tooltip's bold first line.
board-shelf-rectangle = Rectangle
    .tooltip = Drag a rectangle, Shift to snap it to intersections; drag one by an edge or corner to resize it; click its edge to remove it
# Room: a tooltip's bold first line.
board-shelf-shade = Shade
    .tooltip = Drag to color an area, Shift to snap it to intersections; drag inside one to move it, or by an edge or corner to resize it; click inside to remove it
# Room: a tooltip's bold first line.
board-shelf-text = Text
    .tooltip = Click to type text there, Shift for the nearest point; click a text label to edit it, and empty it to remove it. Enter, Esc or a click elsewhere finishes. Move it with the Move tool

## Region transforms

# Room: a tooltip's bold first line.
board-shelf-flip-horizontal = Flip stones horizontally
    .tooltip = Edit the game: mirror the stones in the drawn region, or on the whole board without one, left to right
# Room: a tooltip's bold first line.
board-shelf-flip-vertical = Flip stones vertically
    .tooltip = Edit the game: mirror the stones in the drawn region, or on the whole board without one, top to bottom
# Room: a tooltip's bold first line.
board-shelf-flip-diagonal = Flip stones diagonally
    .tooltip = Edit the game: mirror the stones in the drawn region, or on the whole board without one, across the diagonal from its top-left corner
# Room: a tooltip's bold first line.
board-shelf-rotate = Rotate stones
    .tooltip = Edit the game: turn the stones in the drawn region, or on the whole board without one, a quarter turn clockwise
# Room: a tooltip's bold first line.
board-shelf-invert-colors = Invert stone colors
    .tooltip = Edit the game: swap the color of every stone in the drawn region, or on the whole board without one
