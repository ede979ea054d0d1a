### Scenes: main, engine-stats
### The board and its labels, the notices of the board commands, and the Engine Stats panel.


## Coordinates

# @source 9fb172c08e89
# @by machine
board-vertex-kanji = { $column }-{ $row }
# @source 1edf9231d7cb
# @by machine
board-notice-too-little-for-dead = 分析不足，无法标记死子
# @source 1514aad9fe5f
# @by machine
board-notice-branch-copied = 已复制分支
# @source d4eb4f500be1
# @by machine
board-notice-branch-paste-failed =
    无法粘贴分支：{ $kind ->
        [unterminated] 值或变化没有闭合（第 { $line } 行）
       *[no-games] 文本中没有棋谱树
    }
# @source fa52590c773f
# @by machine
board-stats-reports = 应答
# @source 0674ba1bdb35
# @by machine
board-stats-interval = 间隔
# @source 6575212839fa
# @by machine
board-stats-asked-for = 请求值
# @source 4e4c498cd59e
# @by machine
board-stats-reports-per-second = 应答/秒
# @source b41c4f80d86f
# @by machine
board-stats-total = 总计
# @source 713a36548f28
# @by machine
board-stats-partial = 中间结果
# @source 8f90034fe2d8
# @by machine
board-stats-throughput = 吞吐量
# @source e838537c3c9d
# @by machine
board-stats-visits-per-second = 访问/秒
# @source 6d3f996d27d2
# @by machine
board-stats-visits = 访问数
# @source 7f6b789f66c4
# @by machine
board-stats-traffic = 通信量
# @source b8f8e5f4c600
# @by machine
board-stats-in-per-second = 接收/秒
# @source e7bca957fe3a
# @by machine
board-stats-out-per-second = 发送/秒
# @source 083db0a8fd85
# @by machine
board-stats-read = 已接收
# @source 0cafac18dd85
# @by machine
board-stats-lines-read = 已接收行数
# @source d03c509d6c93
# @by machine
board-stats-written = 已发送
# @source 4e13b542f332
# @by machine
board-stats-lines-written = 已发送行数
# @source c9e72d52e12d
# @by machine
board-stats-unparsed = 无法解析的行
# @source ecaa15c76b78
# @by machine
board-stats-queue = 队列
# @source 067a99387125
# @by machine
board-stats-in-flight = 处理中
# @source e21196360060
# @by machine
board-stats-queued = 等待中
# @source 6c503a6a498b
# @by machine
board-stats-positions = 局面
# @source 3186319d352a
# @by machine
board-stats-process = 进程
# @source 2ffb095589af
# @by machine
board-stats-state = 状态
# @source b782965bb11d
# @by machine
board-stats-uptime = 运行时间
# @source 522c23306a40
# @by machine
board-stats-memory = 内存
# @source 626f2eae196a
# @by machine
board-stats-restarts = 重启次数
# @source d327760ed510
# @by machine
board-stats-version = 版本
# @source d6ca92d0e749
# @by machine
board-stats-model = 模型
# @source b6d6ee2e077d
# @by machine
board-stats-ms = { $ms } 毫秒
# @source 4c3e1f54e688
# @by machine
board-stats-state-ready = 就绪

## Board menu

# @source dec8bfb6efe1
# @by machine
board-menu-orientation = 方向
# @source 608ea8054a4b
# @by machine
board-menu-panel = 面板
# @source ef214fece515
# @by machine
board-menu-area = 区域
# @source 7f52dfd41d8b
# @by machine
board-blank-hint = 右键单击为此区域选择面板
# @source fc62101b52c3
# @by machine
board-tooltip-shortcut = 快捷键：{ $keys }
# @source 6b4e3048a597
# @by machine
board-pass-notice =
    { $player ->
        [white] 白方停一手
       *[black] 黑方停一手
    }
