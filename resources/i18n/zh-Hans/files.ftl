### Scenes: main, file-browser, report-bug, make-suggestion, layouts, logs
### Record files: names and titles of the open game, opening, saving, finding and the file browser's texts;
### the Report a Bug and Make a Suggestion windows; layout files; the Logs window.

# @source c0319c007d6c
# @by machine
files-title =
    { $kind ->
        [file] { $name }
        [imported] { $name } · 已导入
        [pasted] 粘贴的棋谱 · 已导入
        [server] { $server }：{ $black } 对 { $white } · 已导入
       *[untitled] 未命名
    }
# @source aa348dc7f7b8
# @by machine
files-window-title =
    { $modified ->
        [yes] *{ $document } — Tavro.AI
       *[no] { $document } — Tavro.AI
    }
# @source 9c7b1c070067
# @by machine
files-bar-title =
    { $modified ->
        [yes] { $document } •
       *[no] { $document }
    }
# @source b34e5b985ca4
# @by machine
files-unsaved-edits-and-analysis = 此对局有未保存的更改和分析。
# @source bee1ce976e1b
# @by machine
files-unsaved-edits = 此对局有未保存的更改。
# @source 4d2d1aebcc06
# @by machine
files-unsaved-analysis = 此对局有未保存的分析。
# @source 6823a37436b8
# @by machine
files-unsaved-nothing = 此对局没有未保存的更改。
# @source 8b92328325c2
# @by machine
files-rules-japanese = 日本规则
# @source 899abe1a1b5a
# @by machine
files-rules-chinese = 中国规则
# @source 967eb7a07c5b
# @by machine
files-rules-korean = 韩国规则
# @source 941391020641
# @by machine
files-rules-aga = AGA
# @source 543cabf86425
# @by machine
files-rules-tromp-taylor = Tromp-Taylor
# @source e41ee87fe263
# @by machine
files-rules-new-zealand = 新西兰规则
# @source a4599dbb6b0c
# @by machine
files-rules-stone-scoring = 数子法
# @source 9398b5f11aac
# @by machine
files-rules-ing = 应氏规则
# @source 96f72b711514
# @by machine
files-load-failed =
    无法打开 { $path }：{ $kind ->
        [unterminated] 第 { $line } 行开始的值没有结束
        [no-games] 文件中没有对局
        [empty] { $format } 棋谱中没有棋手也没有着手
        [too-few-lines] { $format } 棋谱只有 { $found } 行，需要 { $needed } 行
        [not-go] 棋谱不是围棋对局
        [too-large] 棋盘大于 { $max }×{ $max }
       *[unreadable] { $error }
    }
# @source 5d4bf6c7cd0b
# @by machine
files-paste-failed =
    无法粘贴棋谱：{ $kind ->
        [unterminated] 第 { $line } 行开始的值没有结束
        [no-games] 文本中没有对局
        [empty] { $format } 棋谱中没有棋手也没有着手
        [too-few-lines] { $format } 棋谱只有 { $found } 行，需要 { $needed } 行
        [not-go] 棋谱不是围棋对局
        [too-large] 棋盘大于 { $max }×{ $max }
       *[unreadable] { $error }
    }
