### Scenes: main, engine-stats
### The board and its labels, the notices of the board commands, and the Engine Stats panel.


## Coordinates

# @source 9fb172c08e89
# @by machine
board-vertex-kanji = { $column }-{ $row }
# @source 1edf9231d7cb
# @by machine
board-notice-too-little-for-dead = 죽은 돌을 표시하기에는 분석이 부족합니다
# @source 1514aad9fe5f
# @by machine
board-notice-branch-copied = 가지를 복사했습니다
# @source d4eb4f500be1
# @by machine
board-notice-branch-paste-failed =
    가지를 붙여 넣지 못했습니다: { $kind ->
        [unterminated] 값이나 변화가 닫히지 않았습니다({ $line }번째 줄)
       *[no-games] 텍스트에 기보 트리가 없습니다
    }
# @source fa52590c773f
# @by machine
board-stats-reports = 응답
# @source 0674ba1bdb35
# @by machine
board-stats-interval = 간격
# @source 6575212839fa
# @by machine
board-stats-asked-for = 요청값
# @source 4e4c498cd59e
# @by machine
board-stats-reports-per-second = 응답/초
# @source b41c4f80d86f
# @by machine
board-stats-total = 합계
# @source 713a36548f28
# @by machine
board-stats-partial = 중간 결과
# @source 8f90034fe2d8
# @by machine
board-stats-throughput = 처리량
# @source e838537c3c9d
# @by machine
board-stats-visits-per-second = 방문/초
# @source 6d3f996d27d2
# @by machine
board-stats-visits = 방문 수
# @source 7f6b789f66c4
# @by machine
board-stats-traffic = 통신량
# @source b8f8e5f4c600
# @by machine
board-stats-in-per-second = 수신/초
# @source e7bca957fe3a
# @by machine
board-stats-out-per-second = 송신/초
# @source 083db0a8fd85
# @by machine
board-stats-read = 수신됨
# @source 0cafac18dd85
# @by machine
board-stats-lines-read = 수신 줄 수
# @source d03c509d6c93
# @by machine
board-stats-written = 송신됨
# @source 4e13b542f332
# @by machine
board-stats-lines-written = 송신 줄 수
# @source c9e72d52e12d
# @by machine
board-stats-unparsed = 해석하지 못한 줄
# @source ecaa15c76b78
# @by machine
board-stats-queue = 대기열
# @source 067a99387125
# @by machine
board-stats-in-flight = 처리 중
# @source e21196360060
# @by machine
board-stats-queued = 대기 중
# @source 6c503a6a498b
# @by machine
board-stats-positions = 국면
# @source 3186319d352a
# @by machine
board-stats-process = 프로세스
# @source 2ffb095589af
# @by machine
board-stats-state = 상태
# @source b782965bb11d
# @by machine
board-stats-uptime = 가동 시간
# @source 522c23306a40
# @by machine
board-stats-memory = 메모리
# @source 626f2eae196a
# @by machine
board-stats-restarts = 재시작
# @source d327760ed510
# @by machine
board-stats-version = 버전
# @source d6ca92d0e749
# @by machine
board-stats-model = 모델
# @source b6d6ee2e077d
# @by machine
board-stats-ms = { $ms }ms
# @source 4c3e1f54e688
# @by machine
board-stats-state-ready = 준비됨

## Board menu

# @source dec8bfb6efe1
# @by machine
board-menu-orientation = 방향
# @source 608ea8054a4b
# @by machine
board-menu-panel = 패널
# @source ef214fece515
# @by machine
board-menu-area = 영역
# @source 7f52dfd41d8b
# @by machine
board-blank-hint = 마우스 오른쪽 버튼을 눌러 이 영역의 패널을 선택하세요
# @source fc62101b52c3
# @by machine
board-tooltip-shortcut = 단축키: { $keys }
# @source 6b4e3048a597
# @by machine
board-pass-notice =
    { $player ->
        [white] 백 패스
       *[black] 흑 패스
    }
# @source caf5eb9ad28c
# @by machine
board-toast-more = +{ $count }개 더
# @source eb28ad8e6a80
# @by machine
board-toast-more-tip = 모든 경고와 오류를 보여 주는 도움말 › 로그를 엽니다
# @source e01b2377d8e8
# @by machine
board-toast-dismiss = 닫기
# @source 4fc2923e22e2
# @by machine
board-toast-undo = 실행 취소
# @source 134d989c383c
# @by machine
board-progress-idle = 분석 대기 중
# @source d1302b1d2efd
# @by machine
board-progress-continuous = 연속 분석 중
# @source 7b5e5d9ea018
# @by machine
board-progress-tasks = 분석: { $total }개 중 { $done }개 완료
# @source 46da1bc3b518
# @by machine
board-progress-positions = 분석: { $total }개 국면 중 { $done }개 탐색 완료
# @source 38bfd1762626
# @by machine
board-activity-rainbow = 무지개
# @source 20e730809e02
# @by machine
board-activity-blue-wave = 파란 물결
# @source ead6cece2666
# @by machine
board-activity-solid-blue = 단색 파랑
# @source 5ce870b0cfb9
# @by machine
board-activity-blue-pulse = 파란 맥동
# @source edc857a944ba
# @by machine
board-activity-solid-gray = 단색 회색
# @source 45aa3fbc1a27
# @by machine
board-activity-solid-green = 단색 초록
# @source 7618b71a3130
# @by machine
board-activity-gray-wave = 회색 물결
# @source b30fdaa2e106
# @by machine
board-activity-gray-pulse = 회색 맥동
# @source d6117e5761f8
# @by machine
board-activity-green-wave = 초록 물결
# @source 061c75f81fd4
# @by machine
board-activity-green-pulse = 초록 맥동
# @source 617a5f4c4c6b
# @by machine
board-empty-no-engine = 설정된 엔진이 없습니다.
# @source 62c4ad662338
# @by machine
board-empty-stopped =
    { $has_key ->
        [yes]
            { $scope ->
                [game] 분석이 멈추어 있습니다. { $key } 키를 누르면 대국 전체를 분석합니다.
               *[position] 분석이 멈추어 있습니다. { $key } 키를 누르면 이 국면을 분석합니다.
            }
       *[no] 분석이 멈추어 있습니다.
    }
