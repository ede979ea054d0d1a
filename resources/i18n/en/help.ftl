### Scenes: help
### The Help window.

## Window titles

# The title of the Help window, in its title bar.
# Room: a short title.
help-window-title = Help
