### Scenes: main, menus-file
### The menu bar: menu titles, every command's name and description, and the Keyboard Shortcuts window.


## The application menu

# @source deecf6a0410b
# @by machine
menu-app-window = 창
# @source 555cb2010982
# @by machine
menu-app-about = Tavro.AI 정보
# @source 8d4f9b17566f
# @by machine
menu-app-quit = Tavro.AI 종료
# @source 4a4bd4bc5730
# @by machine
menu-bar-name = 메뉴 표시줄

## Menu titles

# @source b2af65d2a9d5
# @by machine
menu-title-file = 파일
    .access-key = F
# @source 058914b17b1e
# @by machine
menu-title-edit = 편집
    .access-key = E
# @source f574c8df460e
# @by machine
menu-title-view = 보기
    .access-key = V
# @source 768dcee85ce9
# @by machine
menu-title-layout = 레이아웃
    .access-key = L
# @source 8712855983b3
# @by machine
menu-title-game = 대국
    .access-key = M
# @source 303d37769248
# @by machine
menu-title-go = 이동
    .access-key = N
# @source 7a2eefd5f551
# @by machine
menu-title-analysis = 분석
    .access-key = A
# @source 21e2485bb49f
# @by machine
menu-title-mode = 모드
    .access-key = O
# @source 54b7bc5ab3d8
# @by machine
menu-title-help = 도움말
    .access-key = H

## Submenus and groups

# @source c5a274a38043
# @by machine
menu-open-recent-title = 최근 기보 열기
# @source 9299baf18a8e
# @by machine
menu-open-recent-clear = 목록 지우기
# @source 77262821d049
# @by machine
menu-restore-layout-title = 레이아웃 복원
# @source cd090f0952d3
# @by machine
menu-standard-layout-title = 기본 레이아웃
# @source c0aa502e1e78
# @by machine
menu-panels-title = 패널
# @source 51a57799bdc9
# @by machine
menu-group-area = 영역
# @source 403c2e1ce0c5
# @by machine
menu-group-tools = 도구
# @source 618e41bef146
# @by machine
menu-findings-title = 발견
# @source 2ab4c8455d26
# @by machine
menu-findings-player-heading = 대국자
# @source de2f8d6001c0
# @by machine
menu-findings-player-either = 양쪽
# @source 2ef18c4cadf7
# @by machine
menu-findings-player-black = 흑
# @source 364700b7fe54
# @by machine
menu-findings-player-white = 백
# @source 7fdbfc435ade
# @by machine
menu-findings-kind-heading = 종류
# @source 3fb41083f959
# @by machine
menu-findings-kind-mistakes = 손해 본 수
# @source fefb1b24feb1
# @by machine
menu-findings-kind-highlights = 좋은 수
# @source 7672cdf15532
# @by machine
menu-findings-kind-all = 모두
# @source a390bb80e84f
# @by machine
menu-findings-class-heading = 분류
# @source 115d0542dc53
# @by machine
menu-bar-back-to-analysis = 분석으로 돌아가기

## The Keyboard Shortcuts window

# @source b663d46268ae
# @by machine
menu-shortcuts-title = 키보드 단축키
# @source 6bc40ca749af
# @by machine
menu-shortcuts-subtitle = 적용 중인 모든 단축키, 메뉴별.
# @source d08eff31f407
# @by machine
menu-shortcuts-customize = 사용자 지정…
# @source b8f46ae816a8
# @by machine
menu-shortcuts-customize-hint = 설정 › 단축키에서 이 단축키들을 바꿉니다
# @source ac5d05e7759b
# @by machine
menu-shortcuts-escape = Esc는 먼저 가장 가까운 메뉴, 대화 상자, 입력란 또는 창을 닫고, 그다음 { $command }을(를) 실행합니다.

## Commands: File menu

# @source 643e2534679c
# @by machine
menu-new-game = 새 대국…
    .description = 빈 바둑판에서 새 대국을 시작
# @source 4e12c25ebe41
# @by machine
menu-open = 열기…
    .description = SGF 파일 열기
# @source 99308ab0ef4c
# @by machine
menu-open-from-server = 서버에서 열기…
    .description = 서버에서 대국자의 기보를 찾아 불러옴
