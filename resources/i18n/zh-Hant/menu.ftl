### Scenes: main, menus-file
### The menu bar.


## The application menu

# @source deecf6a0410b
# @by machine
menu-app-window = 視窗
