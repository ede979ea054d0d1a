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
# @source 4c48a5810e96
# @by machine
translate-none-selected = 请在上方选择要翻译的消息。
# @source e35a6136dd2f
# @by machine
translate-error-empty = 译文为空。
# @source d8fd675ad6ef
# @by machine
translate-error-parse = 无法读取此文本。请检查每个 { "{" } 都有对应的 { "}" }。
# @source 4978662e52e4
# @by machine
translate-error-missing-variables = 译文漏掉了 { $names }。请使用与英文相同的占位符。
# @source cdbe942be17f
# @by machine
translate-error-extra-variables = 英文中没有 { $names }。请使用与英文相同的占位符。
# @source 2ed7187cb119
# @by machine
translate-error-missing-attributes = 请同时填写 { $names }。
# @source b0ca93661d98
# @by machine
translate-error-extra-attributes = 英文中没有 { $names }。
# @source dd7e90416988
# @by machine
translate-title = 帮助翻译

## The window and its editor

# @source dad0a5c7d405
# @by machine
translate-language = 语言
# @source f1d63e93dec9
# @by machine
translate-new-language = 新语言…
# @source d9d658d09433
# @by machine
translate-new-language-tag = 语言代码（如 ko 或 pt-BR）
# @source 70037f639b07
# @by machine
translate-new-language-start = 开始
# @source cc094fc7ab87
# @by machine
translate-error-tag = 这不是语言代码。请尝试 ko、de 或 pt-BR 之类的代码。
# @source b7ad8b68d54b
# @by machine
translate-show = 显示
# @source 2814f2e6319d
# @by machine
translate-search = 搜索
# @source 1a4d3a446af0
# @by machine
translate-counts = { $total } 条消息 · 缺少 { $missing } · 已编辑 { $edited } · 未提交 { $unsubmitted }
# @source 581717161ea6
# @by machine
translate-edited = 已在此编辑
# @source 5291497a3912
# @by machine
translate-stale = 翻译后英文原文已更改
# @source 4395670b0bf8
# @by machine
translate-name = 您的姓名（可选）
# @source c7d64138c52e
# @by machine
translate-contact = 联系方式（可选）
# @source b7db194bab49
# @by machine
translate-open-folder = 打开文件夹
# @source ec1c4343b53e
# @by machine
translate-reload = 重新加载
# @source 8e01af6160e5
# @by machine
translate-reset = 重置…
# @source a684d854ec25
# @by machine
translate-reset-question = 删除 { $language } 的所有编辑？将恢复内置文本。
# @source 8b067ea900f0
# @by machine
translate-reset-confirm = 删除编辑
# @source 2b7c70b45843
# @by machine
translate-reset-cancel = 取消
# @source 6672793e55e2
# @by machine
translate-submit = 提交…
# @source 8a03149adce0
# @by machine
translate-submit-question = 将 { $language } 的 { $count } 处编辑发送到 { $url }？只发送译文以及您填写的姓名和联系方式，不发送本机的其他任何内容。
# @source 6f097f3056f4
# @by machine
translate-submit-english = 英文是所有翻译的原文，因此对它的编辑只保留在本机。
# @source fadbd05aacbb
# @by machine
translate-submit-confirm = 发送
# @source ce392079575a
# @by machine
translate-submit-cancel = 取消
# @source fc06e697f070
# @by machine
translate-submit-too-large = 此次提交过大，无法发送。
# @source e2c5e519869b
# @by machine
translate-location = { $file } · 场景：{ $scenes }
# @source e22293d1760b
# @by machine
translate-english = 英文
# @source 60834a9278d5
# @by machine
translate-save = 保存
# @source df172e66f736
# @by machine
translate-revert = 恢复为内置文本
# @source b414ac18e4f0
# @by machine
translate-open-failed = “协助翻译”无法打开 { $language }；原因见“帮助 › 日志”。