# @source c1e8b78207cc
# @by machine
menu-open-from-url = URL에서 열기…
    .description = 링크에서 기보를 내려받아 불러옴
# @source 6324b4c41d4b
# @by machine
menu-save = 저장
    .description = 대국을 분석과 함께 그 파일에 저장
# @source c40bbf899ac3
# @by machine
menu-save-as = 다른 이름으로 저장…
    .description = 대국을 새 파일에 저장
# @source 1fe52edd6479
# @by machine
menu-save-without-analysis = 분석 없이 저장…
    .description = 이 프로그램이든 다른 프로그램이든 분석이 전혀 없는 대국 사본을 저장
# @source aa3fde0f864c
# @by machine
menu-copy-sgf = SGF 복사
    .description = 대국을 SGF로 클립보드에 복사
# @source c2e10ee6663c
# @by machine
menu-paste-sgf = SGF 붙여넣기
    .description = 클립보드의 SGF로 대국을 바꿈
# @source 9af3c8528a82
# @by machine
menu-close-window = 창 닫기
    .description = 분리된 창이나 설정처럼 맨 앞의 창을 닫음. 기본 창은 열린 채로 남음
# @source dfd654b69289
# @by machine
menu-quit = 종료
    .description = 저장하지 않은 변경을 물어본 뒤 Tavro.AI를 닫음

## Commands: Edit menu

# @source 8834d76e3934
# @by machine
menu-undo = 실행 취소
    .description = 대국이나 레이아웃의 마지막 변경을 취소
# @source a16e29fe7dc7
# @by machine
menu-redo = 다시 실행
    .description = 마지막으로 취소한 변경을 다시 실행
# @source 1111d6250dc5
# @by machine
menu-cut-subtree = 분기 잘라내기
    .description = 이 수와 그 뒤를 SGF로 클립보드에 복사한 뒤 삭제
# @source b71387cc19f4
# @by machine
menu-copy-subtree = 분기 복사
    .description = 이 수와 그 뒤를 SGF로 클립보드에 복사
# @source 67cd2dee8b8b
# @by machine
menu-paste-subtree = 분기 붙여넣기
    .description = 클립보드의 SGF를 이 수에서 갈라지는 변화도로 추가
# @source d0891a784123
# @by machine
menu-delete-node = 분기 삭제
    .description = 이 수와 그 뒤의 모든 수를 삭제
# @source 0c9d7c99dd96
# @by machine
menu-prune-siblings = 다른 변화도 삭제
    .description = 이 수의 다른 변화도를 모두 삭제하고 이것만 남김
# @source 675d36f91713
# @by machine
menu-promote-to-main = 실전으로 승격
    .description = 이 변화도를 대국의 실전 진행으로 만듦
# @source 454ac708dfed
# @by machine
menu-clear-marks = 표시 지우기
    .description = 이 국면의 모든 표시와 레이블을 지움
# @source 2632f11b9dea
# @by machine
menu-clear-drawings = 그림 지우기
    .description = 이 국면의 모든 그림을 지움
# @source 0e117498c542
# @by machine
menu-search = 찾기…
    .description = 이름, 해설, 좌표 또는 수 번호로 대국을 검색
# @source d2e13ba06f10
# @by machine
menu-search-next = 다음 찾기
    .description = 다음 일치 항목으로 이동
# @source 5c151e1e57df
# @by machine
menu-search-prev = 이전 찾기
    .description = 이전 일치 항목으로 이동
# @source 6d96ab625a91
# @by machine
menu-show-settings = 설정…
    .description = 분석, 탐색 한도, 표시, 단축키

## Commands: View menu

# @source d601bf29c7d1
# @by machine
menu-zoom-in = 확대
    .description = 인터페이스 전체를 한 단계 크게 그림
# @source 8386f891126b
# @by machine
menu-zoom-out = 축소
    .description = 인터페이스 전체를 한 단계 작게 그림
# @source dc54fef0b107
# @by machine
menu-actual-size = 실제 크기
    .description = 인터페이스를 100%로 그림
# @source 6a1112801eae
# @by machine
menu-focus-mode = 집중 모드
    .description = 이 영역을 최대화하고 메뉴 막대를 숨김