# @source caf5eb9ad28c
# @by machine
board-toast-more = 还有 { $count } 条
# @source eb28ad8e6a80
# @by machine
board-toast-more-tip = 打开“帮助 › 日志”，其中列出所有警告和错误
# @source e01b2377d8e8
# @by machine
board-toast-dismiss = 关闭
# @source 4fc2923e22e2
# @by machine
board-toast-undo = 撤销
# @source 134d989c383c
# @by machine
board-progress-idle = 分析空闲
# @source d1302b1d2efd
# @by machine
board-progress-continuous = 持续分析
# @source 7b5e5d9ea018
# @by machine
board-progress-tasks = 分析：已完成 { $done }/{ $total } 项任务
# @source 46da1bc3b518
# @by machine
board-progress-positions = 分析：已搜索 { $total } 个局面中的 { $done } 个
# @source 38bfd1762626
# @by machine
board-activity-rainbow = 彩虹
# @source 20e730809e02
# @by machine
board-activity-blue-wave = 蓝色波浪
# @source ead6cece2666
# @by machine
board-activity-solid-blue = 纯蓝
# @source 5ce870b0cfb9
# @by machine
board-activity-blue-pulse = 蓝色脉动
# @source edc857a944ba
# @by machine
board-activity-solid-gray = 纯灰
# @source 45aa3fbc1a27
# @by machine
board-activity-solid-green = 纯绿
# @source 7618b71a3130
# @by machine
board-activity-gray-wave = 灰色波浪
# @source b30fdaa2e106
# @by machine
board-activity-gray-pulse = 灰色脉动
# @source d6117e5761f8
# @by machine
board-activity-green-wave = 绿色波浪
# @source 061c75f81fd4
# @by machine
board-activity-green-pulse = 绿色脉动
# @source 617a5f4c4c6b
# @by machine
board-empty-no-engine = 尚未设置引擎。
# @source 62c4ad662338
# @by machine
board-empty-stopped =
    { $has_key ->
        [yes]
            { $scope ->
                [game] 分析已停止。按 { $key } 分析整盘棋。
               *[position] 分析已停止。按 { $key } 分析此局面。
            }
       *[no] 分析已停止。
    }
# @source 8a0889970e78
# @by machine
board-empty-failed = 引擎已停止。
# @source 4b1652a46751
# @by machine
board-graph-note-waiting = 正在等待分析…

## The influence key and the Count tool's words about the point under the pointer

# @source aefac70f936d
# @by machine
board-influence-better = { $vertex } 更好
# @source 23e0a87915d6
# @by machine
board-score-hover-territory =
    { $owner ->
        [white] 白方的地
       *[black] 黑方的地
    }
# @source 631d588eb70d
# @by machine
board-score-hover-dead =
    { $owner ->
        [black] 死子，在黑方的地中
        [white] 死子，在白方的地中
       *[none] 死子，但不在任何一方的地中
    }{ $scoring ->
        [area] { "" }
       *[territory] { "（计为俘虏）" }
    }
# @source 02803a1fd52f
# @by machine
board-score-hover-neutral = 单官
# @source 36f0d576758f
# @by machine
board-score-hover-seki = 双活：不属于任何一方
# @source 78cc79442733
# @by machine
board-score-hover-click =
    { $kill ->
        [yes] 点击将 { $stones } 颗棋子标为死子
       *[no] 点击将 { $stones } 颗棋子恢复为活子
    }
# @source c7e1dc0e0bd9
# @by machine
board-score-hover-shift = Shift+点击只改这一串（{ $chain }）

## The Move Controls row

# @source 34e95d198b56
# @by machine
board-controls-prev-finding = 上一个
# @source c0296b70be7e
# @by machine
board-controls-next-finding = 下一个
# @source 117da0049091
# @by machine
board-controls-divider = 着手控件分隔线
# @source 3239b7cbf1e3
# @by machine
board-controls-goto-move = 跳到棋局的这一手
# @source 61a7f70e7069
# @by machine
board-controls-finding-none = –/{ $total }
# @source 26f62972a15f
# @by machine
board-controls-finding-at = { $at }/{ $total }
# @source bd5913536e78
# @by machine
board-controls-finding-box = 拖动或输入数字以跳到该发现
# @source a9c477afb5f8
# @by machine
board-controls-no-findings = 在此筛选下本变化没有发现
# @source 6440977ca2a0
# @by machine
board-controls-finding-pending = –
    .tooltip = 棋局分析后会显示发现
# @source 340437605952
# @by machine
board-controls-filter = 发现筛选
    .tooltip = 选择箭头和方框要浏览的是谁的着手以及哪一类发现。

## The Moves panel

# @source 7e5a3f3273a6
# @by machine
board-move-details-none = 还没有着手
# @source 8f56078f3377
# @by machine
board-move-details-shape-help = 点击时显示棋形说明
    .tooltip = 点击着法的棋形名称也会打开棋形说明
# @source de59bfc49376
# @by machine
board-move-details-hover-moves = 在棋盘上显示指针所指的着法
    .tooltip = 指针停在着法上时，棋盘标出该着法及其手数
# @source e119960fb857
# @by machine
board-move-details-hover-position = 显示指针所指着法之后的局面
    .tooltip = 指针停在着法上时，棋盘显示该着法之后的局面
# @source 548fed2472a5
# @by machine
board-position-move-name = 着手
# @source 157e930a05ba
# @by machine
board-position-column-loss = 变化
    .tooltip = 每手使其棋手的目数变化了多少：−0.8 表示损失 0.8
# @source 8651e2301123
# @by machine
board-position-column-visits = 访问 %
    .tooltip = 该手在其局面中获得的引擎访问占比