# @source 8a0889970e78
# @by machine
board-empty-failed = 엔진이 멈추었습니다.
# @source 4b1652a46751
# @by machine
board-graph-note-waiting = 분석을 기다리는 중…

## The influence key and the Count tool's words about the point under the pointer

# @source aefac70f936d
# @by machine
board-influence-better = { $vertex } 유리
# @source 23e0a87915d6
# @by machine
board-score-hover-territory =
    { $owner ->
        [white] 백의 집
       *[black] 흑의 집
    }
# @source 631d588eb70d
# @by machine
board-score-hover-dead =
    { $owner ->
        [black] 죽은 돌 (흑의 집 안)
        [white] 죽은 돌 (백의 집 안)
       *[none] 죽은 돌 (누구의 집도 아님)
    }{ $scoring ->
        [area] { "" }
       *[territory] { " (포로로 계산)" }
    }
# @source 02803a1fd52f
# @by machine
board-score-hover-neutral = 공배
# @source 36f0d576758f
# @by machine
board-score-hover-seki = 빅: 누구의 집도 아닙니다
# @source 78cc79442733
# @by machine
board-score-hover-click =
    { $kill ->
        [yes] 클릭하면 돌 { $stones }개를 죽은 돌로 표시합니다
       *[no] 클릭하면 돌 { $stones }개를 되살립니다
    }
# @source c7e1dc0e0bd9
# @by machine
board-score-hover-shift = Shift+클릭으로 이 연결만 ({ $chain })

## The Move Controls row

# @source 34e95d198b56
# @by machine
board-controls-prev-finding = 이전
# @source c0296b70be7e
# @by machine
board-controls-next-finding = 다음
# @source 117da0049091
# @by machine
board-controls-divider = 수 이동 컨트롤 구분선
# @source 3239b7cbf1e3
# @by machine
board-controls-goto-move = 대국의 이 수 번호로 이동
# @source 61a7f70e7069
# @by machine
board-controls-finding-none = –/{ $total }
# @source 26f62972a15f
# @by machine
board-controls-finding-at = { $at }/{ $total }
# @source bd5913536e78
# @by machine
board-controls-finding-box = 끌거나 번호를 입력해 그 발견으로 이동
# @source a9c477afb5f8
# @by machine
board-controls-no-findings = 이 필터로는 이 수순에 발견이 없습니다
# @source 6440977ca2a0
# @by machine
board-controls-finding-pending = –
    .tooltip = 대국이 분석되면 발견이 나타납니다
# @source 340437605952
# @by machine
board-controls-filter = 발견 필터
    .tooltip = 화살표와 상자가 따라갈 발견의 대상(누구의 수, 어떤 종류)을 고릅니다.

## The Moves panel

# @source 7e5a3f3273a6
# @by machine
board-move-details-none = 아직 수가 없습니다
# @source 8f56078f3377
# @by machine
board-move-details-shape-help = 클릭하면 모양 도움말 보기
    .tooltip = 수의 모양 이름을 클릭하면 모양 설명도 엽니다
# @source de59bfc49376
# @by machine
board-move-details-hover-moves = 가리킨 수를 바둑판에 보기
    .tooltip = 포인터가 수 위에 있는 동안 바둑판에 그 수를 번호와 함께 보입니다
# @source e119960fb857
# @by machine
board-move-details-hover-position = 가리킨 수 다음의 국면 보기
    .tooltip = 포인터가 수 위에 있는 동안 바둑판에 그 수 다음의 국면을 보입니다
# @source 548fed2472a5
# @by machine
board-position-move-name = 수
# @source 157e930a05ba
# @by machine
board-position-column-loss = 변화
    .tooltip = 각 수가 그 플레이어의 점수를 바꾼 집: −0.8은 0.8을 잃음
# @source 8651e2301123
# @by machine
board-position-column-visits = 방문 %
    .tooltip = 그 국면에서 그 수가 받은 엔진 방문의 비율
# @source 342bba68b2cf
# @by machine
board-position-column-best = 최선
    .tooltip = 둔 수와 다를 때 엔진의 첫 후보. 클릭하면 변화도로 둡니다