# @source 28eece3579bc
# @by machine
menu-full-screen = 전체 화면
    .description = 포인터 아래의 창으로 화면을 채우거나 되돌림

## Commands: Layout menu

# @source ddd1c4a1444e
# @by machine
menu-add-left-column = 왼쪽 열 추가
    .description = 왼쪽에 창 너비의 4분의 1인 빈 열을 추가
# @source 7496a91871f9
# @by machine
menu-add-right-column = 오른쪽 열 추가
    .description = 오른쪽에 창 너비의 4분의 1인 빈 열을 추가
# @source 41a51c10e136
# @by machine
menu-add-bottom-row = 아래 행 추가
    .description = 아래쪽에 창 높이의 4분의 1인 빈 행을 추가
# @source 7835c9292bea
# @by machine
menu-add-top-row = 위 행 추가
    .description = 위쪽에 창 높이의 4분의 1인 빈 행을 추가
# @source 465986648ab6
# @by machine
menu-reset-layout = 레이아웃 초기화
    .description = 설정에서 고른 사용 수준의 배치로 영역을 되돌림
# @source a870e38c51c1
# @by machine
menu-save-layout = 레이아웃 저장…
    .description = 현재 레이아웃을 이름을 붙여 두고 나중에 이 메뉴에서 복원
# @source 631259fdfd8a
# @by machine
menu-layout-simple = 간단
    .description = 바둑판, 승률 그래프, 기보 트리, 요약, 내 해설을 보여 주고 이를 레이아웃 초기화가 되돌리는 배치로 삼음
# @source 308f93e76f78
# @by machine
menu-layout-advanced = 고급
    .description = 모든 검토 패널을 보여 주고 이를 레이아웃 초기화가 되돌리는 배치로 삼음
# @source 2ea9be26834b
# @by machine
menu-layout-developer = 개발자
    .description = 엔진 자체의 수치를 바둑판 옆에 보여 주고 이를 레이아웃 초기화가 되돌리는 배치로 삼음
# @source bdfbf365664d
# @by machine
menu-import-layout = 레이아웃 가져오기…
    .description = 레이아웃 파일을 읽어 저장된 레이아웃에 넣고 사용
# @source 0f6dc095589e
# @by machine
menu-export-layout = 레이아웃 내보내기…
    .description = 현재 레이아웃을 파일로 씀

## Commands: Game menu

# @source 99f25e172831
# @by machine
menu-pass = 패스
    .description = 둘 차례인 쪽이 패스
# @source d609b53b5f6e
# @by machine
menu-auto-mark-dead = 사석 추정
    .description = 엔진의 집 예측상 죽은 돌을 표시하고 이 국면의 표시를 바꿈
# @source 9f181154772d
# @by machine
menu-clear-dead = 사석 표시 지우기
    .description = 이 국면의 사석 표시를 모두 지움
# @source cc429616ee98
# @by machine
menu-set-result = 계가로 결과 정하기
    .description = 사석을 들어낸 계가 결과를 대국 결과에 기록
# @source f8e7e6a82cd3
# @by machine
menu-show-game-info = 대국 정보…
    .description = 대국자, 기력, 결과, 날짜, 덤, 규칙

## Commands: Navigate menu

# @source 07049bfa0895
# @by machine
menu-step-forward = 다음 수
    .description = 현재 수순을 따라 한 수 앞으로
# @source 3ce04f999196
# @by machine
menu-step-back = 이전 수
    .description = 한 수 뒤로
# @source dd5e028cd8b1
# @by machine
menu-step-forward-10 = 10수 앞으로
    .description = 열 수 앞으로
# @source e216afe9e6ad
# @by machine
menu-step-back-10 = 10수 뒤로
    .description = 열 수 뒤로
# @source c9ca37861b48
# @by machine
menu-go-start = 처음으로
    .description = 빈 바둑판으로 이동
# @source ced8d3d67940
# @by machine
menu-go-end = 끝으로
    .description = 현재 수순의 마지막 수로 이동
# @source ef090fa08cc0
# @by machine
menu-tree-up = 이전 분기
    .description = 이 수 앞의 가장 가까운 갈림길에서 이전 변화도로 이동
# @source c8c3cfcf3110
# @by machine
menu-tree-down = 다음 분기
    .description = 이 수 앞의 가장 가까운 갈림길에서 다음 변화도로 이동