# @source 342bba68b2cf
# @by machine
board-position-column-best = 最佳
    .tooltip = 与实战不同时引擎的首选；点击以变化图下出
# @source cb47f62ccfa0
# @by machine
board-details-table = 着法
# @source 9d7179109326
# @by machine
board-details-column-number = 手数
# @source fb0bb3eef352
# @by machine
board-details-column-player = 棋手
# @source 05d1f859d964
# @by machine
board-details-player =
    { $player ->
        [white] 白
       *[black] 黑
    }
# @source a4002efaebbb
# @by machine
board-position-branch = 在变化图中，不是棋局本身的着手
# @source 3d2d9964cf92
# @by machine
board-position-next-match = 符合发现筛选，且是下一手：棋盘显示它的选点
# @source 7cd6eec0de52
# @by machine
board-position-match = 符合发现筛选

## The score chart: its corner labels, phase lines, axes and the hover card

# @source a971e7f32077
# @by machine
board-chart-black-ahead = 黑方领先
# @source cb663d5e5aa8
# @by machine
board-chart-white-ahead = 白方领先
# @source 972ed6e43a74
# @by machine
board-chart-white-area = 白方地盘
# @source 2b5fe49e1f43
# @by machine
board-chart-black-area = 黑方地盘
# @source fd0ed1150c87
# @by machine
board-chart-phase-opening = 布局
# @source d3e8bf0ddc1d
# @by machine
board-chart-phase-midgame = 中盘
# @source 433a714ec7f7
# @by machine
board-chart-phase-endgame = 官子
# @source ef5dbf415782
# @by machine
board-chart-axis-score =
    { $leader ->
        [black] 黑+{ $pts }
       *[white] 白+{ $pts }
    }
# @source d560b4dfe8f9
# @by machine
board-chart-axis-winrate =
    { $leader ->
        [black] 黑 75%
        [white] 白 75%
       *[even] 50%
    }
# @source a26a192ea371
# @by machine
board-chart-axis-half = 一半
# @source f4901c790fac
# @by machine
board-chart-start = 开局
# @source 2227968ffe15
# @by machine
board-chart-move = 第 { $move } 手
# @source f3d9562ebc99
# @by machine
board-chart-move-hidden = 第 { $move } 手 · —
# @source 539e5c6b04d7
# @by machine
board-chart-move-played =
    第 { $move } 手 · { $player ->
        [black] 黑
       *[white] 白
    } { $is_pass ->
        [yes] 停一手
       *[no] { $vertex }
    }
# @source 67c064aa20ec
# @by machine
board-position-winrate =
    { $leader ->
        [black] 黑 { $pct }%
       *[white] 白 { $pct }%
    }
# @source 2ccc4525e80f
# @by machine
board-chart-territory =
    黑 { $black } · 白 { $white }{ $has_komi ->
        [yes] { " " }{ $komi }
       *[no] { "" }
    }
# @source 58751db93788
# @by machine
board-chart-peak =
    { $player ->
        [black] 黑方
       *[white] 白方
    }从第 { $from } 手到第 { $to } 手保持 ≥{ $pct }%
# @source 07e283bb67f7
# @by machine
board-chart-card-score = 目差
# @source 5b316a7448ef
# @by machine
board-chart-card-winrate = 胜率
# @source e73e56144164
# @by machine
board-chart-card-territory = 地盘计数
# @source 12cb16dd53e5
# @by machine
board-chart-card-loss = 变化
# @source 6df305d03120
# @by machine
board-chart-card-click-finding = 点击：前往第 { $move } 手落子前的局面
# @source 530455ffb714
# @by machine
board-to-play =
    { $player ->
        [white] 白方落子
       *[black] 黑方落子
    }
# @source a1e295217f4a
# @by machine
board-placing-handicap = 黑方正在摆放让子: { $placed } / { $total }
# @source 94093c49d349
# @by machine
board-candidates-hidden = 候选着法在棋盘上已隐藏
# @source 4101022bfdb4
# @by machine
board-candidates-none = 尚无候选着法
# @source fb996c22a7a9
# @by machine
board-candidates-table = 候选着法
# @source 84c18b76e9a1
# @by machine
board-candidates-after-move = * 胜率和目差来自这手棋之后局面的搜索（{ $visits } 次访问）。访问数和占比是本局面的搜索给这手棋的。
# @source 56c2225be31a
# @by machine
board-candidates-shape-help = 点击时显示棋形说明
    .tooltip = 点击候选着法的棋形名称也会打开棋形说明
# @source a37c04731e8f
# @by machine
board-candidates-hover-moves = 在棋盘上显示指针所指的着法
    .tooltip = 指针停在候选着法上或有固定的候选着法时，棋盘只显示该着法
