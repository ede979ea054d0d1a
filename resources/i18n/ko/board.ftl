### Scenes: main, engine-stats
### The board and its labels, the notices of the board commands, and the Engine Stats panel.


## Coordinates

# @source 9fb172c08e89
# @by machine
board-vertex-kanji = { $column }-{ $row }
# @source 76a826b70bb7
# @by machine
board-notice-too-little-for-dead = 죽은 돌을 추정하기에는 분석이 부족합니다. 먼저 이 국면을 분석하세요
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
# @source 134d989c383c
# @by machine
board-progress-idle = 분석 대기 중
# @source d1302b1d2efd
# @by machine
board-progress-continuous = 연속 분석 중
# @source 7b5e5d9ea018
# @by machine
board-progress-tasks = 분석: { $total }개 중 { $done }개 완료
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
