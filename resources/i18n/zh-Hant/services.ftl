### Scenes: main
### Notices of the program's network services.

# @source 9ee1171b3f70
# @by machine
services-overlay-damaged = 無法讀取 { $file } 中你編輯的翻譯。該檔案已另存為 .ftl.bad，現在顯示內建文字。