# @source a69ff7537790
# @by machine
menu-next-sibling = 다음 변화도
    .description = 이 수에서 다음 변화도로 전환
# @source 7f585179e10d
# @by machine
menu-prev-sibling = 이전 변화도
    .description = 이 수에서 이전 변화도로 전환
# @source fbea7db2230d
# @by machine
menu-next-fork = 다음 갈림길
    .description = 이 수순이 다음에 갈라지는 곳으로 이동
# @source 9d3973eba096
# @by machine
menu-prev-fork = 이전 갈림길
    .description = 이 수순이 마지막으로 갈라진 곳으로 되돌아감
# @source e4344f3eca4a
# @by machine
menu-next-comment = 다음 해설
    .description = 해설이 있는 다음 수로 이동
# @source 9ffc070f06d3
# @by machine
menu-prev-comment = 이전 해설
    .description = 해설이 있는 이전 수로 이동
# @source a2062f9725f3
# @by machine
menu-toggle-autoplay = 자동 재생
    .description = 수순이 끝나거나 키를 누를 때까지 자동으로 앞으로
# @source f7c9f24c2b20
# @by machine
menu-return-to-main-line = 실전으로 돌아가기
    .description = 이 변화도에서 같은 수의 실전 진행으로 돌아감
# @source 0eac29408164
# @by machine
menu-next-mistake = 다음 발견
    .description = 발견 필터가 남기는 다음 발견 직전의 국면으로 이동
# @source a95a9bba2381
# @by machine
menu-prev-mistake = 이전 발견
    .description = 발견 필터가 남기는 이전 발견 직전의 국면으로 이동

## Commands: Analysis menu

# @source 93f20594f1f3
# @by machine
menu-deeper = 더 깊이 분석
    .description = 멈출 때까지 바둑판의 국면을 계속 분석
# @source 54e63dbd620a
# @by machine
menu-alternatives = 다른 수 찾기
    .description = 엔진이 여기서 아직 읽지 않은 수를 회마다 더 깊이, 멈출 때까지 계속 찾음
# @source 7fbfe288c9a8
# @by machine
menu-equalize = 방문 수 고르기
    .description = 이 바둑판의 둘 수 있는 수들을 가장 덜 분석된 수부터 멈출 때까지 고르게 분석
# @source 0c05041c5cf9
# @by machine
menu-stop-all = 정지
    .description = 진행 중인 모든 분석을 멈춤
# @source 9891ff00f3bf
# @by machine
menu-sweep = 대국 전체 분석
    .description = 대국의 모든 수를 분석
# @source 87f2786d2156
# @by machine
menu-verify-findings = 발견 검증
    .description = 모든 발견과 그 직전 수를 최대 방문 수로 다시 분석
# @source d10133fa943e
# @by machine
menu-region = 영역 지정
    .description = 바둑판의 일부로 분석을 제한: 사각형을 드래그하고, Shift나 Ctrl을 누른 채 하나 더 추가, 안쪽을 드래그해 이동, 더블클릭으로 지우기. Alt 드래그나 Ctrl 드래그는 어떤 도구로도 됨. 돌은 바뀌지 않음. 이동 도구는 영역의 돌을 회전, 반전, 비우기, 복사함
# @source c3780def8b9c
# @by machine
menu-exclude-region = 영역 제외
    .description = 바둑판의 일부를 분석에서 뺌: 사각형을 드래그하면 바둑판 전체에서 그 부분을 빼고 지정 영역은 없어짐. 이동 도구의 키는 제외와 그 돌을 그대로 둠. 더블클릭으로 제외를 지움
# @source 00d73a0b5fe6
# @by machine
menu-clear-regions = 영역 지우기
    .description = 모든 지정 영역과 제외를 없애고 바둑판 전체를 다시 분석
# @source 5e32f86bb04d
# @by machine
menu-show-reanalyze = 대국 다시 분석…
    .description = 엔진으로 대국을 다시 분석
# @source 02dc214d6b88
# @by machine
menu-recompute-analysis = 분석 버리고 다시 시작…
    .description = 파일에 있던 것까지 이 대국의 분석을 모두 버리고 현재 모델로 다시 분석
