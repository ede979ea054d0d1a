### Scenes: translate
### The Translate window: its filters, its status line and its errors, and the notice about damaged edits.


## Filters

# @source 7548c9752218
# @by machine
translate-filter-all = 全部
# @source b8ad768b0f21
# @by machine
translate-filter-missing = 缺失
# @source 546ee4cea62d
# @by machine
translate-filter-edited = 已编辑
# @source 97f8ba19ee7c
# @by machine
translate-filter-unsubmitted = 尚未提交
# @source 8dbc2f11c6e5
# @by machine
translate-filter-stale = 翻译后已更改

## Saving and sending

# @source 6688b24ece67
# @by machine
translate-error-write = 无法将修改保存到磁盘。原因见日志窗口。
# @source 78faa6e6207d
# @by machine
translate-submit-failed = 无法发送：{ $status }
# @source 620de8885f06
# @by machine
translate-submit-unreachable = 无法发送：无法连接服务器。

## Damaged edits

# @source 78147e2c0ad6
# @by machine
translate-overlay-damaged = 无法读取 { $file } 中你编辑的翻译。该文件已另存为 .ftl.bad，现在显示内置文本。
# @source e9ec511edc15
# @by machine
translate-none-selected = 请先选择要编辑的消息。
# @source e35a6136dd2f
# @by machine
translate-error-empty = 译文为空。
# @source ca5546a236b8
# @by machine
translate-error-parse = 译文不是有效的 Fluent 文本。请检查花括号和变体。
# @source da428add52af
# @by machine
translate-error-missing-variables = 译文缺少英文文本中使用的占位符：{ $names }
# @source 16e93b138f30
# @by machine
translate-error-extra-variables = 译文使用了英文文本中没有的占位符：{ $names }
# @source 71de78ce960c
# @by machine
translate-error-missing-attributes = 译文缺少英文消息的部分：{ $names }
# @source effa3840230b
# @by machine
translate-error-extra-attributes = 译文含有英文消息中没有的部分：{ $names }
# @source dd7e90416988
# @by machine
translate-title = 帮助翻译