# @source cb47f62ccfa0
# @by machine
board-details-table = 수순
# @source 9d7179109326
# @by machine
board-details-column-number = 수 번호
# @source fb0bb3eef352
# @by machine
board-details-column-player = 대국자
# @source 05d1f859d964
# @by machine
board-details-player =
    { $player ->
        [white] 백
       *[black] 흑
    }
# @source a4002efaebbb
# @by machine
board-position-branch = 변화도 안. 대국의 수가 아닙니다
# @source 3d2d9964cf92
# @by machine
board-position-next-match = 발견 필터와 일치하며 다음 수입니다. 바둑판에 그 후보가 표시됩니다
# @source 7cd6eec0de52
# @by machine
board-position-match = 발견 필터와 일치

## The score chart: its corner labels, phase lines, axes and the hover card

# @source a971e7f32077
# @by machine
board-chart-black-ahead = 흑 우세
# @source cb663d5e5aa8
# @by machine
board-chart-white-ahead = 백 우세
# @source 972ed6e43a74
# @by machine
board-chart-white-area = 백의 집
# @source 2b5fe49e1f43
# @by machine
board-chart-black-area = 흑의 집
# @source fd0ed1150c87
# @by machine
board-chart-phase-opening = 포석
# @source d3e8bf0ddc1d
# @by machine
board-chart-phase-midgame = 중반
# @source 433a714ec7f7
# @by machine
board-chart-phase-endgame = 끝내기
# @source ef5dbf415782
# @by machine
board-chart-axis-score =
    { $leader ->
        [black] 흑+{ $pts }
       *[white] 백+{ $pts }
    }
# @source d560b4dfe8f9
# @by machine
board-chart-axis-winrate =
    { $leader ->
        [black] 흑 75%
        [white] 백 75%
       *[even] 50%
    }
# @source a26a192ea371
# @by machine
board-chart-axis-half = 절반
# @source f4901c790fac
# @by machine
board-chart-start = 시작
# @source 2227968ffe15
# @by machine
board-chart-move = { $move }수
# @source f3d9562ebc99
# @by machine
board-chart-move-hidden = { $move }수 · —
# @source 539e5c6b04d7
# @by machine
board-chart-move-played =
    { $move }수 · { $player ->
        [black] 흑
       *[white] 백
    } { $is_pass ->
        [yes] 패스
       *[no] { $vertex }
    }
# @source 67c064aa20ec
# @by machine
board-position-winrate =
    { $leader ->
        [black] 흑 { $pct }%
       *[white] 백 { $pct }%
    }
# @source 2ccc4525e80f
# @by machine
board-chart-territory =
    흑 { $black } · 백 { $white }{ $has_komi ->
        [yes] { " " }{ $komi }
       *[no] { "" }
    }
# @source 58751db93788
# @by machine
board-chart-peak =
    { $player ->
        [black] 흑
       *[white] 백
    }이 { $from }수부터 { $to }수까지 { $pct }% 이상 유지
# @source 07e283bb67f7
# @by machine
board-chart-card-score = 집 차이
# @source 5b316a7448ef
# @by machine
board-chart-card-winrate = 승률
# @source e73e56144164
# @by machine
board-chart-card-territory = 집 계산
# @source 12cb16dd53e5
# @by machine
board-chart-card-loss = 변화
# @source 6df305d03120
# @by machine
board-chart-card-click-finding = 클릭: { $move }수를 두기 전의 국면으로
# @source 530455ffb714
# @by machine
board-to-play =
    { $player ->
        [white] 백 차례
       *[black] 흑 차례
    }
# @source a1e295217f4a
# @by machine
board-placing-handicap = 흑이 접바둑 돌을 놓는 중: { $placed } / { $total }
# @source 94093c49d349
# @by machine
board-candidates-hidden = 후보수가 바둑판에서 숨겨져 있습니다
# @source 4101022bfdb4
# @by machine
board-candidates-none = 아직 후보수가 없습니다
# @source fb996c22a7a9
# @by machine
board-candidates-table = 후보수
# @source 84c18b76e9a1
# @by machine
board-candidates-after-move = * 승률과 집 차이는 이 수를 둔 뒤 국면의 탐색 결과입니다 ({ $visits } 방문). 방문 수와 비율은 이 국면의 탐색이 이 수에 준 것입니다.
# @source 56c2225be31a
# @by machine
board-candidates-shape-help = 클릭하면 모양 도움말 보기
    .tooltip = 후보수의 모양 이름을 클릭하면 모양 설명도 엽니다
# @source a37c04731e8f
# @by machine
board-candidates-hover-moves = 가리킨 수를 바둑판에 보기
    .tooltip = 포인터가 후보수 위에 있거나 고정된 후보수가 있는 동안 바둑판에는 그 수만 보입니다
# @source 5ed905fbe745
# @by machine
board-ranked-by-visits = 후보수는 승률이 아니라 방문 수 순서입니다.
# @source bc563233addf
# @by machine
board-column-move = 수
# @source e6d042127eb7
# @by machine
board-column-loss = 변화
    .tooltip = 이 수가 둘 차례인 쪽의 집을 얼마나 바꾸는지: −0.8은 0.8을 잃음