# @source 5ed905fbe745
# @by machine
board-ranked-by-visits = 候选着法按访问数排序，而不是按胜率。
# @source bc563233addf
# @by machine
board-column-move = 着法
# @source e6d042127eb7
# @by machine
board-column-loss = 变化
    .tooltip = 此着使行棋方的目数变化多少: −0.8 表示损失 0.8
# @source 2af8d957aa34
# @by machine
board-column-winrate =
    { $player ->
        [white] 白胜率
       *[black] 黑胜率
    }
    .tooltip =
        { $player ->
            [white] 此着之后白方的胜率
           *[black] 此着之后黑方的胜率
        }
# @source 259b7a279b0f
# @by machine
board-column-score =
    { $player ->
        [white] 白领先
       *[black] 黑领先
    }
    .tooltip =
        { $player ->
            [white] 此着之后白方预计领先的目数
           *[black] 此着之后黑方预计领先的目数
        }
# @source 01c543d811b9
# @by machine
board-column-visits = 访问 %
    .tooltip = 引擎搜索中用于此着的比例
# @source 0e77b9087329
# @by machine
board-column-visit-count = 访问数
    .tooltip = 引擎在此着之后读过的局面数
# @source 72085473b6e4
# @by machine
board-column-prior = 先验
# @source 059e232cfaf0
# @by machine
board-tree-node-start = 对局开始
# @source 137598b63e88
# @by machine
board-tree-node-setup = 第 { $move } 手后摆放的棋子
# @source 592f2b2650b3
# @by machine
board-tree-node-hidden = 第 { $move } 手 · —
# @source d4db3a0bb90e
# @by machine
board-tree-node-move =
    第 { $move } 手 · { $player ->
        [white] 白
       *[black] 黑
    } { $is_pass ->
        [yes] 停一手
       *[no] { $vertex }
    }
# @source 0bea20c50011
# @by machine
board-tree-no-node = （此处没有着手）
# @source 64dc99af2593
# @by machine
board-tree-color-good = 为好棋着色
# @source 1fd3b343993b
# @by machine
board-tree-color-mistakes = 为损失着色
# @source a84cf3ba4f38
# @by machine
board-tree-orientation = 方向
# @source 5a5777688b03
# @by machine
board-tree-horizontal = 水平
# @source 0a52b5352dc7
# @by machine
board-tree-vertical = 垂直
# @source 0921b14204a4
# @by machine
board-tree-auto = 自动
# @source 3b5abefd92bb
# @by machine
board-tree-expand = 展开
# @source ce2c70bf097e
# @by machine
board-tree-collapse = 折叠
# @source 954623904f8a
# @by machine
board-tree-promote = 设为主线
# @source 83ff10a7ed0a
# @by machine
board-tree-prune-siblings = 删除其他变化
# @source e456e734f496
# @by machine
board-tree-cut-branch = 剪切分支
# @source b655171c632a
# @by machine
board-tree-copy-branch = 复制分支
# @source dc01a15919f5
# @by machine
board-tree-paste-branch = 在此粘贴分支
# @source 117a0a691355
# @by machine
board-tree-delete-branch = 删除分支

## Labels

# @source ea9a02f90bf4
# @by machine
board-notice-label-empty = 请先在工具栏中输入标签文字

## Tools

# @source 75dfa582926b
# @by machine
board-shelf-play = 落子
    .tooltip = 为轮到的一方下一手
# @source bf9685911765
# @by machine
board-shelf-move = 移动
    .tooltip = 把棋子拖到别的点，或把文字标签拖到任意位置；在区域内拖动可连同区域移动其中所有棋子。松开前不会有任何改变。画有区域时，R、H、V、D、I、Delete 及复制、剪切、粘贴键作用于其中的棋子
# @source 2d9f4e791691
# @by machine
board-shelf-add-black = 摆黑子
    .tooltip = 摆放一颗黑色摆子，或拖动摆成一排；再次点击可清除
# @source 8cb815c7f703
# @by machine
board-shelf-add-white = 摆白子
    .tooltip = 摆放一颗白色摆子，或拖动摆成一排；再次点击可清除
# @source bb6386a66d36
# @by machine
board-shelf-erase = 擦除
    .tooltip = 以摆子编辑的方式拿掉一颗棋子，或拖动清除多颗
# @source 38fba6d06a38
# @by machine
board-shelf-score = 数子工具
    .tooltip = 点击一块棋标记为死棋，再点恢复为活棋；Shift+点击只标一串。数子结果在此按钮旁的窗口中打开。再次点击此按钮回到之前的工具

## Marks

