### Scenes: translate
### The Translate window: its filters, its status line and its errors, and the notice about damaged edits.


## Filters

# @source 7548c9752218
# @by machine
translate-filter-all = 全部
# @source b8ad768b0f21
# @by machine
translate-filter-missing = 缺少
# @source 546ee4cea62d
# @by machine
translate-filter-edited = 已編輯
# @source 97f8ba19ee7c
# @by machine
translate-filter-unsubmitted = 尚未提交
# @source 8dbc2f11c6e5
# @by machine
translate-filter-stale = 翻譯後已變更

## Saving and sending

# @source 6688b24ece67
# @by machine
translate-error-write = 無法將修改儲存到磁碟。原因見日誌視窗。
# @source 78faa6e6207d
# @by machine
translate-submit-failed = 無法傳送：{ $status }
# @source 620de8885f06
# @by machine
translate-submit-unreachable = 無法傳送：無法連線到伺服器。

## Damaged edits

# @source 78147e2c0ad6
# @by machine
translate-overlay-damaged = 無法讀取 { $file } 中你編輯的翻譯。該檔案已另存為 .ftl.bad，現在顯示內建文字。
# @source e9ec511edc15
# @by machine
translate-none-selected = 請先選擇要編輯的訊息。
# @source e35a6136dd2f
# @by machine
translate-error-empty = 譯文為空。
# @source ca5546a236b8
# @by machine
translate-error-parse = 譯文不是有效的 Fluent 文字。請檢查大括號和變體。
# @source da428add52af
# @by machine
translate-error-missing-variables = 譯文缺少英文文字中使用的預留位置：{ $names }
# @source 16e93b138f30
# @by machine
translate-error-extra-variables = 譯文使用了英文文字中沒有的預留位置：{ $names }
# @source 71de78ce960c
# @by machine
translate-error-missing-attributes = 譯文缺少英文訊息的部分：{ $names }
# @source effa3840230b
# @by machine
translate-error-extra-attributes = 譯文含有英文訊息中沒有的部分：{ $names }
# @source dd7e90416988
# @by machine
translate-title = 協助翻譯
