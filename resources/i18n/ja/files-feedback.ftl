### Scenes: report-bug, make-suggestion
### The Report a Bug and Make a Suggestion windows, and the notices about sending them.

# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = 不具合を報告
# @source 5da33eaa9eed
# @by machine
files-feedback-bug-intro = 何をしたか、何を期待したか、実際に何が起きたかを書いてください。
# @source ea43c646f119
# @by machine
files-feedback-bug-question = 何が問題でしたか？
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = 提案する
# @source 53f2d528ea65
# @by machine
files-feedback-suggestion-intro = アイデアや機能の要望など、伝えたいことを何でもどうぞ。
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = どんな機能が欲しいですか？
# @source b91f297ffa3e
# @by machine
files-feedback-include-game = 現在の対局を添付する
# @source 6b739d20f898
# @by machine
files-feedback-include-game-note = 対局は Tavro.AI の開発者が不具合の再現と修正にのみ使用します。共有されることはありません。
# @source 2fdab84618fa
# @by machine
files-feedback-system-note = 報告と一緒に送信されるもの：オペレーティングシステム、CPU、グラフィックカード、エンジンのバージョン。
# @source 1ca6643bdad3
# @by machine
files-feedback-send = 送信
# @source 4cc676ac3979
# @by machine
files-feedback-thanks =
    { $kind ->
        [bug] ありがとうございます。不具合の報告を送信しました。
       *[suggestion] ありがとうございます。提案を送信しました。
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = 閉じる
# @source d66146680001
# @by machine
files-feedback-sent =
    { $kind ->
        [bug] 不具合の報告を送信しました
       *[suggestion] 提案を送信しました
    }
# @source a90d8b4a05b8
# @by machine
files-feedback-not-sent =
    { $kind ->
        [bug]
            不具合の報告は送信されませんでした：{ $reason ->
                [no-client] このビルドは報告を送信できません
               *[dropped] 報告サービスが受け付けませんでした
            }
       *[suggestion]
            提案は送信されませんでした：{ $reason ->
                [no-client] このビルドは報告を送信できません
               *[dropped] 報告サービスが受け付けませんでした
            }
    }
# @source 96883f70288e
# @by machine
files-feedback-game-failed = 不具合の報告は送信されませんでした：対局を書き出せませんでした：{ $error }