# @source 2af8d957aa34
# @by machine
board-column-winrate =
    { $player ->
        [white] 백 승률
       *[black] 흑 승률
    }
    .tooltip =
        { $player ->
            [white] 이 수 다음 백의 승률
           *[black] 이 수 다음 흑의 승률
        }
# @source 259b7a279b0f
# @by machine
board-column-score =
    { $player ->
        [white] 백 우세
       *[black] 흑 우세
    }
    .tooltip =
        { $player ->
            [white] 이 수 다음 백의 예상 우세(집)
           *[black] 이 수 다음 흑의 예상 우세(집)
        }
# @source 01c543d811b9
# @by machine
board-column-visits = 방문 %
    .tooltip = 엔진의 탐색 중 이 수에 쓰인 비율
# @source 0e77b9087329
# @by machine
board-column-visit-count = 방문
    .tooltip = 이 수 다음 엔진이 읽은 국면의 수
# @source 72085473b6e4
# @by machine
board-column-prior = 사전 확률
# @source 059e232cfaf0
# @by machine
board-tree-node-start = 대국 시작
# @source 137598b63e88
# @by machine
board-tree-node-setup = { $move }수 뒤에 놓은 돌
# @source 592f2b2650b3
# @by machine
board-tree-node-hidden = { $move }수 · —
# @source d4db3a0bb90e
# @by machine
board-tree-node-move =
    { $move }수 · { $player ->
        [white] 백
       *[black] 흑
    } { $is_pass ->
        [yes] 패스
       *[no] { $vertex }
    }
# @source 0bea20c50011
# @by machine
board-tree-no-node = (여기에는 수가 없습니다)
# @source 64dc99af2593
# @by machine
board-tree-color-good = 좋은 수 색칠
# @source 1fd3b343993b
# @by machine
board-tree-color-mistakes = 손실 색칠
# @source a84cf3ba4f38
# @by machine
board-tree-orientation = 방향
# @source 5a5777688b03
# @by machine
board-tree-horizontal = 가로
# @source 0a52b5352dc7
# @by machine
board-tree-vertical = 세로
# @source 0921b14204a4
# @by machine
board-tree-auto = 자동
# @source 3b5abefd92bb
# @by machine
board-tree-expand = 펼치기
# @source ce2c70bf097e
# @by machine
board-tree-collapse = 접기
# @source 954623904f8a
# @by machine
board-tree-promote = 주 변화로 올리기
# @source 83ff10a7ed0a
# @by machine
board-tree-prune-siblings = 다른 변화 삭제
# @source e456e734f496
# @by machine
board-tree-cut-branch = 가지 잘라내기
# @source b655171c632a
# @by machine
board-tree-copy-branch = 가지 복사
# @source dc01a15919f5
# @by machine
board-tree-paste-branch = 여기에 가지 붙여넣기
# @source 117a0a691355
# @by machine
board-tree-delete-branch = 가지 삭제

## Labels

# @source ea9a02f90bf4
# @by machine
board-notice-label-empty = 먼저 도구 선반에 글자를 입력하세요

## Tools

# @source 75dfa582926b
# @by machine
board-shelf-play = 착수
    .tooltip = 둘 차례인 쪽의 수를 둡니다
# @source bf9685911765
# @by machine
board-shelf-move = 이동
    .tooltip = 돌을 다른 점으로, 글자 표시를 원하는 곳으로 끕니다. 영역 안에서 끌면 그 안의 돌 전부를 영역과 함께 옮깁니다. 놓을 때까지 아무것도 바뀌지 않습니다. 영역이 있으면 R, H, V, D, I, Delete와 복사·잘라내기·붙여넣기 키가 그 돌에 작용합니다
# @source 2d9f4e791691
# @by machine
board-shelf-add-black = 흑돌 놓기
    .tooltip = 흑 배치돌을 놓거나 끌어서 한 줄로 놓습니다. 다시 클릭하면 지웁니다
# @source 8cb815c7f703
# @by machine
board-shelf-add-white = 백돌 놓기
    .tooltip = 백 배치돌을 놓거나 끌어서 한 줄로 놓습니다. 다시 클릭하면 지웁니다
# @source bb6386a66d36
# @by machine
board-shelf-erase = 지우기
    .tooltip = 배치 편집으로 돌을 들어내거나 끌어서 여러 개를 지웁니다
# @source 38fba6d06a38
# @by machine
board-shelf-score = 계가 도구
    .tooltip = 돌 무리를 클릭하면 죽은 돌로, 다시 클릭하면 산 돌로 표시합니다. Shift+클릭은 한 사슬만. 계가는 이 단추 옆 창에 열립니다. 이 단추를 다시 누르면 전에 쓰던 도구로 돌아갑니다

## Marks

# @source 534c10d47d3f
# @by machine
board-shelf-triangle = 세모
# @source 98758aa61634
# @by machine
board-shelf-square = 네모
# @source cb31ea560dc6
# @by machine
board-shelf-circle = 동그라미
# @source 01adea1be183
# @by machine
board-shelf-cross = 엑스
# @source c576aeb97acb
# @by machine
board-shelf-mark-tooltip = 클릭하거나 끌어서 놓습니다. 이미 있는 표시에서 시작하면 지웁니다
# @source d9073580bc09
# @by machine
board-shelf-label = 글자
    .tooltip = 아래 글자를 한 점에 놓거나 끌어서 여러 점에 놓습니다. 키로 글자를 정하고 하나 놓을 때마다 다음 글자로 넘어갑니다. 오른쪽 클릭으로 A, a, イ, 가, 1을 고릅니다
