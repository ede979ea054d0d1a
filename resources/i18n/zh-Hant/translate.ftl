### Scenes: translate
### The Help Translate window: its editor's checks and messages.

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
# @source 1d188f0ffecc
# @by machine
translate-error-write = 無法將譯文儲存到其檔案。
