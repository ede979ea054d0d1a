### Scenes: main
### Notices of the App about opening, saving and copying records.

# @source 2a013408dee8
# @by machine
app-record-unreadable = { $name } を開けませんでした: { $reason }
# @source a6a9e1a7efd3
# @by machine
app-record-saved = { $name } を保存しました
# @source 257b4d6010d9
# @by machine
app-record-save-failed = { $name } を保存できませんでした: { $reason }
# @source e7049568e861
# @by machine
app-copy-failed = 棋譜をコピーできませんでした: { $reason }
# @source 6757e45d342b
# @by machine
app-no-file-dialog = このデスクトップではファイルダイアログを使えません