# @source 3ee918ec88e5
# @by machine
board-shelf-label-text = 글자 도구가 놓는 글자

## Drawing tools

# @source 8fa7a4cb53f1
# @by machine
board-shelf-pen = 펜
    .tooltip = 끌어서 자유롭게 그립니다. 그림을 클릭하면 지웁니다
# @source 653b37c58d6c
# @by machine
board-shelf-line = 선
    .tooltip = 직선을 끕니다. Shift로 끝을 교차점에 맞춥니다. 클릭하면 지웁니다
# @source 3580c67e273c
# @by machine
board-shelf-arrow = 화살표
    .tooltip = 놓는 쪽에 화살촉이 있는 선을 끕니다. Shift로 끝을 교차점에 맞춥니다. 클릭하면 지웁니다
# @source 1eba91484e6f
# @by machine
board-shelf-rectangle = 사각형
    .tooltip = 사각형을 끕니다. Shift로 교차점에 맞춥니다. 변이나 모서리를 끌어 크기를 바꾸고, 변을 클릭하면 지웁니다
# @source 2316bdf82835
# @by machine
board-shelf-shade = 칠하기
    .tooltip = 끌어서 영역을 칠합니다. Shift로 교차점에 맞춥니다. 안쪽을 끌면 옮기고, 변이나 모서리로 크기를 바꾸며, 안쪽을 클릭하면 지웁니다
# @source c12af63a07a8
# @by machine
board-shelf-text = 텍스트
    .tooltip = 클릭한 곳에 글을 씁니다. Shift는 가장 가까운 점에. 글 표시를 클릭하면 고치고, 비우면 지웁니다. Enter, Esc 또는 다른 곳 클릭으로 마칩니다. 이동 도구로 옮깁니다

## Region transforms

# @source 5b433acf5aca
# @by machine
board-shelf-flip-horizontal = 돌 좌우 뒤집기
    .tooltip = 기보 편집: 그린 영역의 돌을, 영역이 없으면 판 전체의 돌을 좌우로 뒤집습니다
# @source c331b0b08ab1
# @by machine
board-shelf-flip-vertical = 돌 상하 뒤집기
    .tooltip = 기보 편집: 그린 영역의 돌을, 영역이 없으면 판 전체의 돌을 위아래로 뒤집습니다
# @source 25039afa8ac7
# @by machine
board-shelf-flip-diagonal = 돌 대각선 뒤집기
    .tooltip = 기보 편집: 그린 영역의 돌을, 영역이 없으면 판 전체의 돌을 왼쪽 위 모서리에서 내린 대각선으로 뒤집습니다
# @source ff126d95514f
# @by machine
board-shelf-rotate = 돌 회전
    .tooltip = 기보 편집: 그린 영역의 돌을, 영역이 없으면 판 전체의 돌을 시계 방향으로 90도 돌립니다
# @source 4ca01411e316
# @by machine
board-shelf-invert-colors = 돌 색 바꾸기
    .tooltip = 기보 편집: 그린 영역의, 영역이 없으면 판 전체의 모든 돌 색을 바꿉니다

## Boxes

# @source 98c7314906a2
# @by machine
board-comment-title-hint = 이 국면의 이름
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = 코멘트 제목
# @source 03bb9d789206
# @by machine
board-comment-note-hint = 이 수에 대한 메모
# @source 27776c527b03
# @by machine
board-comment-note-name = 코멘트

## Under the note

# @source 9473602f3f69
# @by machine
board-comment-shortcuts =
    { $mac ->
        [yes] Esc로 칸을 벗어납니다 — 입력 중에는 글자와 화살표가 칸에 들어갑니다. Cmd 글자 단축키는 그대로 작동합니다
       *[no] Esc로 칸을 벗어납니다 — 입력 중에는 글자와 화살표가 칸에 들어갑니다. Ctrl 글자 단축키는 그대로 작동합니다
    }
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = 검토에서:

## Area menu theme, Candidate Text and the colour picker

# @source dce8a25f8315
# @by machine
board-menu-candidate-text = 후보 수 글자
# @source 1087b1d94b9b
# @by machine
board-menu-theme = 테마
# @source 0e469172df25
# @by machine
board-menu-board = 바둑판
# @source d704f3d028bf
# @by machine
board-menu-stones = 돌
# @source de01b70e9f52
# @by machine
board-menu-last-move = 마지막 수
# @source 33583365cd57
# @by machine
board-menu-choose-file = 파일 선택…
# @source 843c2987fc1e
# @by machine
board-menu-tile = 바둑판식
# @source 47138d4a5843
# @by machine
board-menu-opacity = 불투명도
    .tooltip = 바둑판이 아래 패널을 얼마나 가리는지
