### Scenes: open-from-server
### The Open from Server window.

# @source 4074fb5e59c9
# @by machine
servers-title = 서버에서 열기