# @source 534c10d47d3f
# @by machine
board-shelf-triangle = 三角
# @source 98758aa61634
# @by machine
board-shelf-square = 方块
# @source cb31ea560dc6
# @by machine
board-shelf-circle = 圆圈
# @source 01adea1be183
# @by machine
board-shelf-cross = 叉
# @source c576aeb97acb
# @by machine
board-shelf-mark-tooltip = 点击或拖动放置；从已有的记号开始则移除
# @source d9073580bc09
# @by machine
board-shelf-label = 标签
    .tooltip = 把下面的文字放到一个点上，或拖动放到多个点上；按键设定字母，每放一个就进到下一个。右键选择 A、a、イ、가 或 1
# @source 3ee918ec88e5
# @by machine
board-shelf-label-text = 标签工具放置的文字

## Drawing tools

# @source 8fa7a4cb53f1
# @by machine
board-shelf-pen = 画笔
    .tooltip = 拖动自由绘制；点击绘图可将其删除
# @source 653b37c58d6c
# @by machine
board-shelf-line = 直线
    .tooltip = 拖出一条直线，按 Shift 将端点对齐交叉点；点击可删除
# @source 3580c67e273c
# @by machine
board-shelf-arrow = 箭头
    .tooltip = 拖出一条在松开处带箭头的线，按 Shift 将端点对齐交叉点；点击可删除
# @source 1eba91484e6f
# @by machine
board-shelf-rectangle = 矩形
    .tooltip = 拖出一个矩形，按 Shift 对齐交叉点；拖动边或角调整大小；点击边可删除
# @source 2316bdf82835
# @by machine
board-shelf-shade = 着色
    .tooltip = 拖动为一块区域着色，按 Shift 对齐交叉点；在内部拖动可移动，拖动边或角调整大小；点击内部可删除
# @source c12af63a07a8
# @by machine
board-shelf-text = 文字
    .tooltip = 点击在该处输入文字，按 Shift 放到最近的点；点击文字标签可编辑，清空即删除。按 Enter、Esc 或点击别处完成。用移动工具移动它

## Region transforms

# @source 5b433acf5aca
# @by machine
board-shelf-flip-horizontal = 水平翻转棋子
    .tooltip = 编辑棋谱：把所画区域内的棋子（无区域时为整个棋盘）左右镜像
# @source c331b0b08ab1
# @by machine
board-shelf-flip-vertical = 垂直翻转棋子
    .tooltip = 编辑棋谱：把所画区域内的棋子（无区域时为整个棋盘）上下镜像
# @source 25039afa8ac7
# @by machine
board-shelf-flip-diagonal = 对角翻转棋子
    .tooltip = 编辑棋谱：把所画区域内的棋子（无区域时为整个棋盘）沿从左上角出发的对角线镜像
# @source ff126d95514f
# @by machine
board-shelf-rotate = 旋转棋子
    .tooltip = 编辑棋谱：把所画区域内的棋子（无区域时为整个棋盘）顺时针转四分之一圈
# @source 4ca01411e316
# @by machine
board-shelf-invert-colors = 反转棋子颜色
    .tooltip = 编辑棋谱：交换所画区域内（无区域时为整个棋盘）每颗棋子的颜色

## Boxes

# @source 98c7314906a2
# @by machine
board-comment-title-hint = 这个局面的名称
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = 评论标题
# @source 03bb9d789206
# @by machine
board-comment-note-hint = 你对这一手的笔记
# @source 27776c527b03
# @by machine
board-comment-note-name = 评论

## Under the note

# @source 9473602f3f69
# @by machine
board-comment-shortcuts =
    { $mac ->
        [yes] 按 Esc 离开输入框 — 输入框有焦点时字母和方向键归它；Cmd 字母快捷键仍然有效
       *[no] 按 Esc 离开输入框 — 输入框有焦点时字母和方向键归它；Ctrl 字母快捷键仍然有效
    }
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = 来自复盘：

## Area menu theme, Candidate Text and the colour picker

# @source dce8a25f8315
# @by machine
board-menu-candidate-text = 候选点文字
# @source 1087b1d94b9b
# @by machine
board-menu-theme = 主题
# @source 0e469172df25
# @by machine
board-menu-board = 棋盘
# @source d704f3d028bf
# @by machine
board-menu-stones = 棋子
# @source de01b70e9f52
# @by machine
board-menu-last-move = 最后一手
# @source 33583365cd57
# @by machine
board-menu-choose-file = 选择文件…
# @source 843c2987fc1e
# @by machine
board-menu-tile = 平铺
# @source 47138d4a5843
# @by machine
board-menu-opacity = 不透明度
    .tooltip = 棋盘遮住下方面板的程度