# @source d41792e93d3f
# @by machine
board-picker-name = 색 선택기
# @source 40b986f62cdc
# @by machine
board-picker-square = 채도와 밝기
# @source 1b9260c3397c
# @by machine
board-picker-square-value = 채도 { $saturation }%, 밝기 { $brightness }%
# @source 09e2e8237882
# @by machine
board-picker-hue = 색조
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
board-picker-red-name = 빨강
# @source ccc2f52412ad
# @by machine
board-picker-green-name = 초록
# @source 7d5a302316f9
# @by machine
board-picker-blue-name = 파랑
# @source 5443b296588b
# @by machine
board-picker-hex = 16진수
# @source d5413f22b4ec
# @by machine
board-picker-copy = 복사
    .tooltip = 16진수 코드 복사

## The Count window

# @source d4286e45961a
# @by machine
board-count-window =
    { $leader ->
        [black] 계가: 흑+{ $margin }
        [white] 계가: 백+{ $margin }
       *[jigo] 계가: 빅
    }
# @source 83b3f9bfbbf0
# @by machine
board-count-rules = { $rules }
# @source e647e64175d1
# @by machine
board-count-col-black = 흑
# @source 964bab0fc94c
# @by machine
board-count-col-white = 백
# @source 1da528543843
# @by machine
board-count-row-territory = 집
# @source 9ac5dad4d306
# @by machine
board-count-row-captures = 따낸 돌
# @source d0663e1bb644
# @by machine
board-count-row-stones = 돌
# @source 963b2daecbc5
# @by machine
board-count-row-komi = 덤
# @source 3f32d32aa0de
# @by machine
board-count-row-handicap = 접바둑
# @source 0c59a9988ba8
# @by machine
board-count-row-total = 합계
# @source 376e5b2acd26
# @by machine
board-count-as = 계가 방식
    .tooltip = 대국 규칙과 상관없이 이 국면을 집 또는 면적으로 셉니다. 대국 규칙은 바뀌지 않습니다
# @source 3942d791d428
# @by machine
board-count-territory = 집
# @source 95663d9c487c
# @by machine
board-count-area = 면적
# @source 3e8e59a83173
# @by machine
board-count-autoscore = 죽은 돌 추정
# @source e09234da38a0
# @by machine
board-count-clear = 지우기
# @source 95c348918698
# @by machine
board-count-set-result = 결과 설정
# @source c2ad60dd6be1
# @by machine
board-count-reading = 국면을 읽는 중…
# @source df9795aafcdb
# @by machine
board-count-guessed = 엔진이 { $groups }개 무리를 죽은 돌로 표시했습니다.
# @source b7dfa6ab1bb7
# @by machine
board-count-hint = 무리를 클릭하면 죽은 돌/산 돌로 바뀝니다. Shift+클릭은 한 줄만.

## The Players panel

# @source 1b4226fc1359
# @by machine
board-players-captures = 따낸 돌 { $count }
# @source f543030a275d
# @by machine
board-players-captures-tooltip = 판 위 국면까지 이 대국자가 따낸 돌
# @source cc06246e0224
# @by machine
board-players-clock-periods = { $time } ({ $periods })
# @source d817fe077c0b
# @by machine
board-players-clock-tooltip = 마지막 수 뒤 이 대국자의 남은 시간. 괄호 안은 남은 초읽기 횟수나 돌 수
# @source e132de21e66f
# @by machine
board-players-to-play = 차례

## Region notices

# @source e79ac5a24549
# @by machine
board-notice-stones-clipped =
    { $verb ->
        [cut] 돌 { $count }개를 잘라냈습니다
       *[copied] 돌 { $count }개를 복사했습니다
    }
# @source b316e8dd949a
# @by machine
board-notice-paste-does-not-fit = 복사한 돌이 이 바둑판에 들어가지 않습니다
# @source 9fedfa8df210
# @by machine
board-notice-transform-does-not-fit = 선택 영역이 그 방향으로는 바둑판에 들어가지 않습니다
# @source fa7f3028894f
# @by machine
board-notice-transform-square = 그 방향으로는 정사각형 바둑판만 돌릴 수 있습니다
# @source 5fddb84a38d3
# @by machine
board-notice-transform-into-exclusion = 돌이 제외 영역 안에 들어가게 됩니다
# @source edaab64f8ae3
# @by machine
board-notice-exclusion-covers-all = 그 제외 영역으로는 분석할 곳이 남지 않습니다

## Heading and the Add row

# @source 92c8b3f60d9e
# @by machine
board-props-node = 노드
# @source a10abff1a654
# @by machine
board-props-add = 속성 추가
# @source 24469a02ae2e
# @by machine
board-props-ident-hint = 키
# @source d446d7cb980d
# @by machine
board-props-add-button = 추가

## Rows

# @source cbdecfb2645c
# @by machine
board-props-unknown = 알 수 없음
# @source 9ef01ee219b6
# @by machine
board-props-no-type = 선언된 형식 없음
# @source 51cbfbee9974
# @by machine
board-props-type =
    { $kind ->
        [flag] 플래그
        [number] 숫자
        [real] 실수
        [emphasis] 강조
        [color] 색
        [text] 텍스트
        [text-block] 텍스트 블록
        [date] 날짜
        [result] 결과
        [point] 점
        [move] 수
        [stone] 돌
        [number-number] 숫자:숫자
        [number-text] 숫자:텍스트
        [text-text] 텍스트:텍스트
        [point-text] 점:텍스트
        [point-point] 점:점
        [number-or-size] 숫자 또는 숫자:숫자
        [flag-or-number-text] 플래그 또는 숫자:텍스트
       *[other] 복합 값
    }
