### Scenes: main, menus-file
### The menu bar.

## The application menu

# The Window submenu of the application menu.
# Room: a menu item.
menu-app-window = Window
