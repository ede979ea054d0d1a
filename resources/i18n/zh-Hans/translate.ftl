### Scenes: translate
### The Help Translate window: its editor's checks and messages.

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
# @source 1d188f0ffecc
# @by machine
translate-error-write = 无法将译文保存到其文件。