# @source c07574731fea
# @by machine
board-props-not-a =
    { $kind ->
        [flag] 플래그 형식이 아닙니다
        [number] 숫자 형식이 아닙니다
        [real] 실수 형식이 아닙니다
        [emphasis] 강조 형식이 아닙니다
        [color] 색 형식이 아닙니다
        [text] 텍스트 형식이 아닙니다
        [text-block] 텍스트 블록 형식이 아닙니다
        [date] 날짜 형식이 아닙니다
        [result] 결과 형식이 아닙니다
        [point] 점 형식이 아닙니다
        [move] 수 형식이 아닙니다
        [stone] 돌 형식이 아닙니다
        [number-number] 숫자:숫자 형식이 아닙니다
        [number-text] 숫자:텍스트 형식이 아닙니다
        [text-text] 텍스트:텍스트 형식이 아닙니다
        [point-text] 점:텍스트 형식이 아닙니다
        [point-point] 점:점 형식이 아닙니다
        [number-or-size] 숫자 또는 숫자:숫자 형식이 아닙니다
        [flag-or-number-text] 플래그 또는 숫자:텍스트 형식이 아닙니다
       *[other] 복합 값 형식이 아닙니다
    }
# @source 47c775f15b70
# @by machine
board-props-too-many = 값은 하나만 허용되지만 여러 개가 있습니다
# @source edb37c10f176
# @by machine
board-props-normal = 보통
# @source 4d8f38373afb
# @by machine
board-props-emphasized = 강조
# @source a2f80045a9a9
# @by machine
board-props-black = 흑
# @source 1bfd6d1971e3
# @by machine
board-props-white = 백

## Icons

# @source 1be6d8b33331
# @by machine
board-props-delete = { $key } 삭제
# @source d6923df56075
# @by machine
board-props-add-value = { $key }에 값 추가
# @source 332262ea23bf
# @by machine
board-props-delete-value = { $key }의 값 { $index } 삭제

## Source record

# @source e273ce19b982
# @by machine
board-props-source = 원본 기록 · { $format }
# @source d3ab11f0cca2
# @by machine
board-props-line = { $line }번째 줄

## Refusals

# @source b29dfb252398
# @by machine
board-props-refused = { $key }에는 “{ $value }” 값을 넣을 수 없습니다. 기존 값이 유지됩니다

## Point menu

# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of =
    { $is_pass ->
        [yes] 패스 변화도 추가
       *[no] { $vertex }의 변화도 추가
    }
# @source b97c1553da9b
# @by machine
board-menu-add-variation = 변화도 추가
    .tooltip = 엔진의 후보수를 오른쪽 클릭하면 그 이어지는 수를 변화도로 추가합니다
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = { $move }수로 이동 ({ $vertex })
# @source 9d8cc5e8a269
# @by machine
board-menu-preview-playout = 포인터를 올리면 수순 보기
# @source 1a10b605c16e
# @by machine
board-menu-next-move = 다음 수 강조
# @source 08ca2abbf13d
# @by machine
board-menu-board-buttons = 바둑판 버튼 보기

## Sliders

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = 표시할 후보수
    .tooltip = 각 바둑판에 표시할 엔진 후보수의 수(좋은 순)
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = 후보수 기준
    .tooltip = 각 바둑판에 표시되는 후보수가 잃어도 되는 최대 집 수
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = 최소 방문 수
    .tooltip = 각 바둑판에 표시되려면 후보수가 받아야 하는 방문 수의 최소 비율
# @source c5301623a782
# @by machine
board-menu-numbers = 수 번호
    .tooltip = 이 바둑판에서 번호를 붙일 최근 수의 개수: 0은 없음, ∞는 전부

## Theme submenu

# @source 4a4a58e93004
# @by machine
board-menu-background = 배경
# @source 8f68d6048eba
# @by machine
board-menu-panel-default = 패널 기본값
# @source c89fb908f136
# @by machine
board-menu-custom-color = 사용자 지정…
# @source 267ca1635dab
# @by machine
board-menu-background-opacity = 불투명도
    .tooltip = 창 배경을 얼마나 덮는지
# @source d3a86277d55f
# @by machine
board-menu-margin = 여백
    .tooltip = 바둑판 주위에 비워 둘 패널의 비율

## Drawing colors

# @source 7c752e67da71
# @by machine
board-shelf-swatch = 색 { $hex }
# @source d2da4f68e522
# @by machine
board-shelf-swatch-tooltip = 이 색으로 그립니다. 두 번 클릭하면 바꾸고, 오른쪽 클릭하면 편집·복사·삭제합니다
# @source c49ea5ba09e2
# @by machine
board-shelf-pick-color = 색 고르기
    .tooltip = 원하는 색을 고릅니다. 최근에 쓴 색은 위에 남습니다
