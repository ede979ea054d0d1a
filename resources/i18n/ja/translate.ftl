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
# @source 4c48a5810e96
# @by machine
translate-none-selected = 上の一覧から翻訳するメッセージを選んでください。
# @source e35a6136dd2f
# @by machine
translate-error-empty = 翻訳が空です。
# @source d8fd675ad6ef
# @by machine
translate-error-parse = このテキストは読み取れません。すべての { "{" } に対応する { "}" } があるか確認してください。
# @source 4978662e52e4
# @by machine
translate-error-missing-variables = 翻訳に { $names } がありません。英語と同じプレースホルダーを使ってください。
# @source cdbe942be17f
# @by machine
translate-error-extra-variables = 英語には { $names } がありません。英語と同じプレースホルダーを使ってください。
# @source 2ed7187cb119
# @by machine
translate-error-missing-attributes = { $names } も入力してください。
# @source b0ca93661d98
# @by machine
translate-error-extra-attributes = 英語には { $names } がありません。
# @source dd7e90416988
# @by machine
translate-title = 翻訳に協力

## The window and its editor

# @source dad0a5c7d405
# @by machine
translate-language = 言語
# @source f1d63e93dec9
# @by machine
translate-new-language = 新しい言語…
# @source d9d658d09433
# @by machine
translate-new-language-tag = 言語コード（ko や pt-BR など）
# @source 70037f639b07
# @by machine
translate-new-language-start = 開始
# @source cc094fc7ab87
# @by machine
translate-error-tag = 言語コードではありません。ko、de、pt-BR などを試してください。
# @source b7ad8b68d54b
# @by machine
translate-show = 表示
# @source 2814f2e6319d
# @by machine
translate-search = 検索
# @source 1a4d3a446af0
# @by machine
translate-counts = { $total } 件のメッセージ · 未翻訳 { $missing } · 編集済み { $edited } · 未送信 { $unsubmitted }
# @source 581717161ea6
# @by machine
translate-edited = ここで編集済み
# @source 5291497a3912
# @by machine
translate-stale = 翻訳後に英語の原文が変更されました
# @source 4395670b0bf8
# @by machine
translate-name = お名前（任意）
# @source c7d64138c52e
# @by machine
translate-contact = 連絡先（任意）
# @source b7db194bab49
# @by machine
translate-open-folder = フォルダを開く
# @source ec1c4343b53e
# @by machine
translate-reload = 再読み込み
# @source 8e01af6160e5
# @by machine
translate-reset = リセット…
# @source a684d854ec25
# @by machine
translate-reset-question = { $language } の編集をすべて削除しますか？ 同梱のテキストに戻ります。
# @source 8b067ea900f0
# @by machine
translate-reset-confirm = 編集を削除
# @source 2b7c70b45843
# @by machine
translate-reset-cancel = キャンセル
# @source 6672793e55e2
# @by machine
translate-submit = 送信…
# @source 8a03149adce0
# @by machine
translate-submit-question = { $language } の編集 { $count } 件を { $url } に送信しますか？ 送信されるのは翻訳テキストと入力した名前・連絡先だけで、このコンピューターのほかの情報は送られません。
# @source 6f097f3056f4
# @by machine
translate-submit-english = 英語はすべての翻訳の原文なので、英語の編集はこのコンピューターに残ります。
# @source fadbd05aacbb
# @by machine
translate-submit-confirm = 送信
# @source ce392079575a
# @by machine
translate-submit-cancel = キャンセル
# @source fc06e697f070
# @by machine
translate-submit-too-large = この送信は大きすぎて送れません。
# @source e2c5e519869b
# @by machine
translate-location = { $file } · シーン: { $scenes }
# @source e22293d1760b
# @by machine
translate-english = 英語
# @source 60834a9278d5
# @by machine
translate-save = 保存
# @source df172e66f736
# @by machine
translate-revert = 同梱の訳に戻す
# @source b414ac18e4f0
# @by machine
translate-open-failed = 翻訳の協力で { $language } を開けませんでした。理由はヘルプ › ログにあります。
