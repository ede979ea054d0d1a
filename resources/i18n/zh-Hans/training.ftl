### Scenes: engine-setup-training, main
### Lending the computer to the engine's public training: the Training tab, its status line and failures.

# @source bb8f1341dac0
# @by machine
training-tab = 训练
# @source aad409831003
# @by machine
training-intro = 你的电脑会自我对弈，并把棋局发送到 katagotraining.org，用于训练下一个模型。
# @source d019cf32e3d9
# @by machine
training-create-account = 在 katagotraining.org 创建账户
# @source 20e093906973
# @by machine
training-name = 名称
# @source 99ecf3563459
# @by machine
training-password = 密码
# @source 7f01235cd19c
# @by machine
training-sign-in = 登录
# @source fadf171824a4
# @by machine
training-signed-in = 已登录为 { $name }
# @source ae5ade4bb0b1
# @by machine
training-sign-out = 退出登录
# @source 891ddd456907
# @by machine
training-games = 同时对局数
    .tooltip = 多一些能让快速 GPU 保持忙碌；少一些能给电脑留出更多余力。下次开始时生效。
# @source c724661d561f
# @by machine
training-when = 贡献时机
# @source 1c254a29fd41
# @by machine
training-when-always = 始终
# @source 8fb15e25790f
# @by machine
training-when-idle = 空闲时
    .tooltip = 仅在一段时间无人使用电脑后运行，有人使用时立即暂停
# @source 609711d36288
# @by machine
training-idle-after = 空闲
# @source a1146530505f
# @by machine
training-idle-minutes = 分钟后
# @source b55df27b82e7
# @by machine
training-screensaver-use = 用作屏幕保护程序
    .tooltip = 每当屏幕保护程序启动时显示正在进行的对局
# @source b806087a494c
# @by machine
training-screensaver-failed = 无法设置屏幕保护程序：{ $message }
# @source f455d2baf59b
# @by machine
training-log = KataGo 的输出
# @source df95263c8825
# @by machine
training-status-paused = 电脑使用中，已暂停
# @source d34da54025cf
# @by machine
training-status-waiting-idle = 正在等待电脑空闲
# @source e86b1c7549b1
# @by machine
training-status-connecting = 正在连接 katagotraining.org…
# @source d697df24a62a
# @by machine
training-status-checking = 正在检查 GPU…
# @source ecb592308d6e
# @by machine
training-status-testing = 正在测试模型…
# @source b372a67c9096
# @by machine
training-status-stopping = 正在停止…
# @source 737f68b6d0e0
# @by machine
training-status-downloading = 正在下载 { $network }：{ $percent }%
# @source 43511073f07d
# @by machine
training-status-playing = 正在进行 { $games } 局对局
# @source a776794d85bc
# @by machine
training-rate = 每秒 { $rate } 次评估
# @source 5c45c52c1b9f
# @by machine
training-uploaded = 已上传 { $count } 局
# @source 72922083e939
# @by machine
training-status-stopped = 未在贡献
# @source 40a2cf1da356
# @by machine
training-no-login = 请先登录。
# @source 9eee1795744d
# @by machine
training-no-engine = 没有可运行的 KataGo。请在 分析 › 引擎与模型 中设置。
# @source dccb7ac92b3a
# @by machine
training-io = 无法启动 KataGo：{ $message }
# @source f15a667c0646
# @by machine
training-failed-exit = KataGo 意外停止（退出状态 { $code }）。
# @source 58a4a80c2537
# @by machine
training-failed-killed = KataGo 意外停止。
# @source 53cbea0d53c6
# @by machine
training-failed-unsupported = 此 KataGo 构建时未包含贡献功能。请在 分析 › 引擎与模型 中更新。
# @source 147aed7d1fde
# @by machine
training-failed-email = katagotraining.org 尚未验证此账户的电子邮件地址。请打开它发送的链接，然后重新开始。
# @source 5cf7af124801
# @by machine
training-failed-login = katagotraining.org 不接受此名称和密码。请退出登录后重新登录。
# @source c3b3e6920c08
# @by machine
training-failed-server = katagotraining.org 返回 { $status }：{ $detail }
# @source b6d68e388c86
# @by machine
training-failed-other = KataGo 已停止：{ $message }
# @source 9753764eb0fa
# @by machine
training-retrying = 一分钟后重新开始。
# @source 7e178331e5ef
# @by machine
training-bar-open = 显示正在进行的对局
# @source 59885325c313
# @by machine
training-window-title = 训练对局
# @source 7ecaa557398a
# @by machine
training-open = 打开
# @source 040995397a0c
# @by machine
training-game = { $black } – { $white }
# @source 7ab24d547e42
# @by machine
training-ended = 已结束
# @source 36e394d3a38f
# @by machine
training-abandoned = 已中止
# @source 5606a47abeb7
# @by machine
training-rating = 等级分对局
# @source 9b38dcc3ae09
# @by machine
training-move = 第 { $number } 手
# @source e7f244354b8b
# @by machine
training-waiting = 对局开始后会显示在这里。
# @source d1ac4ca6c2a2
# @by machine
training-screensaver-start = 在引擎菜单中开启 KataGo 训练，即可在这里观看其对局。
# @source d4ca6ddf3367
# @by machine
training-toggle = KataGo 训练
    .tooltip = 将这台电脑借给 KataGo 训练。可在此处或用停止按钮停止。
# @source 8864b4cab485
# @by machine
training-set-up = 设置 KataGo 训练…
