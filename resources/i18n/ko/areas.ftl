### Scenes: main, layouts
### The names of the areas of the main window and of pop-out windows: panel titles and accessible names.


## Panel titles

# @source ffc4b8eebea2
# @by machine
areas-board = 바둑판
# @source 23dfa33ca488
# @by machine
areas-moves = 수순
# @source 7ce81e344b26
# @by machine
areas-candidates = 후보수
# @source c2d28b514023
# @by machine
areas-comment = 코멘트
# @source 866232573cea
# @by machine
areas-tree = 트리
# @source 8a1145601170
# @by machine
areas-chart = 차트
# @source 1d59a6e14f58
# @by machine
areas-graph-force = 수읽기 노드
# @source d85628f2fe15
# @by machine
areas-graph-layered = 수읽기 그래프
# @source 24eeea36862c
# @by machine
areas-graph-radial = 수읽기 링
# @source e347634d18b0
# @by machine
areas-graph-board = 수읽기 바둑판
# @source f30d87cecb53
# @by machine
areas-tools = 도구
# @source 246fb799a1e5
# @by machine
areas-summary = 요약
# @source 4ff3d73aebaa
# @by machine
areas-properties = SGF 속성
# @source 27edf58eb261
# @by machine
areas-game-info = 대국 정보
# @source 9d19b2a2311f
# @by machine
areas-engine-stats = 엔진 통계
# @source ace04fcd5a96
# @by machine
areas-move-controls = 수 조작
# @source 692250722220
# @by machine
areas-players = 대국자
# @source f556485ea97c
# @by machine
areas-blank = 빈 영역

## Accessible names

# @source da14da433ad2
# @by machine
areas-area-label =
    { $editor ->
        [board] 바둑판 영역
        [moves] 수순 영역
        [candidates] 후보수 영역
        [comment] 코멘트 영역
        [tree] 트리 영역
        [chart] 차트 영역
        [graph_force] 수읽기 노드 영역
        [graph_layered] 수읽기 그래프 영역
        [graph_radial] 수읽기 링 영역
        [graph_board] 수읽기 바둑판 영역
        [coach] 코치 영역
        [tools] 도구 영역
        [summary] 요약 영역
        [properties] SGF 속성 영역
        [game_info] 대국 정보 영역
        [engine_stats] 엔진 통계 영역
        [move_controls] 수 조작 영역
        [players] 대국자 영역
       *[other] 빈 영역 영역
    }
# @source 1b6f4a92b25a
# @by machine
areas-window-close = 창 닫기
# @source ffa9f6000c98
# @by machine
areas-panel-resize = 패널 크기 조절
# @source 1fbde34fb5bb
# @by machine
areas-window-resize-top = 창 위쪽 가장자리로 크기 조절
# @source 0707e9cd96d6
# @by machine
areas-window-resize-left = 창 왼쪽 가장자리로 크기 조절
# @source 3fbec92f4c2d
# @by machine
areas-window-resize-right = 창 오른쪽 가장자리로 크기 조절
# @source f241762ecd4d
# @by machine
areas-window-resize-bottom = 창 아래쪽 가장자리로 크기 조절
# @source 6c92ca14fbd4
# @by machine
areas-window-resize-top-left = 창 왼쪽 위 모서리로 크기 조절
# @source d352ee6dd65e
# @by machine
areas-window-resize-top-right = 창 오른쪽 위 모서리로 크기 조절
# @source e3fb06273bc9
# @by machine
areas-window-resize-bottom-left = 창 왼쪽 아래 모서리로 크기 조절
# @source c0134bf5197e
# @by machine
areas-window-resize-bottom-right = 창 오른쪽 아래 모서리로 크기 조절
# @source a26aaae9c1de
# @by machine
areas-restore = 모든 영역 표시
# @source 4f8e99398690
# @by machine
areas-restore-tip = 창의 모든 영역을 되돌립니다
# @source 1607052ded22
# @by machine
areas-restore-tip-key = 창의 모든 영역을 되돌립니다 ({ $key })
# @source 0df3c873d93d
# @by machine
areas-menu-help = 이 패널 도움말
    .tooltip = 이 종류의 패널에 대한 도움말 페이지를 엽니다
# @source e8702bbf0986
# @by machine
areas-background-failed =
    배경 그림 { $path }을(를) 표시할 수 없습니다: { $reason ->
        [not-a-file] 일반 파일이 아닙니다
        [too-large] 파일이 64MB보다 큽니다
        [undecodable] PNG 또는 JPEG 그림이 아니거나 손상되었습니다
        [too-big] 그림이 너무 커서 표시할 수 없습니다
       *[unreadable] 파일을 읽을 수 없습니다
    }
# @source 5597d7f994ca
# @by machine
areas-focus-hint = 집중 모드 — { $key } 또는 Esc 키로 나가기
# @source a74e4567b819
# @by machine
areas-focus-hint-esc = 집중 모드 — Esc 키로 나가기