# @source 7eb9e3adc1e5
# @by machine
menu-show-engine-setup = 엔진 및 모델…
    .description = 사용 중인 엔진과 모델, KataGo의 로그와 설정

## Commands: Mode menu

# @source fe40f95b78b7
# @by machine
menu-mode-analysis = 분석
    .description = 엔진의 수와 평가를 보며 대국을 검토
# @source 2ad3fcb2fb6a
# @by machine
menu-toggle-guess-mode = 다음 수 맞히기
    .description = 내가 수를 정할 때까지 엔진의 수를 숨기고, 그 뒤 평가를 확인
# @source 5d428a76de21
# @by machine
menu-play-as-white = 백으로 두기
    .description = 백을 잡고 엔진과 대국, 엔진의 수와 평가는 숨김
# @source 27013a60bd52
# @by machine
menu-play-as-black = 흑으로 두기
    .description = 흑을 잡고 엔진과 대국, 엔진의 수와 평가는 숨김

## Commands: Help menu

# @source 0a582d4ec48f
# @by machine
menu-show-help = Tavro.AI 도움말
    .description = Tavro.AI의 모든 부분이 어떻게 작동하는지, 검색과 실제 예시와 함께
# @source c9af4ec7fd08
# @by machine
menu-show-shortcuts = 키보드 단축키
    .description = 모든 단축키, 메뉴별
# @source 003eec6ed5e9
# @by machine
menu-show-translate = 번역 돕기…
    .description = 인터페이스의 글을 번역하고 바뀐 내용을 바로 확인
# @source 871761dc6f58
# @by machine
menu-show-logs = 로그
    .description = 이번 세션에 애플리케이션이 기록한 내용
# @source 56554d34f138
# @by machine
menu-show-credits = 만든 사람들
    .description = Tavro.AI의 버전, 실행하는 엔진, 본받은 프로그램, 사용하는 라이브러리
# @source 018e5cda8823
# @by machine
menu-report-bug = 버그 신고…
    .description = 무엇이 잘못되었는지, 원하면 대국과 함께 개발자에게 알림
# @source ea001f69bde0
# @by machine
menu-make-suggestion = 제안하기…
    .description = 개발자에게 아이디어나 기능 요청을 보냄
# @source 77369806cd0b
# @by machine
menu-check-for-updates = 업데이트 확인…
    .description = 더 새로운 Tavro.AI, 엔진 또는 모델이 나왔는지 지금 확인
# @source 7968549a2073
# @by machine
menu-show-about = Tavro.AI 정보
    .description = 실행 중인 Tavro.AI의 버전과 만든 사람들

## Commands: Board layers

# @source 45dd8029a910
# @by machine
menu-toggle-candidates = 후보수
    .description = 엔진의 후보수를 표시
# @source 45da85e74107
# @by machine
menu-toggle-ownership = 집 예측
    .description = 엔진이 각 점을 누구의 집으로 보는지 음영으로 표시
# @source 4c929a852166
# @by machine
menu-toggle-policy = 정책
    .description = 모델의 직감이 먼저 보는 곳을 표시
# @source 820b38e9008d
# @by machine
menu-toggle-eval-dots = 손실 점
    .description = 둔 수마다 잃은 만큼의 색으로 점을 찍음
# @source 2465fefa27a3
# @by machine
menu-toggle-death-marks = 엔진의 사석
    .description = 엔진이 죽었다고 보는 돌에 X 표시
# @source 6c4a2dede970
# @by machine
menu-toggle-coordinates = 좌표
    .description = 바둑판 가장자리에 좌표 표시
# @source c5ee36c29ff9
# @by machine
menu-toggle-move-numbers = 수 번호
    .description = 바둑판의 돌에 번호 표시: 없음, 최근 몇 수, 전부를 차례로
# @source e845bcdbb001
# @by machine
menu-toggle-variation-letters = 변화도 문자
    .description = 이 수에서 갈라지는 변화도를 바둑판에 문자로 표시. 클릭하면 그 변화도로 이동

## Commands: Board orientation

# @source c395a2794ed0
# @by machine
menu-rotate-view = 보기 회전
    .description = 이 바둑판을 화면에서 시계 방향으로 90도 돌림. 대국은 바뀌지 않음
