### Scenes: main, files-open, files-browser, servers, engine-install, layouts, updates
### The words for every error the program reports. Most are clauses in lower case: the window
### puts them after a colon in a line that already says what was being done.


## Files and background jobs

# @source 08e4320a210e
# @by machine
errors-io =
    { $kind ->
        [not-found] 没有这样的文件或文件夹
        [permission-denied] 权限被拒绝
        [read-only] 磁盘是只读的
        [storage-full] 磁盘已满
       *[timed-out] 响应时间过长
    }
# @source 908b89c27baf
# @by machine
errors-task-failed = Tavro.AI 内部出了问题；详情见 帮助 › 日志

## Reading records

# @source ba9d107c9b6e
# @by machine
errors-sgf-warning =
    { $kind ->
        [stray-token] 跳过了对局之外的一些文字（第 { $line } 行）
        [missing-semicolon] 对局没有以所需的“;”开头；仍已读入（第 { $line } 行）
        [nesting-too-deep] 变化嵌套超过 { $limit } 层；更深的部分保留为一条着法（第 { $line } 行）
        [unexpected-end] 棋谱在变化闭合之前就结束了；已在该处闭合（第 { $line } 行）
        [unexpected-token] 跳过了既不属于着手也不属于变化的文字（第 { $line } 行）
        [empty-variation-node] 变化在第一手之前分支；已插入一个空着手（第 { $line } 行）
        [empty-variation] 跳过了一个空变化（第 { $line } 行）
        [no-value]
            { $named ->
                [yes] { $field }字段（{ $key }）
               *[no] { $key } 字段
            }没有值，已省略（第 { $line } 行）
        [value-without-key] 省略了一个不属于任何字段的值（第 { $line } 行）
        [extra-values]
            { $named ->
                [yes] { $field }字段（{ $key }）
               *[no] { $key } 字段
            }只接受一个值；全部 { $count } 个都已保留（第 { $line } 行）
       *[not-of-type]
            { $named ->
                [yes] { $field }字段（{ $key }）
               *[no] { $key } 字段
            }包含的不是{ $type ->
                [flag] 标志
                [number] 整数
                [real] 数字
                [emphasis] 1 或 2
                [color] B 或 W
                [text] 一行文字
                [text-block] 文字
                [date] 日期
                [result] 结果
                [point] 一个点
                [move] 一手棋
                [stone] 一颗棋子
                [point-text] 一个点和一个标签
                [point-point] 两个点
                [number-number] 两个数字
                [number-text] 一个数字和一段文字
                [text-text] 两段文字
                [number-or-size] 一个数字或宽度和高度
                [flag-or-number-text] 空值，或一个数字和一段文字
               *[other] 它所接受的那种值
            }；已按原样保留（第 { $line } 行）
    }
# @source c654048ba7d0
# @by machine
errors-import-warning =
    { $kind ->
       *[not-of-type]
            { $key } 字段包含的不是{ $type ->
                [flag] 标志
                [number] 整数
                [real] 数字
                [emphasis] 1 或 2
                [color] B 或 W
                [text] 一行文字
                [text-block] 文字
                [date] 日期
                [result] 结果
                [point] 一个点
                [move] 一手棋
                [stone] 一颗棋子
                [point-text] 一个点和一个标签
                [point-point] 两个点
                [number-number] 两个数字
                [number-text] 一个数字和一段文字
                [text-text] 两段文字
                [number-or-size] 一个数字或宽度和高度
                [flag-or-number-text] 空值，或一个数字和一段文字
               *[other] 它所接受的那种值
            }（第 { $line } 行）
    }
# @source 57dd38398378
# @by machine
errors-sgf-error =
    { $kind ->
        [no-games] 文本中没有对局
        [unterminated] 第 { $line } 行打开的方括号一直没有闭合
       *[unclosed] 有一个方括号一直没有闭合
    }
# @source 8efa49f0c2ad
# @by machine
errors-import-malformed =
    { $kind ->
        [empty] 该 { $format } 棋谱既没有文件头也没有着手
        [too-few-lines] 该 { $format } 棋谱只有 { $found } 行文件头，需要 { $needed } 行
       *[no-game] 文件中没有对局
    }
# @source 46df5addbf64
# @by machine
errors-game =
    { $kind ->
        [not-go] 这是其他棋类的棋谱，不是围棋
       *[too-large] 棋盘大于 { $max }×{ $max }
    }
# @source b1909f0d1217
# @by machine
errors-command =
    { $kind ->
        [no-such-node] 这手棋已不在对局中
        [cannot-delete-root] 对局的起点不能删除
        [illegal-move]
            { $reason ->
                [occupied] 非法着手：该点已有棋子
                [suicide] 非法着手：不允许自杀
                [ko] 非法着手：打劫，不能立即提回
                [superko] 非法着手：局面重复（全局同形）
               *[off-board] 非法着手：该点在棋盘之外
            }
        [invalid-shift] 无法把变化移到该位置
       *[has-moves] 已有着手时不能更改棋盘大小
    }

## The settings file

# @source 471a6cdaf0b4
# @by machine
errors-settings-unreadable = 无法读取 { $path }：{ $error }；本次会话使用默认设置，文件保持不动，不会被覆盖
# @source 157af59d2dc0
# @by machine
errors-settings-damaged =
    { $path } { $problem ->
        [object] 不是设置对象
        [parse] 无法解析（{ $detail }）
       *[settings] 不是设置文档（{ $detail }）
    }{ $aside ->
        [kept] ；已保存为 { $kept }，正在使用默认设置
        [full] ，且无法移到一旁（已有 { $max } 个旧副本）；正在使用默认设置
       *[failed] ，且无法移到一旁（{ $error }）；正在使用默认设置
    }
