### Scenes: main
### Notices of the App about opening, saving and copying records.

# @source 2a013408dee8
# @by machine
app-record-unreadable = 无法打开 { $name }：{ $reason }
# @source a6a9e1a7efd3
# @by machine
app-record-saved = 已保存 { $name }
# @source 257b4d6010d9
# @by machine
app-record-save-failed = 无法保存 { $name }：{ $reason }
# @source e7049568e861
# @by machine
app-copy-failed = 无法复制棋谱：{ $reason }
# @source 6757e45d342b
# @by machine
app-no-file-dialog = 此桌面上没有可用的文件对话框