# @source ee485b776470
# @by machine
menu-flip-view = 보기 반전
    .description = 이 바둑판을 화면에서 좌우로 뒤집음. 대국은 바뀌지 않음
# @source cd67e5bdc612
# @by machine
menu-reset-view = 보기 초기화
    .description = 이 바둑판을 다시 바로 세워 그림

## Commands: Area commands

# @source f3756363373e
# @by machine
menu-move-split-area = 영역 이동/분할
    .description = 이 영역을 나누거나, 패널을 옮기거나, 공유 경계 근처에서 합침
# @source 5a270cfc50a3
# @by machine
menu-split-area-horizontal = 위아래로 분할
    .description = 이 영역을 위와 아래로 나눔
# @source c96665f99472
# @by machine
menu-split-area-vertical = 좌우로 분할
    .description = 이 영역을 나란히 나눔
# @source 8f9c123c17b9
# @by machine
menu-maximize-area = 영역 최대화
    .description = 이 영역에 창 전체를 주거나 되돌림
# @source e14ff6fa394c
# @by machine
menu-duplicate-area = 영역을 새 창에 복제
    .description = 이 영역의 편집기를 별도의 창에서 엶
# @source a3a8d2ee7768
# @by machine
menu-toggle-fixed-size = 크기 고정
    .description = 창이나 주변 영역이 바뀌어도 이 영역의 크기를 유지
# @source f0737eafffce
# @by machine
menu-close-area = 영역 닫기
    .description = 이 영역을 닫고 이웃 영역이 자리를 차지함

## Commands: Editing tools

# @source a103ffa6c52f
# @by machine
menu-tool-play = 착수 도구
    .description = 클릭하면 둘 차례인 쪽의 수를 둠
# @source 409fba7a07f6
# @by machine
menu-tool-move = 이동 도구
    .description = 돌이나 영역의 돌들을 드래그해 다른 곳으로 옮김
# @source b7589aa93ec2
# @by machine
menu-tool-setup-black = 흑돌 놓기
    .description = 클릭하거나 드래그해 흑 배치 돌을 놓음
# @source f54f17c76f0a
# @by machine
menu-tool-setup-white = 백돌 놓기
    .description = 클릭하거나 드래그해 백 배치 돌을 놓음
# @source 915c918e9149
# @by machine
menu-tool-erase = 지우개
    .description = 클릭하거나 드래그해 배치 변경으로 돌을 들어냄
# @source fb558bee677d
# @by machine
menu-tool-triangle = 삼각형
    .description = 클릭하거나 드래그해 점에 삼각형 표시
# @source a354d3b18d13
# @by machine
menu-tool-square = 사각형
    .description = 클릭하거나 드래그해 점에 사각형 표시
# @source eaf40ac5df7a
# @by machine
menu-tool-circle = 원
    .description = 클릭하거나 드래그해 점에 원 표시
# @source 4c68b8777b61
# @by machine
menu-tool-cross = X 표시
    .description = 클릭하거나 드래그해 점에 X 표시
# @source aba26844be4b
# @by machine
menu-tool-label = 레이블
    .description = 클릭하면 다음 글자나 숫자를 놓음
# @source 3ca9e58db15a
# @by machine
menu-tool-pen = 펜
    .description = 드래그해 자유롭게 그림
# @source a76957be315d
# @by machine
menu-tool-line = 직선
    .description = 두 점 사이에 직선을 드래그
# @source 659ac87b172c
# @by machine
menu-tool-arrow = 화살표
    .description = 놓는 곳에 화살촉이 있는 선을 드래그
# @source d53780fda3cf
# @by machine
menu-tool-rect = 사각 테두리
    .description = 사각형 테두리를 드래그
# @source e83c7a7c5821
# @by machine
menu-tool-shade = 음영
    .description = 드래그해 범위 아래의 바둑판에 색을 칠함
# @source 73acbb9af6ce
# @by machine
menu-tool-text = 텍스트
    .description = 클릭해 바둑판에 글을 씀
# @source e2ef89f66dca
# @by machine
menu-tool-score = 계가 도구
    .description = 돌무리를 클릭해 죽은 돌로 또는 다시 산 돌로 표시하고 계가를 봄