# @source 8b28b373f885
# @by machine
errors-settings-not-cleared = 无法删除 { $path }：{ $error }
# @source de49e0d0ebc5
# @by machine
errors-settings-no-directory = 此平台没有配置文件夹；设置不会被保存

## Engine installs and downloads

# @source 8f11f2922d49
# @by machine
errors-install-io = { $message }
# @source e42c1a0b9d7c
# @by machine
errors-install-zip = 无法解压该压缩包：{ $message }
# @source 1f13424bb0ac
# @by machine
errors-install-no-executable = 下载内容中没有名为 { $name } 的程序
# @source f1b40b86abf8
# @by machine
errors-install-http = 连接失败：{ $message }
# @source bb6d893544bf
# @by machine
errors-install-unsafe-name = 资源名称 { $name } 用于安装不安全
# @source 4145a543b5ad
# @by machine
errors-manifest-signature-encoding = 清单的签名无效：{ $message }
# @source 3cd982f030e6
# @by machine
errors-manifest-signature-mismatch = 清单的签名不匹配
# @source ba634e0d0502
# @by machine
errors-manifest-json = 无法读取清单：{ $message }
# @source 9613d5bac777
# @by machine
errors-manifest-version = 此版本的 Tavro.AI 无法识别清单版本 { $version }
# @source 9a789417720c
# @by machine
errors-manifest-url = 清单中有一个下载地址不是网址：{ $url }
# @source f3471090e42a
# @by machine
errors-download-http = 连接失败：{ $message }
# @source 62f3732562f6
# @by machine
errors-download-io = { $message }
# @source f4937095e07d
# @by machine
errors-download-checksum = 下载的文件已损坏并已删除；请重试
# @source 8a4106cdd90a
# @by machine
errors-download-canceled = 下载已取消

## Go servers

# @source 269355e91740
# @by machine
errors-server-not-found = 没有这位棋手
# @source dddc11a0822f
# @by machine
errors-server-needs-password = 需要密码
# @source 907dac6fb192
# @by machine
errors-server-bad-password = 服务器拒绝了密码
# @source 90e577a5d887
# @by machine
errors-server-hidden = 这位棋手隐藏了其棋谱
# @source d7a97b24945d
# @by machine
errors-server-http = 服务器返回 { $status }
# @source 0ab5aa3c7939
# @by machine
errors-server-network = 无法连接服务器：{ $message }
# @source 1377e9be8704
# @by machine
errors-server-malformed = 无法读取服务器的回应：{ $message }
# @source f62db07c61c3
# @by machine
errors-server-keychain = 密码存储出错：{ $message }

## Layouts

# @source 992e993a9a0a
# @by machine
errors-layout-json = 布局无效：{ $detail }
# @source c4cbd9d957e3
# @by machine
errors-layout-unknown-split = 布局无效：没有名为“{ $name }”的分割方式
# @source 2e5fa6e64272
# @by machine
errors-layout-fraction = 布局无效：位于 { $value } 的分割不在两侧之间
# @source 0875a2e6f90c
# @by machine
errors-layout-unknown-half = 布局无效：没有名为“{ $name }”的一半
# @source 502adf63cc82
# @by machine
errors-layout-fixed-size = 布局无效：固定边的长度 { $value } 不是正数
# @source ea22767865d3
# @by machine
errors-layout-not-a-node = 布局无效：其中有部分既不是区域也不是分割

## Updates of the program

# @source 9e2546d28bd5
# @by machine
errors-stage-no-place = 此安装方式没有可以准备更新的位置
# @source b231a3516754
# @by machine
errors-stage-io =
    { $doing ->
        [copying] 无法把新版本复制到位：{ $detail }
        [opening-download] 无法打开下载的文件：{ $detail }
        [reading-archive] 无法读取更新压缩包：{ $detail }
        [reading-entry] 无法读取更新压缩包中的文件：{ $detail }
        [unpacking] 无法解压更新：{ $detail }
        [keeping-files] 无法保留安装文件夹中您自己的文件：{ $detail }
        [executable] 无法使程序文件可执行：{ $detail }
        [staging-folder] 无法创建准备文件夹：{ $detail }
        [downloads-folder] 无法创建下载文件夹：{ $detail }
       *[unpacked-folder] 无法读取解压后的更新：{ $detail }
    }
# @source 0106cc309e84
# @by machine
errors-stage-no-binary = 更新中没有 Tavro.AI 程序
# @source 9a537e882b90
# @by machine
errors-stage-ditto-not-started = macOS 无法开始解压更新：{ $detail }
# @source 3dce74bfffdc
# @by machine
errors-stage-ditto-failed = macOS 无法解压更新
# @source 4022f97209a1
# @by machine
errors-stage-no-application = 更新中没有应用程序
# @source 8f23bbf636d7
# @by machine
errors-stage-task-failed = 无法准备更新：{ $detail }

## Service addresses

# @source 09889c177cc2
# @by machine
errors-settings-url-refused = { $key } 的地址 { $url } 被拒绝（{ $reason }）；改用默认地址