# @source d41792e93d3f
# @by machine
board-picker-name = 颜色选择器
# @source 40b986f62cdc
# @by machine
board-picker-square = 饱和度和亮度
# @source 1b9260c3397c
# @by machine
board-picker-square-value = 饱和度 { $saturation }%，亮度 { $brightness }%
# @source 09e2e8237882
# @by machine
board-picker-hue = 色相
# @source 4ee295772837
# @by machine
board-picker-red = R
# @source 0c907bd1fe8a
# @by machine
board-picker-green = G
# @source c27d9332d527
# @by machine
board-picker-blue = B
# @source 035bba38d37e
# @by machine
board-picker-red-name = 红
# @source ccc2f52412ad
# @by machine
board-picker-green-name = 绿
# @source 7d5a302316f9
# @by machine
board-picker-blue-name = 蓝
# @source 5443b296588b
# @by machine
board-picker-hex = 十六进制
# @source d5413f22b4ec
# @by machine
board-picker-copy = 复制
    .tooltip = 复制十六进制代码

## The Count window

# @source d4286e45961a
# @by machine
board-count-window =
    { $leader ->
        [black] 数子: 黑+{ $margin }
        [white] 数子: 白+{ $margin }
       *[jigo] 数子: 和棋
    }
# @source 83b3f9bfbbf0
# @by machine
board-count-rules = { $rules }
# @source e647e64175d1
# @by machine
board-count-col-black = 黑
# @source 964bab0fc94c
# @by machine
board-count-col-white = 白
# @source 1da528543843
# @by machine
board-count-row-territory = 目
# @source 9ac5dad4d306
# @by machine
board-count-row-captures = 提子
# @source d0663e1bb644
# @by machine
board-count-row-stones = 子
# @source 963b2daecbc5
# @by machine
board-count-row-komi = 贴目
# @source 3f32d32aa0de
# @by machine
board-count-row-handicap = 让子
# @source 0c59a9988ba8
# @by machine
board-count-row-total = 合计
# @source 376e5b2acd26
# @by machine
board-count-as = 计算方式
    .tooltip = 不论对局规则如何，按目数或按子数计算这个局面。对局规则保持不变
# @source 3942d791d428
# @by machine
board-count-territory = 数目
# @source 95663d9c487c
# @by machine
board-count-area = 数子
# @source 3e8e59a83173
# @by machine
board-count-autoscore = 推测死子
# @source e09234da38a0
# @by machine
board-count-clear = 清除
# @source 95c348918698
# @by machine
board-count-set-result = 设定结果
# @source c2ad60dd6be1
# @by machine
board-count-reading = 正在计算局面…
# @source df9795aafcdb
# @by machine
board-count-guessed = 引擎标记了 { $groups } 块死棋。
# @source b7dfa6ab1bb7
# @by machine
board-count-hint = 点击一块棋标记死活；Shift+点击只标记一串。

## The Players panel

# @source 1b4226fc1359
# @by machine
board-players-captures = 提子 { $count }
# @source f543030a275d
# @by machine
board-players-captures-tooltip = 到盘面这一手为止此方提掉的棋子
# @source cc06246e0224
# @by machine
board-players-clock-periods = { $time }（{ $periods }）
# @source d817fe077c0b
# @by machine
board-players-clock-tooltip = 此方最后一手之后钟上的剩余时间，括号内为剩余读秒次数或子数
# @source e132de21e66f
# @by machine
board-players-to-play = 轮到

## Region notices

# @source e79ac5a24549
# @by machine
board-notice-stones-clipped =
    { $verb ->
        [cut] 已剪切 { $count } 颗棋子
       *[copied] 已复制 { $count } 颗棋子
    }
# @source b316e8dd949a
# @by machine
board-notice-paste-does-not-fit = 复制的棋子放不进这个棋盘
# @source 9fedfa8df210
# @by machine
board-notice-transform-does-not-fit = 选区这样放不进棋盘
# @source fa7f3028894f
# @by machine
board-notice-transform-square = 只有正方形棋盘才能这样旋转
# @source 5fddb84a38d3
# @by machine
board-notice-transform-into-exclusion = 这会把棋子放进排除区域
# @source edaab64f8ae3
# @by machine
board-notice-exclusion-covers-all = 这个排除区域会让棋盘上没有可分析的地方

## Heading and the Add row

# @source 92c8b3f60d9e
# @by machine
board-props-node = 节点
# @source a10abff1a654
# @by machine
board-props-add = 添加属性
# @source 24469a02ae2e
# @by machine
board-props-ident-hint = 键
# @source d446d7cb980d
# @by machine
board-props-add-button = 添加

## Rows

