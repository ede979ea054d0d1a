### Scenes: open-from-server
### The Open from Server window.

## Window titles

# The title of the Open from Server window, in its title bar.
# Room: a short title.
servers-title = Open from Server