# @source ec7e4bf16aaf
# @by machine
files-no-games = 文件中没有对局
# @source 9f0b0c086480
# @by machine
files-not-a-regular-file = 不是普通文件
# @source 8d21a604297b
# @by machine
files-too-large = 文件大于 { $limit } MiB
# @source 3256d3bab1f1
# @by machine
files-warning-more-games = 文件中还有 { $count } 局未打开
# @source c72ac86ca8fb
# @by machine
files-warning-analysis-one = 无法读取第 { $move_number } 手的分析（{ $error }）
# @source 5b11bb05b203
# @by machine
files-warning-analysis-many = 无法读取 { $count } 个局面的分析，第一个在第 { $move_number } 手（{ $error }）
# @source 8d745457ca54
# @by machine
files-warning-undecodable = 有 { $count } 个字符无法按 { $encoding } 读取，显示为 �
# @source 3c84f0b909fe
# @by machine
files-warning-board-size = 无法读取棋盘大小“{ $value }”，按 19 × 19 显示
# @source 231fe2c91168
# @by machine
files-imported = 已导入 { $name }
# @source 5f931fc9fe68
# @by machine
files-opened = 已从 { $server } 打开 { $black } 对 { $white }
# @source e2207fbd073d
# @by machine
files-opened-with-warnings = 已从 { $server } 打开 { $black } 对 { $white }，有警告：{ $warnings }
# @source 96a7288ff949
# @by machine
files-pasted = 已从剪贴板粘贴 SGF
# @source 23c35ce53423
# @by machine
files-pasted-with-warnings = 已从剪贴板粘贴 SGF，有警告：{ $warnings }
# @source 809f0fb9f539
# @by machine
files-paste-imported = 已从剪贴板导入 { $format } 棋谱；保存时会询问 .sgf 路径
# @source 1e7829486fd2
# @by machine
files-paste-imported-with-warnings = 已从剪贴板导入 { $format } 棋谱，有警告：{ $warnings }；保存时会询问 .sgf 路径
# @source 04aedfb74226
# @by machine
files-drop-open = 松开以打开 { $name }
# @source 0c88dcbbb5b9
# @by machine
files-drop-not-a-record = { $name } 不是棋谱
# @source 8f7092beea5b
# @by machine
files-saved = 已保存 { $path }
# @source f3400749cd26
# @by machine
files-saved-missed =
    已保存 { $path }，但{ $missed ->
        [edits] 保存期间的更改不在文件中
       *[analysis] 保存期间到达的分析不在文件中
    }
# @source 8408b9577db4
# @by machine
files-save-again = 再次保存
# @source d30250d1103d
# @by machine
files-save-failed = 无法保存 { $path }：{ $error }
# @source a58be832e394
# @by machine
files-save-as = 另存为…
# @source c3bcac70e8d5
# @by machine
files-saved-without-analysis = 已保存（不含分析）：{ $path }
# @source d74ac1b2f9d0
# @by machine
files-save-without-analysis-failed = 无法保存（不含分析）：{ $error }
# @source 618624ae3518
# @by machine
files-recovery-write-failed = 未保存的工作未受保护：无法写入恢复副本（{ $error }）
# @source caea87fc4a0b
# @by machine
files-recovery-failed = 无法恢复未保存的对局：{ $error }
# @source e62fddd215bb
# @by machine
files-url-not-a-link = 不是棋谱链接：{ $link }
# @source cd236f2617f0
# @by machine
files-url-not-found = 该地址下没有找到任何内容。
# @source a2c281d1666b
# @by machine
files-url-unnamed-black = 黑方
# @source 29151e0f045e
# @by machine
files-url-unnamed-white = 白方
# @source 45f51093960c
# @by machine
files-find-none = 无匹配
# @source 6daba21933f2
# @by machine
files-find-position = { $at } / { $total }
# @source 33faa79d255e
# @by machine
files-browser-cell-not-a-model = 不是模型
# @source b23ebe818bf1
# @by machine
files-preview-unreadable = 无法读取
# @source 7d325ee80710
# @by machine
files-preview-not-a-file = 不是普通文件
# @source 653489abf7fe
# @by machine
files-preview-io = 无法读取：{ $error }
# @source c4f03b09d095
# @by machine
files-place-home = 主文件夹
# @source da4ee97b110d
# @by machine
files-place-desktop = 桌面
# @source 59b715633d55
# @by machine
files-place-documents = 文档
# @source fc53ad9c2a54
# @by machine
files-place-downloads = 下载
# @source b560b97a18f0
# @by machine
files-place-music = 音乐
# @source f0756689dd77
# @by machine
files-place-pictures = 图片
# @source 1d0be85a3282
# @by machine
files-place-videos = 视频
# @source 7bb421ea0988
# @by machine
files-place-computer = 计算机
# @source 998e3e57e741
# @by machine
files-warnings-more = 另有 { $count } 条
# @source 275a83df9fdc
# @by machine
files-read-with-warnings = 读取棋谱时有警告：{ $warnings }
# @source e2a8fea5b1ec
# @by machine
files-settings-problems = 设置有问题：{ $warnings }
# @source d80dce27e4a1
# @by machine
files-browser-title-executable = 选择 KataGo 程序
# @source e1469f7b4bde
# @by machine
files-browser-title-model = 选择模型文件
# @source 1a3823e72a48
# @by machine
files-browser-title-record = 打开棋谱
# @source 0ee6a662b9f7
# @by machine
files-browser-open = 打开
# @source 7227cad1d529
# @by machine
files-browser-choose = 选择
# @source aabc4e862137
# @by machine
files-browser-cancel = 取消
# @source 90508436f7e5
# @by machine
files-browser-back = 后退
    .tooltip = 返回上一个文件夹 (Alt+←)