# @source cbdecfb2645c
# @by machine
board-props-unknown = 未知
# @source 9ef01ee219b6
# @by machine
board-props-no-type = 未声明类型
# @source 51cbfbee9974
# @by machine
board-props-type =
    { $kind ->
        [flag] 标志
        [number] 数字
        [real] 实数
        [emphasis] 强调
        [color] 颜色
        [text] 文本
        [text-block] 文本块
        [date] 日期
        [result] 结果
        [point] 点
        [move] 着手
        [stone] 棋子
        [number-number] 数字:数字
        [number-text] 数字:文本
        [text-text] 文本:文本
        [point-text] 点:文本
        [point-point] 点:点
        [number-or-size] 数字或数字:数字
        [flag-or-number-text] 标志或数字:文本
       *[other] 复合值
    }
# @source c07574731fea
# @by machine
board-props-not-a =
    { $kind ->
        [flag] 不是有效的标志
        [number] 不是有效的数字
        [real] 不是有效的实数
        [emphasis] 不是有效的强调
        [color] 不是有效的颜色
        [text] 不是有效的文本
        [text-block] 不是有效的文本块
        [date] 不是有效的日期
        [result] 不是有效的结果
        [point] 不是有效的点
        [move] 不是有效的着手
        [stone] 不是有效的棋子
        [number-number] 不是有效的数字:数字
        [number-text] 不是有效的数字:文本
        [text-text] 不是有效的文本:文本
        [point-text] 不是有效的点:文本
        [point-point] 不是有效的点:点
        [number-or-size] 不是有效的数字或数字:数字
        [flag-or-number-text] 不是有效的标志或数字:文本
       *[other] 不是有效的复合值
    }
# @source 47c775f15b70
# @by machine
board-props-too-many = 只允许一个值，但此字段有多个
# @source edb37c10f176
# @by machine
board-props-normal = 普通
# @source 4d8f38373afb
# @by machine
board-props-emphasized = 强调
# @source a2f80045a9a9
# @by machine
board-props-black = 黑
# @source 1bfd6d1971e3
# @by machine
board-props-white = 白

## Icons

# @source 1be6d8b33331
# @by machine
board-props-delete = 删除 { $key }
# @source d6923df56075
# @by machine
board-props-add-value = 为 { $key } 添加值
# @source 332262ea23bf
# @by machine
board-props-delete-value = 删除 { $key } 的第 { $index } 个值

## Source record

# @source e273ce19b982
# @by machine
board-props-source = 来源棋谱 · { $format }
# @source d3ab11f0cca2
# @by machine
board-props-line = 第 { $line } 行

## Refusals

# @source b29dfb252398
# @by machine
board-props-refused = { $key } 不能设为“{ $value }”，记录保留原值

## Point menu

# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of =
    { $is_pass ->
        [yes] 添加停一手的变化
       *[no] 添加 { $vertex } 的变化
    }
# @source b97c1553da9b
# @by machine
board-menu-add-variation = 添加变化
    .tooltip = 右键点击引擎的候选点，把它的后续着法添加为变化
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = 转到第 { $move } 手（{ $vertex }）
# @source 9d8cc5e8a269
# @by machine
board-menu-preview-playout = 悬停时显示变化
# @source 1a10b605c16e
# @by machine
board-menu-next-move = 突出显示下一手
# @source 08ca2abbf13d
# @by machine
board-menu-board-buttons = 显示棋盘按钮

## Sliders

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = 显示的候选点
    .tooltip = 每个棋盘标出的引擎候选点数量，按优劣排列
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = 候选点阈值
    .tooltip = 候选点在每个棋盘上被标出时最多可以损失的目数
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = 最少访问数
    .tooltip = 候选点在每个棋盘上被标出所需的引擎访问数最小比例
# @source c5301623a782
# @by machine
board-menu-numbers = 手数编号
    .tooltip = 此棋盘上标号的最近手数：0 为不标，∞ 为全部

## Theme submenu

# @source 4a4a58e93004
# @by machine
board-menu-background = 背景
# @source 8f68d6048eba
# @by machine
board-menu-panel-default = 面板默认
# @source c89fb908f136
# @by machine
board-menu-custom-color = 自定义…
# @source 267ca1635dab
# @by machine
board-menu-background-opacity = 不透明度
    .tooltip = 覆盖窗口背景的程度
# @source d3a86277d55f
# @by machine
board-menu-margin = 边距
    .tooltip = 棋盘周围留空的面板比例

## Drawing colors

# @source 7c752e67da71
# @by machine
board-shelf-swatch = 颜色 { $hex }
# @source d2da4f68e522
# @by machine
board-shelf-swatch-tooltip = 用此颜色绘图；双击修改，右键编辑、复制或删除
# @source c49ea5ba09e2
# @by machine
board-shelf-pick-color = 选择颜色
    .tooltip = 选择任意颜色；最近用过的颜色保留在上方
