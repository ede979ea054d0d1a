### Scenes: welcome
### The welcome screen of the first launch: the experience cards and the privacy choices.


## The welcome screen of the first launch

# @source c4bede041e4e
# @by machine
welcome-title = 欢迎使用 Tavro.AI
# @source 9128999eeaa2
# @by machine
welcome-intro =
    您想如何开始复盘？
    别担心，您以后随时可以改变主意，并随时自定义布局。
# @source a926ac8f8961
# @by machine
welcome-simple = 简单
    .description = 棋盘、胜率图、棋谱树、摘要和您的评论。
# @source e575cc7aaabd
# @by machine
welcome-advanced = 高级
    .description = 所有复盘面板：失误、着法、棋谱树、候选着法及其图表。
# @source 24157eb135b6
# @by machine
welcome-developer = 开发者
    .description = 引擎的候选着法、通信与队列、对局信息和 SGF 属性。
# @source 909ed3947ab9
# @by machine
welcome-crash-reports = 发送崩溃报告
    .tooltip = 当 Tavro.AI 崩溃或引擎设置失败时，会将出错情况连同操作系统、处理器、显卡以及 KataGo 版本和模型发送给开发者。绝不包含棋谱、姓名或文件夹。您以后可以在 设置 › 常规 中更改。
# @source 6b3eecf8134d
# @by machine
welcome-statistics = 发送匿名统计
    .tooltip = 允许 Tavro.AI 向开发者发送匿名的使用计数。绝不包含棋谱、姓名或文件夹。您以后可以在 设置 › 常规 中更改。
# @source 6e829c0d0fb7
# @by machine
welcome-start = 开始使用
# @source 9fb5a72d46e5
# @by machine
welcome-privacy-note = 两个复选框起初均未勾选：除非你勾选其中一个，否则不会发送任何内容。
