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
