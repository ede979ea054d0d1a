### Scenes: translate
### The Help Translate window: its editor's checks and messages.

# @source e9ec511edc15
# @by machine
translate-none-selected = まず編集するメッセージを選んでください。
# @source e35a6136dd2f
# @by machine
translate-error-empty = 翻訳が空です。
# @source ca5546a236b8
# @by machine
translate-error-parse = 翻訳が正しい Fluent テキストではありません。括弧とバリアントを確認してください。
# @source da428add52af
# @by machine
translate-error-missing-variables = 英語のテキストで使われているプレースホルダーが翻訳にありません: { $names }
# @source 16e93b138f30
# @by machine
translate-error-extra-variables = 英語のテキストにないプレースホルダーが翻訳で使われています: { $names }
# @source 71de78ce960c
# @by machine
translate-error-missing-attributes = 英語のメッセージの一部が翻訳にありません: { $names }
# @source effa3840230b
# @by machine
translate-error-extra-attributes = 英語のメッセージにない部分が翻訳にあります: { $names }
# @source 1d188f0ffecc
# @by machine
translate-error-write = 翻訳をファイルに保存できませんでした。
