### Scenes: main, file-browser, report-bug, make-suggestion, layouts, logs
### Record files: names and titles of the open game, opening, saving, finding and the file browser's texts;
### the Report a Bug and Make a Suggestion windows; layout files; the Logs window.

# @source c0319c007d6c
# @by machine
files-title =
    { $kind ->
        [file] { $name }
        [imported] { $name } · 가져옴
        [pasted] 붙여넣은 기보 · 가져옴
        [server] { $server }: { $black } 대 { $white } · 가져옴
       *[untitled] 제목 없음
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
files-unsaved-edits-and-analysis = 이 대국에 저장하지 않은 변경과 분석이 있습니다.
# @source bee1ce976e1b
# @by machine
files-unsaved-edits = 이 대국에 저장하지 않은 변경이 있습니다.
# @source 4d2d1aebcc06
# @by machine
files-unsaved-analysis = 이 대국에 저장하지 않은 분석이 있습니다.
# @source 6823a37436b8
# @by machine
files-unsaved-nothing = 이 대국에 저장하지 않은 변경이 없습니다.
# @source 8b92328325c2
# @by machine
files-rules-japanese = 일본 규칙
# @source 899abe1a1b5a
# @by machine
files-rules-chinese = 중국 규칙
# @source 967eb7a07c5b
# @by machine
files-rules-korean = 한국 규칙
# @source 941391020641
# @by machine
files-rules-aga = AGA
# @source 543cabf86425
# @by machine
files-rules-tromp-taylor = Tromp-Taylor
# @source e41ee87fe263
# @by machine
files-rules-new-zealand = 뉴질랜드
# @source a4599dbb6b0c
# @by machine
files-rules-stone-scoring = 돌 세기
# @source 9398b5f11aac
# @by machine
files-rules-ing = 응씨 규칙
# @source 96f72b711514
# @by machine
files-load-failed =
    { $path }을(를) 열 수 없습니다: { $kind ->
        [unterminated] { $line }번째 줄에서 시작한 값이 닫히지 않습니다
        [no-games] 파일에 대국이 없습니다
        [empty] { $format } 기보에 대국자도 수도 없습니다
        [too-few-lines] { $format } 기보는 { $found }줄이며 { $needed }줄이 필요합니다
        [not-go] 기보가 바둑 대국이 아닙니다
        [too-large] 바둑판이 { $max }×{ $max }보다 큽니다
       *[unreadable] { $error }
    }
# @source 5d4bf6c7cd0b
# @by machine
files-paste-failed =
    기보를 붙여넣을 수 없습니다: { $kind ->
        [unterminated] { $line }번째 줄에서 시작한 값이 닫히지 않습니다
        [no-games] 텍스트에 대국이 없습니다
        [empty] { $format } 기보에 대국자도 수도 없습니다
        [too-few-lines] { $format } 기보는 { $found }줄이며 { $needed }줄이 필요합니다
        [not-go] 기보가 바둑 대국이 아닙니다
        [too-large] 바둑판이 { $max }×{ $max }보다 큽니다
       *[unreadable] { $error }
    }
# @source ec7e4bf16aaf
# @by machine
files-no-games = 파일에 대국이 없습니다
# @source 9f0b0c086480
# @by machine
files-not-a-regular-file = 일반 파일이 아닙니다
# @source 8d21a604297b
# @by machine
files-too-large = 파일이 { $limit } MiB보다 큽니다
# @source 3256d3bab1f1
# @by machine
files-warning-more-games = 파일에 열지 않은 대국이 { $count }개 더 있습니다
# @source c72ac86ca8fb
# @by machine
files-warning-analysis-one = { $move_number }수의 분석을 읽을 수 없습니다 ({ $error })
# @source 5b11bb05b203
# @by machine
files-warning-analysis-many = { $count }개 국면의 분석을 읽을 수 없습니다. 첫 번째는 { $move_number }수입니다 ({ $error })
# @source 8d745457ca54
# @by machine
files-warning-undecodable = { $count }개의 문자를 { $encoding }(으)로 읽을 수 없어 �로 표시합니다
# @source 3c84f0b909fe
# @by machine
files-warning-board-size = 바둑판 크기 “{ $value }”를 읽을 수 없어 19 × 19로 표시합니다
# @source 231fe2c91168
# @by machine
files-imported = { $name }을(를) 가져왔습니다
# @source 5f931fc9fe68
# @by machine
files-opened = { $server }에서 { $black } 대 { $white }을(를) 열었습니다
# @source e2207fbd073d
# @by machine
files-opened-with-warnings = { $server }에서 { $black } 대 { $white }을(를) 열었습니다. 경고: { $warnings }
# @source 96a7288ff949
# @by machine
files-pasted = 클립보드에서 SGF를 붙여 넣었습니다
# @source 23c35ce53423
# @by machine
files-pasted-with-warnings = 클립보드에서 SGF를 붙여 넣었습니다(경고 있음): { $warnings }
# @source 809f0fb9f539
# @by machine
files-paste-imported = 클립보드에서 { $format } 기보를 가져왔습니다. 저장할 때 .sgf 경로를 묻습니다
# @source 1e7829486fd2
# @by machine
files-paste-imported-with-warnings = 클립보드에서 { $format } 기보를 가져왔습니다(경고: { $warnings }). 저장할 때 .sgf 경로를 묻습니다
# @source 04aedfb74226
# @by machine
files-drop-open = 놓으면 { $name }을(를) 엽니다
# @source 0c88dcbbb5b9
# @by machine
files-drop-not-a-record = { $name }은(는) 기보가 아닙니다
# @source 8f7092beea5b
# @by machine
files-saved = { $path }을(를) 저장했습니다
# @source f3400749cd26
# @by machine
files-saved-missed =
    { $path }을(를) 저장했지만 { $missed ->
        [edits] 저장 중의 변경은 파일에 없습니다
       *[analysis] 저장 중에 도착한 분석은 파일에 없습니다
    }
# @source 8408b9577db4
# @by machine
files-save-again = 다시 저장
# @source d30250d1103d
# @by machine
files-save-failed = { $path }을(를) 저장할 수 없습니다: { $error }
# @source a58be832e394
# @by machine
files-save-as = 다른 이름으로 저장…
# @source c3bcac70e8d5
# @by machine
files-saved-without-analysis = 분석 없이 저장했습니다: { $path }
# @source d74ac1b2f9d0
# @by machine
files-save-without-analysis-failed = 분석 없이 저장할 수 없습니다: { $error }
# @source 618624ae3518
# @by machine
files-recovery-write-failed = 저장하지 않은 작업이 보호되지 않습니다. 복구 사본을 쓸 수 없습니다 ({ $error })
# @source caea87fc4a0b
# @by machine
files-recovery-failed = 저장하지 않은 대국을 복원할 수 없습니다: { $error }
# @source e62fddd215bb
# @by machine
files-url-not-a-link = 기보 링크가 아닙니다: { $link }
# @source cd236f2617f0
# @by machine
files-url-not-found = 그 주소에서 아무것도 찾지 못했습니다.
# @source a2c281d1666b
# @by machine
files-url-unnamed-black = 흑
# @source 29151e0f045e
# @by machine
files-url-unnamed-white = 백
# @source 45f51093960c
# @by machine
files-find-none = 일치 없음
# @source 6daba21933f2
# @by machine
files-find-position = { $at } / { $total }
# @source 33faa79d255e
# @by machine
files-browser-cell-not-a-model = 모델이 아님
# @source b23ebe818bf1
# @by machine
files-preview-unreadable = 읽을 수 없습니다
# @source 7d325ee80710
# @by machine
files-preview-not-a-file = 일반 파일이 아닙니다
# @source 653489abf7fe
# @by machine
files-preview-io = 읽을 수 없습니다: { $error }
# @source c4f03b09d095
# @by machine
files-place-home = 홈
# @source da4ee97b110d
# @by machine
files-place-desktop = 바탕 화면
# @source 59b715633d55
# @by machine
files-place-documents = 문서
# @source fc53ad9c2a54
# @by machine
files-place-downloads = 다운로드
# @source b560b97a18f0
# @by machine
files-place-music = 음악
# @source f0756689dd77
# @by machine
files-place-pictures = 사진
# @source 1d0be85a3282
# @by machine
files-place-videos = 동영상
# @source 7bb421ea0988
# @by machine
files-place-computer = 컴퓨터
# @source 998e3e57e741
# @by machine
files-warnings-more = 외 { $count }건
# @source 275a83df9fdc
# @by machine
files-read-with-warnings = 기보를 경고와 함께 읽었습니다: { $warnings }
# @source e2a8fea5b1ec
# @by machine
files-settings-problems = 설정에 문제가 있습니다: { $warnings }
# @source d80dce27e4a1
# @by machine
files-browser-title-executable = KataGo 프로그램 선택
# @source e1469f7b4bde
# @by machine
files-browser-title-model = 모델 파일 선택
# @source 1a3823e72a48
# @by machine
files-browser-title-record = 기보 열기
# @source 0ee6a662b9f7
# @by machine
files-browser-open = 열기
# @source 7227cad1d529
# @by machine
files-browser-choose = 선택
# @source aabc4e862137
# @by machine
files-browser-cancel = 취소
# @source 90508436f7e5
# @by machine
files-browser-back = 뒤로
    .tooltip = 이전 폴더로 돌아가기 (Alt+←)
# @source d244c25e8854
# @by machine
files-browser-forward = 앞으로
    .tooltip = 다음 폴더로 가기 (Alt+→)
# @source 937d2b883ce1
# @by machine
files-browser-up = 위로
    .tooltip = 이 폴더를 담은 폴더 (Backspace)
# @source 5b682502a5f7
# @by machine
files-browser-refresh = 이 폴더 다시 읽기
# @source 68528187baea
# @by machine
files-browser-path = 폴더 또는 파일 경로
# @source 8682f6ff1ff5
# @by machine
files-browser-search = 검색
# @source 22071afbe3f6
# @by machine
files-browser-view-list = 목록으로 보기
# @source d5b95f56d41f
# @by machine
files-browser-view-thumbnails = 최종 국면을 미리보기로 보기
# @source dfbf9d563c64
# @by machine
files-browser-filter-format = 한 가지 기보 형식만 보기
# @source ee61a33f8608
# @by machine
files-browser-format = 기보 형식 선택
# @source 7d55d54c623c
# @by machine
files-browser-format-any = 모든 파일
# @source ea79296c14ac
# @by machine
files-browser-katago-only = KataGo 프로그램만 보기
# @source d7b686576372
# @by machine
files-browser-settings = 탐색기 설정
# @source a633e33a4bd4
# @by machine
files-browser-show-hidden = 숨김 파일 보기
# @source ed1152e8a53a
# @by machine
files-browser-thumbnail-size = 미리보기 크기
# @source 5f1da857ca98
# @by machine
files-path-missing = 이 경로에는 파일이나 폴더가 없습니다.
# @source fdb831b9fddf
# @by machine
files-path-unusable = 이 파일은 여기서 열 수 없습니다.
# @source 416e97e85f44
# @by machine
files-browser-reading = 파일을 읽는 중…
# @source 68e90fdf4c1b
# @by machine
files-browser-not-a-model = 이 파일은 KataGo 모델이 아닙니다.
# @source 1264ed1d5411
# @by machine
files-details-komi = 덤 { $komi }
# @source 4e0e4044694a
# @by machine
files-details-handicap = 접바둑 { $stones }
# @source 34d256c04c04
# @by machine
files-details-final-position = { $name }의 최종 국면
# @source 176041fd2254
# @by machine
files-details-size = { $width }×{ $height }
# @source ddd720354d6d
# @by machine
files-details-model-format = 형식 { $version }
# @source d7aea5d87345
# @by machine
files-details-model-run = 학습 { $run }
# @source a64fe0eb22a9
# @by machine
files-details-model-steps = { $count } 스텝
# @source f823742902ef
# @by machine
files-details-model-rows = 데이터 { $count } 행
# @source 2fcdfd050036
# @by machine
files-details-too-large = 미리 보기에는 너무 큼 ({ $size })
# @source 995824c5b895
# @by machine
files-column-name = 이름
# @source 78566831e55d
# @by machine
files-column-size = 크기
# @source 4eb97d6349d2
# @by machine
files-column-modified = 수정일
# @source 24dd31cba73f
# @by machine
files-column-network = 네트워크
# @source cfa5ebaab0fc
# @by machine
files-column-black = 흑
# @source cfac49103d61
# @by machine
files-column-white = 백
# @source 0a7bb6c8e2c5
# @by machine
files-column-result = 결과
# @source 75190e4f73a8
# @by machine
files-column-date = 날짜
# @source 6ad1cde41caa
# @by machine
files-browser-network = { $blocks } × { $channels }
# @source c08c9ca540c9
# @by machine
files-browser-cell-unreadable = 읽을 수 없음
# @source bf71641796b8
# @by machine
files-browser-cell-too-large = 너무 큼
# @source e62952509fb8
# @by machine
files-browser-player = { $name } ({ $rank })
# @source 9519d676a5f5
# @by machine
files-listing-failed = 이 폴더의 목록을 읽을 수 없습니다: { $error }
# @source ded271db92d2
# @by machine
files-browser-thumbnail = { $name }의 최종 국면
# @source c320886954fc
# @by machine
files-date-pick = 달력에서 날짜 고르기
# @source b53300a35e93
# @by machine
files-date-previous = 이전 달
# @source 07bda942d95b
# @by machine
files-date-next = 다음 달
# @source c072fc43bdee
# @by machine
files-date-today = 오늘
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

## Layout files

# @source 41b8f53af467
# @by machine
files-layouts-read-failed = 레이아웃을 읽지 못했습니다: { $error }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = 레이아웃 파일은 1MB보다 작아야 합니다.
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = 올바르지 않은 레이아웃 파일: { $error }
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = 지원하지 않는 레이아웃 버전: { $version }
# @source f822185c32a1
# @by machine
files-layouts-write-failed = 레이아웃을 쓰지 못했습니다: { $error }
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = 레이아웃 “{ $name }”을(를) 가져왔습니다
# @source 7146880fb1dd
# @by machine
files-layouts-exported = 레이아웃을 { $path }(으)로 내보냈습니다
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = 가져온 레이아웃
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = 레이아웃
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = 레이아웃 JSON
# @source 4e0fca992037
# @by machine
files-layouts-intro = 패널 배치와 표시 옵션을 저장하거나 레이아웃을 JSON 파일로 주고받습니다.
# @source c22ad65615fe
# @by machine
files-layouts-name = 이름
# @source 464982f5d0d3
# @by machine
files-layouts-save = 현재 레이아웃 저장
# @source eac7c24619de
# @by machine
files-layouts-replace = 저장된 레이아웃 바꾸기
# @source fab85fef3683
# @by machine
files-layouts-import = 레이아웃 가져오기…
# @source 3b9da1f72091
# @by machine
files-layouts-export-current = 현재 레이아웃 내보내기…
# @source 3c24178f9b2a
# @by machine
files-layouts-none = 저장된 레이아웃이 아직 없습니다.
# @source 4bc58a4b6e5d
# @by machine
files-layouts-use = 레이아웃 사용
# @source 16e85d70be78
# @by machine
files-layouts-export = 내보내기…
# @source e46cc2bdd1a6
# @by machine
files-layouts-delete = 삭제
# @source d233f8719429
# @by machine
files-layouts-deleted = 레이아웃 “{ $name }”을(를) 삭제했습니다

## Logs window

# @source 8e3b327640f9
# @by machine
files-logs-title = 로그
# @source 54dc969223e7
# @by machine
files-logs-intro = 이번 세션에서 Tavro.AI가 기록한 내용입니다.
# @source 7951cc6fb08b
# @by machine
files-logs-clear = 지우기
# @source 55f1a498b1ab
# @by machine
files-logs-copy = 복사
# @source 674dea11f140
# @by machine
files-logs-empty = 아직 아무것도 없습니다.
# @source c08094f7a2fd
# @by machine
files-game-copy-failed = 기보를 복사할 수 없습니다: { $error }
# @source c9cfe105f22f
# @by machine
files-no-file-dialog = 이 데스크톱에서는 파일 대화 상자를 사용할 수 없습니다

## Notices of the App about the game, the engine and the settings

# @source cc29749cacc6
# @by machine
files-game-copied = 기보를 클립보드에 복사했습니다({ $bytes }바이트)
# @source 1227c88c7fef
# @by machine
files-drop-others = { $name }만 열었습니다. 기보는 한 번에 하나만 열립니다(그 밖에 놓은 파일: { $count }개)
# @source e732b7943e36
# @by machine
files-engine-failed = 엔진을 시작하지 못했습니다: { $message }
# @source 8f5fdcaba04c
# @by machine
files-result-set = 결과를 { $result }(으)로 정했습니다
# @source b08fd5fb08c3
# @by machine
files-settings-save-failed = 설정을 저장할 수 없습니다: { $error }
# @source d2ed30a0e034
# @by machine
files-places-recent = 최근 폴더
# @source 218965c7603c
# @by machine
files-mode-stopped =
    { $mode ->
        [deeper] ‘더 깊이 분석’
        [equalize] ‘방문 수 고르기’
        [sweep] ‘대국 전체 분석’
       *[alternatives] ‘다른 수 찾기’
    }을(를) 멈췄습니다. { $reason ->
        [refused] 엔진이 요청을 거부했습니다
        [done] 더 살펴볼 것이 없습니다
       *[unanswered] 엔진이 응답하지 못했습니다
    }.
# @source 9a4efaedc3bc
# @by machine
files-board-too-large = 이 엔진은 { $limit }×{ $limit }까지의 바둑판만 읽습니다. 이 대국의 { $width }×{ $height } 바둑판은 분석하지 않습니다.
# @source 2f4d3ee44625
# @by machine
files-engine-refused = 엔진이 이 대국의 국면 분석을 거부했습니다: { $reason }
# @source 63e7a83a4d60
# @by machine
files-mode-settled =
    { $mode ->
        [deeper] ‘더 깊이 분석’
       *[equalize] ‘방문 수 고르기’
    }을(를) 멈췄습니다. { $why ->
        [settled] 분석이 안정되었습니다
       *[limit] 방문 수 한도에 도달했습니다
    }.
# @source e7a67d0bdeb9
# @by machine
files-visit-limit-raised = 모든 국면이 이미 방문 수 한도에 도달해서 한도를 { $visits }(으)로 올렸습니다
# @source f7c58a3d62c3
# @by machine
files-verifying =
    발견을 검증합니다: { $count }개 국면, 방문 수 { $visits }{ $raised ->
        [yes] (방문 수 한도를 올렸습니다)
       *[no] { "" }
    }
# @source 6341d59f5e76
# @by machine
files-recovery-title = 저장하지 않은 기보를 복원할까요?
# @source d3d00eb9b46c
# @by machine
files-layouts-title = 레이아웃
# @source f78c69012f8d
# @by machine
files-game-info-title = 대국 정보
# @source 339955b259d0
# @by machine
files-reanalyze-title = 대국 다시 분석
# @source 03da9cde0bb4
# @by machine
files-url-title = URL에서 열기
# @source 449ad9ba664a
# @by machine
files-new-title = 새 대국
# @source 12a39b623eda
# @by machine
files-replace-title = 이 기보를 바꿀까요?
# @source 96755b3058c7
# @by machine
files-discard-title = 모든 분석을 버릴까요?
# @source 60db62b2c36a
# @by machine
files-standard-layout-title = 레이아웃을 바꿀까요?
# @source b3d730b27f78
# @by machine
files-paste-link-unreadable = 붙여 넣은 링크 { $link }은(는) { $command }(으)로 열 수 있는 기보를 가리키지 않습니다
# @source ddb1c13ad1a2
# @by machine
files-network-differs = 이 파일은 { $active }이(가) 아니라 { $networks }(으)로 분석되었습니다
# @source 6577774e15ec
# @by machine
files-recompute = 다시 계산
# @source b73091e7f0cc
# @by machine
files-recovery-prompt = 지난번 프로그램을 닫을 때 { $name }이(가) 저장되지 않았습니다. { $ago } 전에 쓴 사본이 남아 있습니다. 복원할까요?
# @source 4338b303e87c
# @by machine
files-recovery-restore = 복원
# @source 93725e7fc84f
# @by machine
files-recovery-discard = 버리기
# @source 1d185885c69c
# @by machine
files-url-hint = 기보 링크 (https://…)
# @source 961c8af0cb2d
# @by machine
files-url-open = 열기
# @source 1bccb1e45f0b
# @by machine
files-url-downloading = 내려받는 중…

## File browser: places sections and the save mode

# @source 7fe1f4b5554e
# @by machine
files-places-system = 시스템
# @source c99f99eeb74a
# @by machine
files-places-drives = 드라이브
# @source cf7d09c81de1
# @by machine
files-browser-title-save = 기보 저장
# @source 015dcf0b4f36
# @by machine
files-browser-title-folder = 폴더 선택
# @source d841f29edbf1
# @by machine
files-browser-save = 저장
# @source 051e752e9401
# @by machine
files-browser-file-name = 이름:
# @source 030b6f6b85be
# @by machine
files-browser-replace = “{ $name }” 파일이 이미 있습니다. 바꾸려면 저장을 한 번 더 누르세요.
# @source d85ff7c17b11
# @by machine
files-variation-failed = 이 변화의 나머지를 추가하지 못했습니다: { $reason }
# @source 2168dad88e64
# @by machine
files-quit-title = 저장하지 않은 변경 사항
# @source 1218c60f64dd
# @by machine
files-quit-save = 저장하고 종료
# @source 08bff69a1325
# @by machine
files-quit-discard = 저장하지 않고 종료
# @source 886b517426ca
# @by machine
files-quit-cancel = 취소
# @source a934c7cbc9fe
# @by machine
files-quit-saving = 종료하기 전에 대국을 저장하는 중…
# @source 7fcff6f431b8
# @by machine
files-replace-prompt =
    { $source ->
        [clipboard] 열린 대국을 붙여 넣은 대국({ $nodes }개 노드, { $moves }수)으로 바꿀까요?
        [server] 열린 대국을 { $server }의 { $black } 대 { $white }({ $nodes }개 노드, { $moves }수)으로 바꿀까요?
       *[path] 열린 대국을 { $name }({ $nodes }개 노드, { $moves }수)으로 바꿀까요?
    }
# @source 4ff985f53bd5
# @by machine
files-replace-new-prompt = 열린 대국을 새 대국으로 바꿀까요?
# @source 8312cda18177
# @by machine
files-replace-recovery-prompt = 열린 대국을 복원한 대국으로 바꿀까요?
# @source 0dbc6de0ec6a
# @by machine
files-replace-pasted-warnings = 붙여 넣은 기보를 경고와 함께 읽었습니다: { $warnings }
# @source b31398ec1cb5
# @by machine
files-replace-save = 먼저 저장
# @source cc96944f9a6d
# @by machine
files-replace-replace = 바꾸기
# @source c003ff8dd5f1
# @by machine
files-replace-cancel = 취소
# @source fa21470850f9
# @by machine
files-replace-saving = 열린 대국을 저장하는 중…
# @source 13e71059225a
# @by machine
files-replace-canceled =
    { $verb ->
        [paste] 붙여 넣기를 취소했습니다. 대국은 그대로입니다
       *[open] 열기를 취소했습니다. 대국은 그대로입니다
    }
# @source a955034cbc58
# @by machine
files-replace-new-canceled = 새 대국을 취소했습니다. 대국은 그대로입니다
# @source 3bbb4877a1a4
# @by machine
files-replace-recovery-canceled = 복원을 취소했습니다. 저장하지 않은 대국은 다음 시작 때 다시 제안됩니다
# @source 25b486d2dc86
# @by machine
files-discard-text = 파일에 있는 것까지 포함해 이 대국에 저장된 모든 분석을 버리고 대국을 다시 분석합니다.
# @source 22a3e57be555
# @by machine
files-discard-discard = 버리기
# @source be09a59be570
# @by machine
files-discard-cancel = 분석 유지
# @source 0a036be9d214
# @by machine
files-new-black = 흑
# @source fcd42050bfdf
# @by machine
files-new-white = 백
# @source cd4f04cd6d5e
# @by machine
files-new-rank-hint = 급수
# @source b0349fab545e
# @by machine
files-new-black-rank = 흑의 급수
# @source 6b8a878a81eb
# @by machine
files-new-white-rank = 백의 급수
# @source 7facd2af9395
# @by machine
files-new-game-name = 대국 이름
# @source 810b2068cac7
# @by machine
files-new-event = 대회
# @source 18f522cbd7de
# @by machine
files-new-date = 날짜
# @source ce7e9f624112
# @by machine
files-new-rules = 규칙
# @source 3fe63bbf5ca0
# @by machine
files-new-other = 기타…
# @source 6d3fd09c6003
# @by machine
files-new-rules-other-hint = 규칙 이름
# @source 5355c8351b33
# @by machine
files-new-rules-other-name = 규칙 이름
# @source 863373a0e230
# @by machine
files-new-rules-other-analyzed = { $rules }(으)로 분석
# @source 895d34b060a5
# @by machine
files-new-size = 크기
# @source 6ed54f2ca34a
# @by machine
files-new-size-value = { $width } × { $height }
# @source 6c847ee3bb0f
# @by machine
files-new-size-width = 너비
# @source 95193775c250
# @by machine
files-new-size-height = 높이
# @source 0116c5243e64
# @by machine
files-new-handicap = 접바둑
# @source 22cff07714b0
# @by machine
files-new-handicap-none = 없음
# @source 91248e888d9d
# @by machine
files-new-handicap-stones = { $stones }점
# @source 75a19ba43653
# @by machine
files-new-placement = 배치
# @source 58dacc9d389d
# @by machine
files-new-placement-fixed = 고정(화점)
# @source e966efd4484b
# @by machine
files-new-placement-free = 자유(흑이 놓음)
# @source 013ca3560e5f
# @by machine
files-new-handicap-unavailable = 이 바둑판에는 이 치석 수에 맞는 화점이 없습니다
# @source 94e5b634a123
# @by machine
files-new-komi = 덤
# @source a811926c3417
# @by machine
files-new-main-time = 기본 시간
# @source 3925710a42ec
# @by machine
files-new-main-time-unit = 분
# @source 86c8af22dab2
# @by machine
files-new-overtime = 초읽기
# @source 7ba72238309f
# @by machine
files-new-overtime-hint = 예: 5x30 초읽기
# @source 471733fd6551
# @by machine
files-new-create = 만들기
# @source c6fb00cd8bd4
# @by machine
files-new-cancel = 취소
# @source f1103ba01caa
# @by machine
files-game-info-black = 흑
# @source c72b554c67da
# @by machine
files-game-info-black-rank = 흑의 급수
# @source 22b2c83ab654
# @by machine
files-game-info-white = 백
# @source 77a197e92b11
# @by machine
files-game-info-white-rank = 백의 급수
# @source bf644d437279
# @by machine
files-game-info-result = 결과
# @source 6a460c0a9941
# @by machine
files-game-info-date = 날짜
# @source 321d3a22799a
# @by machine
files-game-info-event = 대회
# @source c6f616e963e1
# @by machine
files-game-info-place = 장소
# @source d2afe607554c
# @by machine
files-game-info-game-name = 대국 이름
# @source 2056c5b9899e
# @by machine
files-game-info-komi = 덤
# @source 691915b16bff
# @by machine
files-game-info-rules = 규칙
# @source 2f991295e133
# @by machine
files-game-info-note = 적용을 누르면 변경 사항이 대국에 기록되고, 실행 취소로 되돌릴 수 있습니다. 바둑판 크기와 치석은 여기서 바꾸지 않습니다.
# @source daffb92d0c43
# @by machine
files-game-info-apply = 적용
    .tooltip = 변경 사항을 대국에 기록합니다(실행 취소 한 단계)
# @source c1b9a35c5c36
# @by machine
files-game-info-revert = 되돌리기
    .tooltip = 대국의 값을 다시 표시합니다
# @source 7a3856ff9004
# @by machine
files-game-info-unchanged = 변경 없음
# @source a2eb74758171
# @by machine
files-game-info-updated = 대국 정보를 업데이트했습니다
# @source 6ce0b3410740
# @by machine
files-reanalyze-visits = 수당 방문 수
    .tooltip = 엔진이 각 국면을 탐색하는 깊이(1부터 10,000,000까지)
# @source ea118964bfbd
# @by machine
files-reanalyze-mistakes = 손해만
    .tooltip = 검토에서 손해로 센 수(부정확한 수 이상)만
# @source b89ddf286bbe
# @by machine
files-reanalyze-range = 수 범위
# @source 04a3e405794a
# @by machine
files-reanalyze-range-whole = 대국 전체, 모든 변화
# @source d7618c96e06f
# @by machine
files-reanalyze-range-to = ~
# @source e544159bc9ad
# @by machine
files-reanalyze-note = 국면은 보고 있는 국면 다음에 분석되므로 검토를 계속 쓸 수 있습니다. Esc를 누르면 모두 멈춥니다.
# @source 5e4a54f134b3
# @by machine
files-reanalyze-needs-engine = 다시 분석은 엔진이 실행될 때까지 기다립니다.
# @source e1e9b8776258
# @by machine
files-reanalyze-start = 다시 분석
# @source ff9b7d8e5292
# @by machine
files-reanalyze-failed = 재분석을 시작할 수 없습니다: { $error }
# @source aba2b4b04528
# @by machine
files-reanalyze-nothing = 일치하는 것이 없음: 대기열에 넣은 수가 없습니다
# @source f02d245bed85
# @by machine
files-reanalyze-queued = 재분석에 추가한 국면: { $count }개(각 { $visits } 방문)
# @source 8101106c26ce
# @by machine
files-standard-layout-text = { $name } 레이아웃이 직접 배치한 패널을 대체하며, 이 배치는 어디에도 저장되어 있지 않습니다. 레이아웃으로 저장하면 나중에 { $restore }에서 되돌릴 수 있습니다.
# @source 3fe62134e448
# @by machine
files-standard-layout-name = 이름
# @source 93ba5deaa147
# @by machine
files-standard-layout-default-name = 내 레이아웃
# @source 81c061c56e49
# @by machine
files-standard-layout-save = 저장 후 전환
# @source 65352dc14f2a
# @by machine
files-standard-layout-switch = 저장하지 않고 전환
# @source c1462d219f89
# @by machine
files-standard-layout-cancel = 취소
# @source c5b5ba99027d
# @by machine
files-standard-layout-saved = 레이아웃을 “{ $name }”(으)로 저장했습니다
# @source 2f66adb173bc
# @by machine
files-find-hint = 수와 주석 찾기
# @source 193b598982cd
# @by machine
files-find-previous = 이전 결과
# @source afa7449c91a0
# @by machine
files-find-next = 다음 결과
# @source 8bcee0e2baa1
# @by machine
files-find-close = 닫기
# @source 7cfd4e372f6c
# @by machine
files-find-bar = 대국에서 찾기