# @source d244c25e8854
# @by machine
files-browser-forward = 前进
    .tooltip = 前往下一个文件夹 (Alt+→)
# @source 937d2b883ce1
# @by machine
files-browser-up = 向上
    .tooltip = 包含此文件夹的文件夹 (Backspace)
# @source 5b682502a5f7
# @by machine
files-browser-refresh = 重新列出此文件夹
# @source 68528187baea
# @by machine
files-browser-path = 文件夹或文件路径
# @source 8682f6ff1ff5
# @by machine
files-browser-search = 搜索
# @source 22071afbe3f6
# @by machine
files-browser-view-list = 以列表显示
# @source d5b95f56d41f
# @by machine
files-browser-view-thumbnails = 以缩略图显示终局
# @source dfbf9d563c64
# @by machine
files-browser-filter-format = 只显示一种棋谱格式
# @source ee61a33f8608
# @by machine
files-browser-format = 选择棋谱格式
# @source 7d55d54c623c
# @by machine
files-browser-format-any = 所有文件
# @source ea79296c14ac
# @by machine
files-browser-katago-only = 只显示 KataGo 程序
# @source d7b686576372
# @by machine
files-browser-settings = 浏览器设置
# @source a633e33a4bd4
# @by machine
files-browser-show-hidden = 显示隐藏文件
# @source ed1152e8a53a
# @by machine
files-browser-thumbnail-size = 缩略图大小
# @source 5f1da857ca98
# @by machine
files-path-missing = 此路径下没有文件或文件夹。
# @source fdb831b9fddf
# @by machine
files-path-unusable = 此处无法打开这个文件。
# @source 416e97e85f44
# @by machine
files-browser-reading = 正在读取文件…
# @source 68e90fdf4c1b
# @by machine
files-browser-not-a-model = 此文件不是 KataGo 模型。
# @source 1264ed1d5411
# @by machine
files-details-komi = 贴目 { $komi }
# @source 4e0e4044694a
# @by machine
files-details-handicap = 让子 { $stones }
# @source 34d256c04c04
# @by machine
files-details-final-position = { $name } 的终局
# @source 176041fd2254
# @by machine
files-details-size = { $width }×{ $height }
# @source ddd720354d6d
# @by machine
files-details-model-format = 格式 { $version }
# @source d7aea5d87345
# @by machine
files-details-model-run = 训练 { $run }
# @source a64fe0eb22a9
# @by machine
files-details-model-steps = { $count } 步
# @source f823742902ef
# @by machine
files-details-model-rows = { $count } 行数据
# @source 2fcdfd050036
# @by machine
files-details-too-large = 太大，无法预览（{ $size }）
# @source 995824c5b895
# @by machine
files-column-name = 名称
# @source 78566831e55d
# @by machine
files-column-size = 大小
# @source 4eb97d6349d2
# @by machine
files-column-modified = 修改日期
# @source 24dd31cba73f
# @by machine
files-column-network = 网络
# @source cfa5ebaab0fc
# @by machine
files-column-black = 黑方
# @source cfac49103d61
# @by machine
files-column-white = 白方
# @source 0a7bb6c8e2c5
# @by machine
files-column-result = 结果
# @source 75190e4f73a8
# @by machine
files-column-date = 日期
# @source 6ad1cde41caa
# @by machine
files-browser-network = { $blocks } × { $channels }
# @source c08c9ca540c9
# @by machine
files-browser-cell-unreadable = 无法读取
# @source bf71641796b8
# @by machine
files-browser-cell-too-large = 太大
# @source e62952509fb8
# @by machine
files-browser-player = { $name }（{ $rank }）
# @source 9519d676a5f5
# @by machine
files-listing-failed = 无法列出此文件夹：{ $error }
# @source ded271db92d2
# @by machine
files-browser-thumbnail = { $name } 的终局
# @source c320886954fc
# @by machine
files-date-pick = 从日历中选择日期
# @source b53300a35e93
# @by machine
files-date-previous = 上个月
# @source 07bda942d95b
# @by machine
files-date-next = 下个月
# @source c072fc43bdee
# @by machine
files-date-today = 今天
# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = 报告问题
# @source 5da33eaa9eed
# @by machine
files-feedback-bug-intro = 请说明你做了什么、期望发生什么，以及实际发生了什么。
# @source ea43c646f119
# @by machine
files-feedback-bug-question = 出了什么问题？
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = 提出建议
# @source 53f2d528ea65
# @by machine
files-feedback-suggestion-intro = 想法、功能请求，以及你想告诉我们的任何事情。
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = 你希望看到什么？
# @source b91f297ffa3e
# @by machine
files-feedback-include-game = 附上当前对局
# @source 6b739d20f898
# @by machine
files-feedback-include-game-note = 该对局仅供 Tavro.AI 开发者重现和修复问题，不会被分享。
# @source 2fdab84618fa
# @by machine
files-feedback-system-note = 随报告发送：操作系统、CPU、显卡和引擎版本。
# @source 1ca6643bdad3
# @by machine
files-feedback-send = 发送
# @source 4cc676ac3979
# @by machine
files-feedback-thanks =
    { $kind ->
        [bug] 谢谢。你的问题报告已发送。
       *[suggestion] 谢谢。你的建议已发送。
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = 关闭
# @source d66146680001
# @by machine
files-feedback-sent =
    { $kind ->
        [bug] 问题报告已发送
       *[suggestion] 建议已发送
    }
# @source a90d8b4a05b8
# @by machine
files-feedback-not-sent =
    { $kind ->
        [bug]
            你的问题报告未发送：{ $reason ->
                [no-client] 此版本无法发送报告
               *[dropped] 报告服务拒绝了它
            }
       *[suggestion]
            你的建议未发送：{ $reason ->
                [no-client] 此版本无法发送报告
               *[dropped] 报告服务拒绝了它
            }
    }
# @source 96883f70288e
# @by machine
files-feedback-game-failed = 问题报告未发送：无法写入对局：{ $error }

## Layout files

# @source 41b8f53af467
# @by machine
files-layouts-read-failed = 无法读取布局：{ $error }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = 布局文件必须小于 1 MB。
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = 无效的布局文件：{ $error }
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = 不支持的布局版本：{ $version }
# @source f822185c32a1
# @by machine
files-layouts-write-failed = 无法写入布局：{ $error }
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = 已导入布局“{ $name }”
# @source 7146880fb1dd
# @by machine
files-layouts-exported = 已将布局导出到 { $path }
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = 导入的布局
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = 布局
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = 布局 JSON
# @source 4e0fca992037
# @by machine
files-layouts-intro = 保存面板布局及其显示选项，或以 JSON 文件交换布局。
# @source c22ad65615fe
# @by machine
files-layouts-name = 名称
# @source 464982f5d0d3
# @by machine
files-layouts-save = 保存当前布局
# @source eac7c24619de
# @by machine
files-layouts-replace = 替换已保存的布局
# @source fab85fef3683
# @by machine
files-layouts-import = 导入布局…
# @source 3b9da1f72091
# @by machine
files-layouts-export-current = 导出当前布局…
# @source 3c24178f9b2a
# @by machine
files-layouts-none = 还没有保存的布局。
# @source 4bc58a4b6e5d
# @by machine
files-layouts-use = 使用布局
# @source 16e85d70be78
# @by machine
files-layouts-export = 导出…
# @source e46cc2bdd1a6
# @by machine
files-layouts-delete = 删除
# @source d233f8719429
# @by machine
files-layouts-deleted = 已删除布局“{ $name }”

## Logs window

# @source 8e3b327640f9
# @by machine
files-logs-title = 日志
# @source 54dc969223e7
# @by machine
files-logs-intro = Tavro.AI 在本次会话中记下的内容。
# @source 7951cc6fb08b
# @by machine
files-logs-clear = 清空
# @source 55f1a498b1ab
# @by machine
files-logs-copy = 复制
# @source 674dea11f140
# @by machine
files-logs-empty = 暂无内容。
# @source c08094f7a2fd
# @by machine
files-game-copy-failed = 无法复制棋谱：{ $error }
# @source c9cfe105f22f
# @by machine
files-no-file-dialog = 此桌面上没有可用的文件对话框

## Notices of the App about the game, the engine and the settings

# @source cc29749cacc6
# @by machine
files-game-copied = 已将棋谱复制到剪贴板（{ $bytes } 字节）
# @source 1227c88c7fef
# @by machine
files-drop-others = 只打开了 { $name }；一次只能打开一个棋谱（其余拖入的文件：{ $count } 个）
# @source e732b7943e36
# @by machine
files-engine-failed = 引擎未能启动：{ $message }
# @source 8f5fdcaba04c
# @by machine
files-result-set = 结果已设为 { $result }
# @source b08fd5fb08c3
# @by machine
files-settings-save-failed = 无法保存设置：{ $error }
# @source d2ed30a0e034
# @by machine
files-places-recent = 最近
# @source 218965c7603c
# @by machine
files-mode-stopped =
    { $mode ->
        [deeper] “深入分析”
        [equalize] “平均访问数”
        [sweep] “分析全局”
       *[alternatives] “寻找其他着法”
    }已停止：{ $reason ->
        [refused] 引擎拒绝了请求
        [done] 已没有可查找的内容
       *[unanswered] 引擎无法应答
    }。
# @source 9a4efaedc3bc
# @by machine
files-board-too-large = 此引擎只能读取不超过 { $limit }×{ $limit } 的棋盘；本局的 { $width }×{ $height } 棋盘不会被分析。
# @source 2f4d3ee44625
# @by machine
files-engine-refused = 引擎拒绝分析本局的局面：{ $reason }
# @source 63e7a83a4d60
# @by machine
files-mode-settled =
    { $mode ->
        [deeper] “深入分析”
       *[equalize] “平均访问数”
    }已停止：{ $why ->
        [settled] 分析已趋于稳定
       *[limit] 已达到访问数上限
    }。
# @source e7a67d0bdeb9
# @by machine
files-visit-limit-raised = 所有局面都已达到访问数上限，已将上限提高到 { $visits }
# @source f7c58a3d62c3
# @by machine
files-verifying =
    正在验证发现：{ $count } 个局面，访问数 { $visits }{ $raised ->
        [yes] （已提高访问数上限）
       *[no] { "" }
    }
# @source 6341d59f5e76
# @by machine
files-recovery-title = 恢复未保存的棋谱？
# @source d3d00eb9b46c
# @by machine
files-layouts-title = 布局
# @source f78c69012f8d
# @by machine
files-game-info-title = 对局信息
# @source 339955b259d0
# @by machine
files-reanalyze-title = 重新分析对局
# @source 03da9cde0bb4
# @by machine
files-url-title = 从网址打开
# @source 449ad9ba664a
# @by machine
files-new-title = 新对局
# @source 12a39b623eda
# @by machine
files-replace-title = 替换此对局？
# @source 96755b3058c7
# @by machine
files-discard-title = 放弃所有分析？
# @source 60db62b2c36a
# @by machine
files-standard-layout-title = 替换您的布局？
# @source b3d730b27f78
# @by machine
files-paste-link-unreadable = 粘贴的链接 { $link } 不指向可用 { $command } 打开的棋谱
# @source ddb1c13ad1a2
# @by machine
files-network-differs = 此文件是用 { $networks } 而不是 { $active } 分析的
# @source 6577774e15ec
# @by machine
files-recompute = 重新计算
# @source b73091e7f0cc
# @by machine
files-recovery-prompt = 上次关闭程序时 { $name } 未保存。保留了 { $ago } 前写入的副本。要恢复吗?
# @source 4338b303e87c
# @by machine
files-recovery-restore = 恢复
# @source 93725e7fc84f
# @by machine
files-recovery-discard = 丢弃
# @source 1d185885c69c
# @by machine
files-url-hint = 棋谱链接 (https://…)
# @source 961c8af0cb2d
# @by machine
files-url-open = 打开
# @source 1bccb1e45f0b
# @by machine
files-url-downloading = 正在下载…

## File browser: places sections and the save mode

# @source 7fe1f4b5554e
# @by machine
files-places-system = 系统
# @source c99f99eeb74a
# @by machine
files-places-drives = 驱动器
# @source cf7d09c81de1
# @by machine
files-browser-title-save = 保存棋谱
# @source 015dcf0b4f36
# @by machine
files-browser-title-folder = 选择文件夹
# @source d841f29edbf1
# @by machine
files-browser-save = 保存
# @source 051e752e9401
# @by machine
files-browser-file-name = 名称：
# @source 030b6f6b85be
# @by machine
files-browser-replace = “{ $name }”已存在。再按一次“保存”即可替换。
# @source d85ff7c17b11
# @by machine
files-variation-failed = 无法添加此变化的其余部分：{ $reason }
# @source 2168dad88e64
# @by machine
files-quit-title = 未保存的更改
# @source 1218c60f64dd
# @by machine
files-quit-save = 保存并退出
# @source 08bff69a1325
# @by machine
files-quit-discard = 不保存退出
# @source 886b517426ca
# @by machine
files-quit-cancel = 取消
# @source a934c7cbc9fe
# @by machine
files-quit-saving = 正在退出前保存对局…
# @source 7fcff6f431b8
# @by machine
files-replace-prompt =
    { $source ->
        [clipboard] 用粘贴的对局（{ $nodes } 个节点，{ $moves } 手）替换打开的对局？
        [server] 用 { $server } 上的 { $black } 对 { $white }（{ $nodes } 个节点，{ $moves } 手）替换打开的对局？
       *[path] 用 { $name }（{ $nodes } 个节点，{ $moves } 手）替换打开的对局？
    }
# @source 4ff985f53bd5
# @by machine
files-replace-new-prompt = 用新对局替换打开的对局？
# @source 8312cda18177
# @by machine
files-replace-recovery-prompt = 用恢复的对局替换打开的对局？
# @source 0dbc6de0ec6a
# @by machine
files-replace-pasted-warnings = 粘贴的棋谱读取时有警告：{ $warnings }
# @source b31398ec1cb5
# @by machine
files-replace-save = 先保存
# @source cc96944f9a6d
# @by machine
files-replace-replace = 替换
# @source c003ff8dd5f1
# @by machine
files-replace-cancel = 取消
# @source fa21470850f9
# @by machine
files-replace-saving = 正在保存打开的对局…
# @source 13e71059225a
# @by machine
files-replace-canceled =
    { $verb ->
        [paste] 已取消粘贴；对局未改变
       *[open] 已取消打开；对局未改变
    }
# @source a955034cbc58
# @by machine
files-replace-new-canceled = 已取消新对局；对局未改变
# @source 3bbb4877a1a4
# @by machine
files-replace-recovery-canceled = 已取消恢复；未保存的对局将在下次启动时再次提供
# @source 25b486d2dc86
# @by machine
files-discard-text = 将丢弃此对局保存的所有分析（包括文件中的分析），并重新分析对局。
# @source 22a3e57be555
# @by machine
files-discard-discard = 丢弃
# @source be09a59be570
# @by machine
files-discard-cancel = 保留分析
# @source 0a036be9d214
# @by machine
files-new-black = 黑方
# @source fcd42050bfdf
# @by machine
files-new-white = 白方
# @source cd4f04cd6d5e
# @by machine
files-new-rank-hint = 段位
# @source b0349fab545e
# @by machine
files-new-black-rank = 黑方段位
# @source 6b8a878a81eb
# @by machine
files-new-white-rank = 白方段位
# @source 7facd2af9395
# @by machine
files-new-game-name = 对局名称
# @source 810b2068cac7
# @by machine
files-new-event = 赛事
# @source 18f522cbd7de
# @by machine
files-new-date = 日期
# @source ce7e9f624112
# @by machine
files-new-rules = 规则
# @source 3fe63bbf5ca0
# @by machine
files-new-other = 其他…
# @source 6d3fd09c6003
# @by machine
files-new-rules-other-hint = 规则名称
# @source 5355c8351b33
# @by machine
files-new-rules-other-name = 规则名称
# @source 863373a0e230
# @by machine
files-new-rules-other-analyzed = 按 { $rules } 分析
# @source 895d34b060a5
# @by machine
files-new-size = 大小
# @source 6ed54f2ca34a
# @by machine
files-new-size-value = { $width } × { $height }
# @source 6c847ee3bb0f
# @by machine
files-new-size-width = 宽度
# @source 95193775c250
# @by machine
files-new-size-height = 高度
# @source 0116c5243e64
# @by machine
files-new-handicap = 让子
# @source 22cff07714b0
# @by machine
files-new-handicap-none = 无
# @source 91248e888d9d
# @by machine
files-new-handicap-stones = { $stones } 子
# @source 75a19ba43653
# @by machine
files-new-placement = 摆放
# @source 58dacc9d389d
# @by machine
files-new-placement-fixed = 固定（星位）
# @source e966efd4484b
# @by machine
files-new-placement-free = 自由（黑方摆放）
# @source 013ca3560e5f
# @by machine
files-new-handicap-unavailable = 此棋盘没有适合该让子数的星位
# @source 94e5b634a123
# @by machine
files-new-komi = 贴目
# @source a811926c3417
# @by machine
files-new-main-time = 基本用时
# @source 3925710a42ec
# @by machine
files-new-main-time-unit = 分钟
# @source 86c8af22dab2
# @by machine
files-new-overtime = 读秒
# @source 7ba72238309f
# @by machine
files-new-overtime-hint = 例如 5x30 读秒
# @source 471733fd6551
# @by machine
files-new-create = 创建
# @source c6fb00cd8bd4
# @by machine
files-new-cancel = 取消
# @source f1103ba01caa
# @by machine
files-game-info-black = 黑方
# @source c72b554c67da
# @by machine
files-game-info-black-rank = 黑方段位
# @source 22b2c83ab654
# @by machine
files-game-info-white = 白方
# @source 77a197e92b11
# @by machine
files-game-info-white-rank = 白方段位
# @source bf644d437279
# @by machine
files-game-info-result = 结果
# @source 6a460c0a9941
# @by machine
files-game-info-date = 日期
# @source 321d3a22799a
# @by machine
files-game-info-event = 赛事
# @source c6f616e963e1
# @by machine
files-game-info-place = 地点
# @source d2afe607554c
# @by machine
files-game-info-game-name = 对局名称
# @source 2056c5b9899e
# @by machine
files-game-info-komi = 贴目
# @source 691915b16bff
# @by machine
files-game-info-rules = 规则
# @source 2f991295e133
# @by machine
files-game-info-note = 按“应用”后更改写入对局，“撤销”可以撤回。棋盘大小和让子不在这里更改。
# @source daffb92d0c43
# @by machine
files-game-info-apply = 应用
    .tooltip = 将更改写入对局（撤销的一步）
# @source c1b9a35c5c36
# @by machine
files-game-info-revert = 还原
    .tooltip = 重新显示对局的值
# @source 7a3856ff9004
# @by machine
files-game-info-unchanged = 无更改
# @source a2eb74758171
# @by machine
files-game-info-updated = 已更新对局信息
# @source 6ce0b3410740
# @by machine
files-reanalyze-visits = 每手访问数
    .tooltip = 引擎搜索每个局面的深度，从 1 到 10,000,000
# @source ea118964bfbd
# @by machine
files-reanalyze-mistakes = 仅损失
    .tooltip = 仅复盘计为损失的着法（不精确或更差）
# @source b89ddf286bbe
# @by machine
files-reanalyze-range = 着法范围
# @source 04a3e405794a
# @by machine
files-reanalyze-range-whole = 整局，所有变化
# @source d7618c96e06f
# @by machine
files-reanalyze-range-to = 至
# @source e544159bc9ad
# @by machine
files-reanalyze-note = 这些局面在你查看的局面之后分析，复盘仍可正常使用。按 Esc 停止全部。
# @source 5e4a54f134b3
# @by machine
files-reanalyze-needs-engine = 重新分析需要等待引擎运行。
# @source e1e9b8776258
# @by machine
files-reanalyze-start = 重新分析
# @source ff9b7d8e5292
# @by machine
files-reanalyze-failed = 无法开始重新分析：{ $error }
# @source aba2b4b04528
# @by machine
files-reanalyze-nothing = 没有匹配项：没有着法排入队列
# @source f02d245bed85
# @by machine
files-reanalyze-queued = 已加入重新分析的局面：{ $count } 个，每个 { $visits } 次访问
# @source 8101106c26ce
# @by machine
files-standard-layout-text = { $name }布局将替换您排列的面板，而这一排列没有保存在任何地方。将其保存为布局，以后可从 { $restore } 恢复。
# @source 3fe62134e448
# @by machine
files-standard-layout-name = 名称
# @source 93ba5deaa147
# @by machine
files-standard-layout-default-name = 我的布局
# @source 81c061c56e49
# @by machine
files-standard-layout-save = 保存并切换
# @source 65352dc14f2a
# @by machine
files-standard-layout-switch = 不保存直接切换
# @source c1462d219f89
# @by machine
files-standard-layout-cancel = 取消
# @source c5b5ba99027d
# @by machine
files-standard-layout-saved = 您的布局已保存为“{ $name }”
# @source 2f66adb173bc
# @by machine
files-find-hint = 查找着手和评论
# @source 193b598982cd
# @by machine
files-find-previous = 上一个匹配
# @source afa7449c91a0
# @by machine
files-find-next = 下一个匹配
# @source 8bcee0e2baa1
# @by machine
files-find-close = 关闭
# @source 7cfd4e372f6c
# @by machine
files-find-bar = 在对局中查找
