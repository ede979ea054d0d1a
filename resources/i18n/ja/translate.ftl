### Scenes: translate
### The Translate window: its filters, its status line and its errors, and the notice about damaged edits.


## Filters

# @source 7548c9752218
# @by machine
translate-filter-all = すべて
# @source b8ad768b0f21
# @by machine
translate-filter-missing = 未翻訳
# @source 546ee4cea62d
# @by machine
translate-filter-edited = 編集済み
# @source 97f8ba19ee7c
# @by machine
translate-filter-unsubmitted = 未送信
# @source 8dbc2f11c6e5
# @by machine
translate-filter-stale = 翻訳後に変更あり

## Saving and sending

# @source 6688b24ece67
# @by machine
translate-error-write = 編集内容をディスクに保存できませんでした。理由はログウィンドウにあります。
# @source 78faa6e6207d
# @by machine
translate-submit-failed = 送信できませんでした: { $status }
# @source 620de8885f06
# @by machine
translate-submit-unreachable = 送信できませんでした: サーバーに接続できません。

## Damaged edits

# @source 78147e2c0ad6
# @by machine
translate-overlay-damaged = { $file } の編集した翻訳を読み込めませんでした。ファイルは .ftl.bad として退避され、組み込みのテキストが表示されます。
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
# @source dd7e90416988
# @by machine
translate-title = 翻訳に協力
