### Scenes: credits
### The Credits window.

## Window titles

# The title of the Credits window, in its title bar.
# Room: a short title.
credits-title = Credits
