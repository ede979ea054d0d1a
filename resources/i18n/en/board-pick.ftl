### Scenes: main
### The drawing colours of the tool shelf.

## Swatches

# A colour swatch under the drawing tools, for tooltips and screen readers; a click draws with it.
# $color: the colour as "#rrggbb".
# Room: a short tooltip.
board-pick-swatch = Drawing color { $color }
