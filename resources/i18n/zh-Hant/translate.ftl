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
# @source 4c48a5810e96
# @by machine
translate-none-selected = 請在上方選擇要翻譯的訊息。
# @source e35a6136dd2f
# @by machine
translate-error-empty = 譯文為空。
# @source d8fd675ad6ef
# @by machine
translate-error-parse = 無法讀取此文字。請檢查每個 { "{" } 都有對應的 { "}" }。
# @source 4978662e52e4
# @by machine
translate-error-missing-variables = 譯文漏掉了 { $names }。請使用與英文相同的預留位置。
# @source cdbe942be17f
# @by machine
translate-error-extra-variables = 英文中沒有 { $names }。請使用與英文相同的預留位置。
# @source 2ed7187cb119
# @by machine
translate-error-missing-attributes = 請同時填寫 { $names }。
# @source b0ca93661d98
# @by machine
translate-error-extra-attributes = 英文中沒有 { $names }。
# @source dd7e90416988
# @by machine
translate-title = 協助翻譯

## The window and its editor

# @source dad0a5c7d405
# @by machine
translate-language = 語言
# @source f1d63e93dec9
# @by machine
translate-new-language = 新語言…
# @source d9d658d09433
# @by machine
translate-new-language-tag = 語言代碼（如 ko 或 pt-BR）
# @source 70037f639b07
# @by machine
translate-new-language-start = 開始
# @source cc094fc7ab87
# @by machine
translate-error-tag = 這不是語言代碼。請嘗試 ko、de 或 pt-BR 之類的代碼。
# @source b7ad8b68d54b
# @by machine
translate-show = 顯示
# @source 2814f2e6319d
# @by machine
translate-search = 搜尋
# @source 1a4d3a446af0
# @by machine
translate-counts = { $total } 則訊息 · 缺少 { $missing } · 已編輯 { $edited } · 未提交 { $unsubmitted }
# @source 581717161ea6
# @by machine
translate-edited = 已在此編輯
# @source 5291497a3912
# @by machine
translate-stale = 翻譯後英文原文已變更
# @source 4395670b0bf8
# @by machine
translate-name = 您的姓名（選填）
# @source c7d64138c52e
# @by machine
translate-contact = 聯絡方式（選填）
# @source b7db194bab49
# @by machine
translate-open-folder = 開啟資料夾
# @source ec1c4343b53e
# @by machine
translate-reload = 重新載入
# @source 8e01af6160e5
# @by machine
translate-reset = 重設…
# @source a684d854ec25
# @by machine
translate-reset-question = 刪除 { $language } 的所有編輯？將恢復內建文字。
# @source 8b067ea900f0
# @by machine
translate-reset-confirm = 刪除編輯
# @source 2b7c70b45843
# @by machine
translate-reset-cancel = 取消
# @source 6672793e55e2
# @by machine
translate-submit = 提交…
# @source 8a03149adce0
# @by machine
translate-submit-question = 將 { $language } 的 { $count } 處編輯傳送到 { $url }？只傳送譯文以及您填寫的姓名和聯絡方式，不傳送本機的其他任何內容。
# @source 6f097f3056f4
# @by machine
translate-submit-english = 英文是所有翻譯的原文，因此對它的編輯只保留在本機。
# @source fadbd05aacbb
# @by machine
translate-submit-confirm = 傳送
# @source ce392079575a
# @by machine
translate-submit-cancel = 取消
# @source fc06e697f070
# @by machine
translate-submit-too-large = 此次提交過大，無法傳送。
# @source e2c5e519869b
# @by machine
translate-location = { $file } · 場景：{ $scenes }
# @source e22293d1760b
# @by machine
translate-english = 英文
# @source 60834a9278d5
# @by machine
translate-save = 儲存
# @source df172e66f736
# @by machine
translate-revert = 恢復為內建文字
# @source b414ac18e4f0
# @by machine
translate-open-failed = 「協助翻譯」無法開啟 { $language }；原因見「說明 › 記錄」。
