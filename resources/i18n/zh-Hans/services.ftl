### Scenes: main
### Notices of the program's network services.

# @source 9ee1171b3f70
# @by machine
services-overlay-damaged = 无法读取 { $file } 中你编辑的翻译。该文件已另存为 .ftl.bad，现在显示内置文本。
