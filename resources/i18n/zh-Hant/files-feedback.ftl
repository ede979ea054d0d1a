### Scenes: report-bug, make-suggestion
### The Report a Bug and Make a Suggestion windows, and the notices about sending them.

# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = 回報問題
# @source 5da33eaa9eed
# @by machine
files-feedback-bug-intro = 請說明你做了什麼、期望發生什麼，以及實際發生了什麼。
# @source ea43c646f119
# @by machine
files-feedback-bug-question = 出了什麼問題？
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = 提出建議
# @source 53f2d528ea65
# @by machine
files-feedback-suggestion-intro = 想法、功能請求，以及你想告訴我們的任何事情。
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = 你希望看到什麼？
# @source b91f297ffa3e
# @by machine
files-feedback-include-game = 附上目前對局
# @source 6b739d20f898
# @by machine
files-feedback-include-game-note = 該對局僅供 Tavro.AI 開發者重現和修復問題，不會被分享。
# @source 2fdab84618fa
# @by machine
files-feedback-system-note = 隨回報傳送：作業系統、CPU、顯示卡和引擎版本。
# @source 1ca6643bdad3
# @by machine
files-feedback-send = 傳送
# @source 4cc676ac3979
# @by machine
files-feedback-thanks =
    { $kind ->
        [bug] 謝謝。你的問題回報已傳送。
       *[suggestion] 謝謝。你的建議已傳送。
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = 關閉
# @source d66146680001
# @by machine
files-feedback-sent =
    { $kind ->
        [bug] 問題回報已傳送
       *[suggestion] 建議已傳送
    }
# @source a90d8b4a05b8
# @by machine
files-feedback-not-sent =
    { $kind ->
        [bug]
            你的問題回報未傳送：{ $reason ->
                [no-client] 此版本無法傳送回報
               *[dropped] 回報服務拒絕了它
            }
       *[suggestion]
            你的建議未傳送：{ $reason ->
                [no-client] 此版本無法傳送回報
               *[dropped] 回報服務拒絕了它
            }
    }
# @source 96883f70288e
# @by machine
files-feedback-game-failed = 問題回報未傳送：無法寫入對局：{ $error }