# @source 6eb56ffa8a4e
# @by machine
board-shelf-reset-colors-menu = 색 초기화…
# @source fa65f976e2e8
# @by machine
board-shelf-edit-color = 색 편집
# @source cf0f686594e9
# @by machine
board-shelf-copy-color = 색 복사
# @source 682f5d4a3024
# @by machine
board-shelf-copy-hex = { $hex } 복사
# @source 9831ce7652c4
# @by machine
board-shelf-delete-color = 색 삭제
# @source 76cd35c94fd4
# @by machine
board-shelf-reset-colors-heading = 그리기 색을 초기화할까요?
# @source d4926ffb2550
# @by machine
board-shelf-reset-colors-body = 기본 팔레트로 되돌리고 추가한 색과 최근 색을 모두 지웁니다.
# @source fb388b16da68
# @by machine
board-shelf-reset-colors = 색 초기화
# @source 62b8ac80273a
# @by machine
board-shelf-cancel = 취소

## Text box

# @source 5968b3f764d3
# @by machine
board-text-box = 바둑판 위의 글
# @source 042919bc367a
# @by machine
board-text-undo = 실행 취소
# @source b63546bba2a1
# @by machine
board-text-cut = 잘라내기
# @source df5fa04b2754
# @by machine
board-text-copy = 복사
# @source 8ceda6bd978f
# @by machine
board-text-paste = 붙여넣기
# @source 93fc1440504f
# @by machine
board-text-delete = 삭제
# @source d6b8c0b0b89e
# @by machine
board-text-select-all = 모두 선택

## Foresight panels

# @source 9e468489768e
# @by machine
board-graph-note-hidden = 추측하는 동안 숨김
# @source c66294e5f2aa
# @by machine
board-graph-note-hidden-play = 대국하는 동안 숨김
# @source d7485d73c4c7
# @by machine
board-graph-start = 시작
# @source 100f1d1820ad
# @by machine
board-graph-first-level = 첫째 단계
    .tooltip = 판 위 국면에 보일 후보수의 최대 개수
# @source 8ad09783adbd
# @by machine
board-graph-second-level = 둘째 단계
    .tooltip = 각 후보수에 보일 응수의 최대 개수
# @source 5c2894f8dd02
# @by machine
board-graph-third-level = 셋째 단계
    .tooltip = 각 응수 뒤에 보일 후보수의 최대 개수
# @source dd31685f17ca
# @by machine
board-graph-threshold = 기준값
    .tooltip = 집 변화가 이 값 이상인 후보수만 보입니다. 각 단계의 최선수는 항상 보입니다
# @source 9a27d08799f2
# @by machine
board-graph-line-length = 수순 길이
    .tooltip = 판 위 국면부터 각 수순이 이어지는 수
# @source c41011b92385
# @by machine
board-graph-board-pull = 판 위치로 끌어당기기
    .tooltip = 각 수를 판 위의 자리로 끌어당겨 가지를 사분면별로 모읍니다
# @source ddf60efa2ffd
# @by machine
board-graph-board-stones = 국면의 돌 표시
    .tooltip = 지금 판 위의 돌을 지도 아래에 흐리게 그립니다
# @source 5d2dcc937d57
# @by machine
board-graph-zoom-to-fit = 맞춰 보기
    .tooltip = 보기를 지도의 수에 맞춥니다. 끄면 판 전체를 보입니다
# @source ab57494cf21e
# @by machine
board-graph-reset-view = 보기 초기화
    .tooltip = 지도를 패널에 다시 맞춥니다. 배경을 두 번 클릭해도 됩니다

## Screen-reader texts of the board (read aloud, never shown)

# @source fb5ab6df9447
# @by machine
board-access-summary =
    { $width }×{ $height } 바둑판, { $player ->
        [white] 백
       *[black] 흑
    } 차례
# @source f29e444dd667
# @by machine
board-access-name = 바둑판
# @source 64c536bda006
# @by machine
board-access-no-move = { $number }수, 둔 돌 없음.
# @source 9718ab628cc2
# @by machine
board-access-move =
    { $number }수: { $player ->
        [white] 백
       *[black] 흑
    } { $is_pass ->
        [yes] 패스.
       *[no] { $vertex }.
    }
# @source 74f48256c65d
# @by machine
board-access-verdict =
    { $class ->
        [blunder] 대악수
        [mistake] 악수
        [inaccuracy] 부정확
        [slight] 작은 손해
        [good] 좋은 수
        [best] 최선
        [extra] 등급 { $n }
       *[custom] { $name }
    }, { $loss }집.
# @source ed658840d78d
# @by machine
board-access-branches = 변화 { $count }개가 이어집니다.
# @source 3be6e1af9f0d
# @by machine
board-access-point =
    { $point }{ $stone ->
        [black] , 흑돌
        [white] , 백돌
       *[empty] { "" }
    }{ $last ->
        [yes] , 마지막 수
       *[no] { "" }
    }
# @source e3c51f4229a9
# @by machine
board-access-mark =
    { $kind ->
        [triangle] 삼각형
        [square] 사각형
        [circle] 원
        [cross] 엑스
       *[label] 레이블 { $text }
    }
