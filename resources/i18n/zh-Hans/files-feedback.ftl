### Scenes: report-bug, make-suggestion
### The Report a Bug and Make a Suggestion windows, and the notices about sending them.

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
