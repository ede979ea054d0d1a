### Scenes: report-bug, make-suggestion
### The Report a Bug and Make a Suggestion windows, and the notices about sending them.

# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = 버그 신고
# @source 5da33eaa9eed
# @by machine
files-feedback-bug-intro = 무엇을 했는지, 무엇을 기대했는지, 대신 무슨 일이 일어났는지 적어 주세요.
# @source ea43c646f119
# @by machine
files-feedback-bug-question = 무엇이 잘못되었나요?
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = 제안하기
# @source 53f2d528ea65
# @by machine
files-feedback-suggestion-intro = 아이디어, 기능 요청 등 전하고 싶은 무엇이든 알려 주세요.
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = 무엇을 보고 싶으신가요?
# @source b91f297ffa3e
# @by machine
files-feedback-include-game = 현재 대국 포함
# @source 6b739d20f898
# @by machine
files-feedback-include-game-note = 대국은 Tavro.AI 개발자가 버그를 재현하고 고치는 데에만 사용합니다. 공유되지 않습니다.
# @source 2fdab84618fa
# @by machine
files-feedback-system-note = 보고와 함께 전송됨: 운영 체제, CPU, 그래픽 카드, 엔진 버전.
# @source 1ca6643bdad3
# @by machine
files-feedback-send = 보내기
# @source 4cc676ac3979
# @by machine
files-feedback-thanks =
    { $kind ->
        [bug] 감사합니다. 버그 신고를 보냈습니다.
       *[suggestion] 감사합니다. 제안을 보냈습니다.
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = 닫기
# @source d66146680001
# @by machine
files-feedback-sent =
    { $kind ->
        [bug] 버그 신고를 보냄
       *[suggestion] 제안을 보냄
    }
# @source a90d8b4a05b8
# @by machine
files-feedback-not-sent =
    { $kind ->
        [bug]
            버그 신고를 보내지 못했습니다: { $reason ->
                [no-client] 이 빌드는 보고를 보낼 수 없습니다
               *[dropped] 보고 서비스가 거절했습니다
            }
       *[suggestion]
            제안을 보내지 못했습니다: { $reason ->
                [no-client] 이 빌드는 보고를 보낼 수 없습니다
               *[dropped] 보고 서비스가 거절했습니다
            }
    }
# @source 96883f70288e
# @by machine
files-feedback-game-failed = 버그 신고를 보내지 못했습니다: 대국을 쓸 수 없습니다: { $error }