# @source 6eb56ffa8a4e
# @by machine
board-shelf-reset-colors-menu = 重置颜色…
# @source fa65f976e2e8
# @by machine
board-shelf-edit-color = 编辑颜色
# @source cf0f686594e9
# @by machine
board-shelf-copy-color = 复制颜色
# @source 682f5d4a3024
# @by machine
board-shelf-copy-hex = 复制 { $hex }
# @source 9831ce7652c4
# @by machine
board-shelf-delete-color = 删除颜色
# @source 76cd35c94fd4
# @by machine
board-shelf-reset-colors-heading = 重置绘图颜色？
# @source d4926ffb2550
# @by machine
board-shelf-reset-colors-body = 恢复默认调色板，并删除所有自定义颜色和最近颜色。
# @source fb388b16da68
# @by machine
board-shelf-reset-colors = 重置颜色
# @source 62b8ac80273a
# @by machine
board-shelf-cancel = 取消

## Text box

# @source 5968b3f764d3
# @by machine
board-text-box = 棋盘上的文字
# @source 042919bc367a
# @by machine
board-text-undo = 撤销
# @source b63546bba2a1
# @by machine
board-text-cut = 剪切
# @source df5fa04b2754
# @by machine
board-text-copy = 复制
# @source 8ceda6bd978f
# @by machine
board-text-paste = 粘贴
# @source 93fc1440504f
# @by machine
board-text-delete = 删除
# @source d6b8c0b0b89e
# @by machine
board-text-select-all = 全选

## Foresight panels

# @source 9e468489768e
# @by machine
board-graph-note-hidden = 猜测时隐藏
# @source c66294e5f2aa
# @by machine
board-graph-note-hidden-play = 对局时隐藏
# @source d7485d73c4c7
# @by machine
board-graph-start = 起点
# @source 100f1d1820ad
# @by machine
board-graph-first-level = 第一层
    .tooltip = 盘面局面最多显示的候选手数
# @source 8ad09783adbd
# @by machine
board-graph-second-level = 第二层
    .tooltip = 每个候选手最多显示的应手数
# @source 5c2894f8dd02
# @by machine
board-graph-third-level = 第三层
    .tooltip = 每个应手之后最多显示的候选手数
# @source dd31685f17ca
# @by machine
board-graph-threshold = 阈值
    .tooltip = 只显示目数变化不低于此值的候选手；每层的最佳手总会显示
# @source 9a27d08799f2
# @by machine
board-graph-line-length = 变化长度
    .tooltip = 每条变化从盘面局面起延伸的手数
# @source c41011b92385
# @by machine
board-graph-board-pull = 拉向棋盘位置
    .tooltip = 把每手棋拉向它在棋盘上的位置，按象限归拢分支
# @source ddf60efa2ffd
# @by machine
board-graph-board-stones = 显示局面的棋子
    .tooltip = 在图下淡淡地画出棋盘上现有的棋子
# @source 5d2dcc937d57
# @by machine
board-graph-zoom-to-fit = 缩放以适应
    .tooltip = 让视图适应图中的着手；关闭时显示整个棋盘
# @source ab57494cf21e
# @by machine
board-graph-reset-view = 重置视图
    .tooltip = 让图重新适应面板；双击背景也可以

## Screen-reader texts of the board (read aloud, never shown)

# @source fb5ab6df9447
# @by machine
board-access-summary =
    { $width }×{ $height } 棋盘，{ $player ->
        [white] 白方
       *[black] 黑方
    }行棋
# @source f29e444dd667
# @by machine
board-access-name = 围棋棋盘
# @source 64c536bda006
# @by machine
board-access-no-move = 第 { $number } 手，尚未落子。
# @source 9718ab628cc2
# @by machine
board-access-move =
    第 { $number } 手：{ $player ->
        [white] 白
       *[black] 黑
    }{ $is_pass ->
        [yes] 停一手。
       *[no] { $vertex }。
    }
# @source 74f48256c65d
# @by machine
board-access-verdict =
    { $class ->
        [blunder] 大恶手
        [mistake] 恶手
        [inaccuracy] 疑问手
        [slight] 小损
        [good] 好手
        [best] 最佳
        [extra] 类别 { $n }
       *[custom] { $name }
    }，{ $loss } 目。
# @source ed658840d78d
# @by machine
board-access-branches = 后面有 { $count } 个变化。
# @source 3be6e1af9f0d
# @by machine
board-access-point =
    { $point }{ $stone ->
        [black] ，黑子
        [white] ，白子
       *[empty] { "" }
    }{ $last ->
        [yes] ，最后一手
       *[no] { "" }
    }
# @source e3c51f4229a9
# @by machine
board-access-mark =
    { $kind ->
        [triangle] 三角
        [square] 方块
        [circle] 圆圈
        [cross] 叉
       *[label] 标签 { $text }
    }
