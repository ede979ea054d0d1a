### Scenes: settings-keys, settings-theme
### The settings window.


## The Advanced KataGo configuration tab of the Engine & Model window

# @source 81ef3696ee7d
# @by machine
settings-katago-intro = KataGo 자체 설정입니다. 기본값으로 둔 옵션은 KataGo의 값이나 Tavro.AI가 고른 값을 유지합니다.
# @source e648300501d9
# @by machine
settings-katago-search-label = 검색
# @source b854384d24e9
# @by machine
settings-katago-search-hint = 이름, 키, 설명 또는 값
# @source eb7eb1aefb53
# @by machine
settings-katago-section-set = { $set }개 설정됨
# @source 4e0036425e8f
# @by machine
settings-katago-no-match = 일치하는 옵션이 없습니다
# @source 0acef5929c86
# @by machine
settings-katago-other-heading = 기타 키
# @source 3c6d3781413a
# @by machine
settings-katago-when-launch = 다음 시작 시
# @source 9ca1912f2e42
# @by machine
settings-katago-when-query = 다음 요청부터
# @source b67c8c987453
# @by machine
settings-katago-reset = 재설정
# @source a8fbf3bf2d98
# @by machine
settings-katago-reset-tooltip-words = 기본값으로 되돌리기:
# @source 2a6f74a04bbc
# @by machine
settings-katago-reset-tooltip = 기본값으로 되돌리기: { $default }
# @source 694641ddd053
# @by machine
settings-katago-not-passed = Tavro.AI가 이 방식으로 전달하지 않는 키입니다
# @source eb99a05b778d
# @by machine
settings-katago-set = 설정
# @source 3611cb3280fa
# @by machine
settings-katago-on = 켜짐
# @source 8e2a92a1e021
# @by machine
settings-katago-off = 꺼짐
# @source e18b28b2fff3
# @by machine
settings-katago-other-hint = 위 목록에 없는 키입니다. 예를 들어 여러 GPU 각각의 장치(cudaDeviceToUseThread1).
# @source c323f34bb2e5
# @by machine
settings-katago-read-launch = 시작할 때 읽음
# @source cb834a15ac95
# @by machine
settings-katago-sent-query = 요청마다 전송
# @source c2765c98cc4e
# @by machine
settings-katago-remove-key = 제거
# @source f7f9b8e386b9
# @by machine
settings-katago-new-key-hint = 아무 KataGo 키
# @source 6714461fc5d0
# @by machine
settings-katago-new-value-hint = 값
# @source 17897d238bbe
# @by machine
settings-katago-add = 추가
# @source a9460a93c3c7
# @by machine
settings-katago-cache-capped = 메모리 한도를 넘으므로 { $power }을(를) 사용합니다

## Preset descriptions

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = KaTrain의 키: 표시와 분석은 글자 키 하나, 수순은 화살표, 위아래로 기보 트리 이동.
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Sabaki의 키: 위아래로 한 수씩, 좌우로 변화도 전환, 나머지는 명령 키나 기능 키.
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = KGS 클라이언트의 편집기인 CGoban 3의 키.
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Lizzie의 키: 위아래로 한 수씩, 좌우로 변화도 전환, 표시는 글자 키 하나.
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = LizzieYzy의 키: Lizzie의 화살표에 표시용 자체 글자 키.
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = LizGoban의 키: 화살표로 한 수씩, Space로 분석 일시 정지, 표시는 Shift와 글자.
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = q5Go의 키: 좌우로 한 수씩, 위아래로 변화도 전환, Insert로 실전 진행에 돌아감.
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = GoGui의 키: 명령 키와 화살표로 대국 이동, 엔진은 기능 키.
# @source e9d576a5f4a3
# @by machine
settings-keys-preset-pnr = PNR의 키: 좌우로 한 수씩, 위아래로 기보 트리 이동, 표시는 Shift와 글자. Space로 분석 시작과 정지.
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = AI Sensei의 키: 좌우로 한 수씩, Shift와 화살표로 실수와 변화도로, 표시는 Shift와 글자.

## Theme tab: interface themes and board looks

# @source 61752f36ff94
# @by machine
settings-theme-interface-blender-dark = 어두운 테마
# @source b16ae90052e1
# @by machine
settings-theme-interface-midnight = 미드나이트
# @source 98c6b3b6bbc4
# @by machine
settings-theme-interface-light = 밝은 테마
# @source 1f65ed537bb6
# @by machine
settings-theme-interface-high-contrast = 고대비
# @source 219b544cb0f0
# @by machine
settings-theme-board-kaya = 비자나무
# @source 9bdbf05fe25b
# @by machine
settings-theme-board-light-wood = 밝은 나무
# @source fbd128d7e3bb
# @by machine
settings-theme-board-walnut = 호두나무
# @source 8e71a3984282
# @by machine
settings-theme-board-slate = 슬레이트
# @source e3415bdb015a
# @by machine
settings-theme-board-paper = 종이
# @source 1d7027196bc6
# @by machine
settings-theme-board-night = 밤
# @source 6bf1677f0d06
# @by machine
settings-title = 설정

## Settings window pages

# @source 4197f48555c6
# @by machine
settings-tab-general = 일반
# @source 31799c07d035
# @by machine
settings-tab-analysis = 분석
# @source 8e44412e6219
# @by machine
settings-tab-theme = 테마
# @source 32980acf865d
# @by machine
settings-tab-display = 표시
# @source a4d1efd066fb
# @by machine
settings-tab-keys = 단축키
# @source 185f9297341e
# @by machine
settings-tab-records = 기보
# @source 7385a38401a3
# @by machine
settings-records-claim = 기보를 Tavro.AI로 열기
# @source 28f358e87b3f
# @by machine
settings-persist-withheld = 설정 파일을 읽을 수 없어 그대로 둡니다. 변경 사항은 이번 세션에만 적용됩니다.
# @source fe031ca271a9
# @by machine
settings-general-experience = 경험
    .tooltip = 다른 것을 고르면 화면의 패널이 그 패널로 바뀌며, 레이아웃 초기화로 되돌릴 수 있습니다. 실행 취소하면 이전 패널로 돌아갑니다.
# @source a89244d99781
# @by machine
settings-general-experience-simple = 간단
# @source 9a3659aa4138
# @by machine
settings-general-experience-advanced = 고급
# @source 59f1fedbb756
# @by machine
settings-general-experience-developer = 개발자
# @source 00d68db89f02
# @by machine
settings-general-reports = 보고서
# @source accbb08389b0
# @by machine
settings-general-crash-reports = 충돌 및 오류 보고서 보내기
    .tooltip = Tavro.AI가 충돌하거나 엔진 설정에 실패하면 운영 체제, 프로세서, 그래픽 카드, KataGo 빌드와 모델과 함께 무엇이 잘못되었는지 개발자에게 보냅니다. 기보, 이름, 폴더는 보내지 않습니다.
# @source 178ec6bfadf2
# @by machine
settings-general-statistics = 익명 통계 보내기
    .tooltip = Tavro.AI 사용 방식에 대한 익명 집계를 개발자에게 보냅니다. 기보, 이름, 폴더는 보내지 않습니다.
# @source eb33e36e39d7
# @by machine
settings-display-language = 언어
# @source b24dab783d46
# @by machine
settings-display-language-system = 시스템
# @source 4c2d795890c4
# @by machine
settings-display-coordinates = 좌표
    .tooltip = 바둑판 가장자리와 패널에서 점을 부르는 방식입니다. 저장하거나 복사한 기보에는 영향이 없습니다.
# @source 5fa6a12f9e09
# @by machine
settings-display-coordinates-default = 언어 기본값
# @source 3086a6b10607
# @by machine
settings-display-coordinates-gtp = 아래부터 행 (Q16)
# @source 25049f5dcd63
# @by machine
settings-display-coordinates-from-top = 위부터 행 (P4)
# @source 57d9580347ff
# @by machine
settings-display-coordinates-kanji = 숫자와 한자 (16-四)
# @source 82f4a18f540f
# @by machine
settings-display-labels = 레이블
    .tooltip = 레이블 도구가 시작하는 값입니다. 레이블을 놓을 때마다 다음으로 넘어갑니다.
# @source b01af4a78bc5
# @by machine
settings-display-labels-upper = 대문자 (A, B, C)
# @source d185518234fc
# @by machine
settings-display-labels-lower = 소문자 (a, b, c)
# @source d5ec25b51944
# @by machine
settings-display-labels-iroha = 이로하 (イ, ロ, ハ)
# @source 609cbf6a73f8
# @by machine
settings-display-labels-hangul = 한글 (가, 나, 다)
# @source 8ee1da0ed35b
# @by machine
settings-display-labels-numbers = 숫자 (1, 2, 3)
# @source 2c82e62eb678
# @by machine
settings-display-scale = 배율
    .tooltip = 전체 인터페이스의 크기입니다. 끌기는 놓을 때 적용됩니다.
# @source 85aa3d32155f
# @by machine
settings-display-shapes = 모양
# @source 0b17ae1e0e22
# @by machine
settings-display-shape-names = 수 표에 각 수의 모양 이름 표시
    .tooltip = 후보수와 수 표에서 수 옆에 그 수가 만드는 모양 이름을 보여 줍니다
# @source 05dab871b32e
# @by machine
settings-display-shape-outlines = 포인터가 이름 위에 있는 동안 모양 윤곽 표시
    .tooltip = 어느 패널에서든 모양 이름에 포인터를 올리면 바둑판에서 그 돌의 윤곽을 표시합니다
# @source 9b3e65596a7a
# @by machine
settings-display-windows = 창
# @source a9e51835540e
# @by machine
settings-display-separate-windows = 대화 상자를 별도 창으로 열기
    .tooltip = 설정, 대국 정보 및 기타 대화 상자를 주 창 안이 아닌 별도 창으로 엽니다
# @source 45a1aa5939af
# @by machine
settings-display-renderer = 렌더러
    .tooltip = 자동은 X11에서 OpenGL을, 그 밖에서는 최신 렌더러를 씁니다
# @source 5a76f96283bc
# @by machine
settings-display-renderer-auto = 자동
# @source 4a3f4079eb53
# @by machine
settings-display-renderer-opengl = OpenGL
# @source b1c97b96a88b
# @by machine
settings-display-renderer-gpu = 최신 (Vulkan, Metal, DirectX)
# @source 2bce6eb5443d
# @by machine
settings-display-renderer-notice = 렌더러는 다음에 Tavro.AI를 시작할 때 적용됩니다.
# @source 2228babba377
# @by machine
settings-analysis-heading = 실수 척도
# @source eb8c2b68408e
# @by machine
settings-analysis-description = 각 등급은 기준값 이상의 집을 잃은 수를 포함하며, 가장 좋은 것부터 그 등급을 그리는 색과 함께 보여 줍니다.
# @source d11313432dd5
# @by machine
settings-analysis-column-name = 이름
# @source ddbfa63b1552
# @by machine
settings-analysis-column-threshold = 기준값
# @source 11002a43a90d
# @by machine
settings-analysis-column-color = 색
# @source f8d909cd9507
# @by machine
settings-analysis-thresholds-unordered = 기준값이 나쁜 등급에서 좋은 등급 순서가 아닙니다. 수는 기준값에 처음 도달한 등급으로 분류됩니다.
# @source db00187fc81a
# @by machine
settings-budget-heading = 탐색 한도
# @source 50d1f130e621
# @by machine
settings-budget-description = 변경 사항은 다음에 분석하는 국면부터 적용됩니다.
# @source f884c493831d
# @by machine
settings-budget-fast-visits = 빠른 방문 수
    .tooltip = 모든 국면이 받는 빠른 첫 탐색
# @source f95ac0531bbb
# @by machine
settings-budget-max-visits = 최대 방문 수
# @source ae14b0dfd9c5
# @by machine
settings-budget-max-time = 최대 시간 (초)
# @source a284516b91f6
# @by machine
settings-budget-wide-root-noise = 첫 수를 더 넓게 탐색
    .tooltip = 높을수록 선호하는 몇 수가 아니라 국면의 더 많은 수로 탐색을 넓힙니다 (KataGo의 wideRootNoise)
# @source ef360401f036
# @by machine
settings-analysis-auto-load = 선택한 경로를 자동으로 분석
    .tooltip = 선택한 분기를 대국 시작부터 마지막 수까지 빠른 방문 수로 분석합니다. 이동할 때 선택한 분기를 따라갑니다.
# @source 606c157b040e
# @by machine
settings-analysis-guess-advance = 추측 모드에서 자동으로 진행
    .tooltip = 끔: 직접 넘어갈 때까지 판정이 화면에 남습니다
# @source 194eefe18a0c
# @by machine
settings-analysis-candidates-shown = 표시할 후보수
    .tooltip = 0: 엔진이 알려 주는 모든 후보수
# @source 63f9ef379999
# @by machine
settings-analysis-low-visits = 낮은 방문 수 기준
    .tooltip = 이 방문 수보다 적은 후보수는 선호 수를 빼고 작게, 레이블 없이 그립니다
# @source 5c4a9f448016
# @by machine
settings-analysis-play-visits = 대국할 때 수당 방문 수
    .tooltip = 대국에서 엔진이 수를 두기 전에 탐색하는 방문 수
# @source f95f46456315
# @by machine
settings-analysis-candidate-min-opacity = 가장 흐린 후보수
    .tooltip = 방문 수가 없는 후보수의 불투명도입니다. 방문 수에 따라 채워져 평균에서 불투명해집니다
# @source eba64b5a3474
# @by machine
settings-analysis-territory-shown = 표시할 소유도 하한
    .tooltip = 점에 음영을 넣기 전에 필요한 중립에서의 소유도 차이
# @source ef5a20819303
# @by machine
settings-analysis-territory-strength = 소유도 강도
    .tooltip = 완전히 소유된 점의 불투명도
# @source 62683d6bc9cb
# @by machine
settings-analysis-report-interval = 보고 간격
    .tooltip = 실행 중인 탐색이 중간 결과를 보내는 간격입니다. 짧을수록 바둑판이 빨리 갱신되고 엔진 부담이 커집니다
# @source 890dfa458066
# @by machine
settings-analysis-autoplay-interval = 자동 재생 간격
    .tooltip = 자동 재생이 각 수에 머무는 시간
# @source de86e4df6a10
# @by machine
settings-analysis-stop-settled = 결과가 안정되면 심층 분석과 균등화 중지
    .tooltip = 국면과 표시된 모든 후보수의 승률과 집 차이가 아래 구간 동안 변하지 않았거나 탐색이 아래 한도에 닿으면 연속 분석을 끝냅니다
# @source 04ef9c3b49d9
# @by machine
settings-analysis-settle-winrate = 승률 안정 범위
    .tooltip = 결과가 안정으로 간주되도록 국면이나 후보수의 승률이 움직여도 되는 최대 폭 (퍼센트포인트)
# @source 680518c7f97b
# @by machine
settings-analysis-settle-score = 집 차이 안정 범위
    .tooltip = 결과가 안정으로 간주되도록 국면이나 후보수의 집 차이가 움직여도 되는 최대 폭 (집)
# @source 35a53c430a89
# @by machine
settings-analysis-settle-seconds = 최소 안정 시간
    .tooltip = 결과가 변하지 않아야 하는 시간입니다. 구간은 아래 방문 수도 채워야 합니다
# @source aca8fa5fdf63
# @by machine
settings-analysis-settle-visits = 최소 안정 방문 수
    .tooltip = 구간이 채워야 하는 방문 수입니다. 위의 시간도 지속되어야 합니다
# @source 003277bcf80a
# @by machine
settings-analysis-settle-max-seconds = 그래도 중지할 시간
    .tooltip = 안정되지 않은 채 탐색할 수 있는 시간입니다. 0은 제한 없음입니다
# @source eec187901c84
# @by machine
settings-analysis-settle-max-visits = 그래도 중지할 방문 수
    .tooltip = 안정되지 않은 채 탐색이 도달할 수 있는 방문 수입니다. 0은 제한 없음입니다
# @source 3f115574bf0f
# @by machine
settings-findings-heading = 발견
# @source 26a3331be4f5
# @by machine
settings-findings-description = 발견 목록과 발견 키가 찾는 것입니다.
# @source 082f94dc12c3
# @by machine
settings-findings-wanted = 원하는 발견 수
    .tooltip = 목표 발견 수입니다. 이 수가 될 때까지 Tavro.AI는 점점 작은 손실도 포함합니다
# @source 59881e2aa1c0
# @by machine
settings-findings-floor = 고려할 가장 낮은 등급
    .tooltip = 이 등급보다 가벼운 수는 포함하지 않습니다
# @source e0b2a2f5cc60
# @by machine
settings-findings-margin = 유일한 수의 차이
    .tooltip = 최선의 수가 유일한 수로 간주되려면 다음 수보다 앞서야 하는 집 수
# @source c7f25f163173
# @by machine
settings-findings-prior-rank = 의외의 수 순위
    .tooltip = 엔진의 첫 직감이 이 순위 이하로 매긴 최선의 수를 하이라이트로 알려 줍니다
# @source 71dde47f9d31
# @by machine
settings-analysis-saving-heading = 저장
# @source c837bae88658
# @by machine
settings-analysis-save-maps = 소유도와 정책 맵을 SGF에 쓰기
    .tooltip = 파일이 훨씬 커지며, 다른 도구는 무시합니다
# @source bb3f20960c32
# @by machine
settings-unit-pts = { " 집" }
# @source 76f5d8df307d
# @by machine
settings-unit-seconds = { " 초" }
# @source 91b2f30a56d5
# @by machine
settings-unit-ms = { " ms" }
# @source 16f7ce531542
# @by machine
settings-unit-percent = %
# @source 936a2ed18a1d
# @by machine
settings-unit-visits = { " 방문" }
# @source 95522402dc3e
# @by machine
settings-restore-defaults = 기본값 복원
    .tooltip = 이 탭의 모든 설정을 기본값으로 되돌립니다. 다른 탭은 그대로입니다.
# @source c338f8ad7aa1
# @by machine
settings-restored-defaults =
    { $tab ->
        [analysis] 분석 설정을 기본값으로 복원했습니다
        [theme] 테마 설정을 기본값으로 복원했습니다
       *[display] 표시 설정을 기본값으로 복원했습니다
    }

## Theme tab rows

# @source 7d1901652dca
# @by machine
settings-interface-label = 인터페이스
# @source 0628d79d70da
# @by machine
settings-theme-board = 바둑판
# @source 8ed84b97f081
# @by machine
settings-theme-stones = 돌
# @source eaa656b2e90c
# @by machine
settings-theme-last-move = 마지막 수
# @source 68bf323ae023
# @by machine
settings-theme-tree-lines = 수 트리 선
# @source 48643738c995
# @by machine
settings-theme-stone-flat = 평면
# @source 8345bcd2b2c1
# @by machine
settings-theme-stone-worn = 손때 묻은
# @source 5074a8717b51
# @by machine
settings-theme-stone-glossy = 광택
# @source b732eacce824
# @by machine
settings-theme-stone-night = 밤
# @source 29cb6eb86421
# @by machine
settings-theme-last-move-ring = 고리
# @source d71dd619f23a
# @by machine
settings-theme-last-move-corner-flag = 모서리 깃발
# @source 988464ac27ed
# @by machine
settings-theme-last-move-number = 수 번호
# @source b68e3e4cc1e7
# @by machine
settings-theme-last-move-none = 없음
# @source abbb7c8da247
# @by machine
settings-theme-tree-line-curved = 곡선
# @source aab8bee808e4
# @by machine
settings-theme-tree-line-manhattan = 직각
# @source f47c12ee8ea2
# @by machine
settings-theme-tree-line-straight = 직선
# @source 382ff2281cb6
# @by machine
settings-theme-tree-line-angled = 사선
# @source 2ec0d9695229
# @by machine
settings-theme-animations = 애니메이션
    .tooltip = 그래프의 "분석 중" 띠가 시간에 따라 흐릅니다. 끄면 멈춥니다
# @source 57d938263ea2
# @by machine
settings-theme-result-halos = 결과 후광
    .tooltip = 탐색이 방금 방문을 쓴 후보수를 결과가 도착할 때 진행 막대 색으로 둘러쌉니다

## Shortcuts tab

# @source 35c37d61644d
# @by machine
settings-keys-preset-label = 프리셋
# @source b4d5cd27561b
# @by machine
settings-keys-reset-all = 모두 초기화
    .tooltip = 모든 변경을 버리고 기본 제공 프리셋을 사용합니다
# @source b1fa91a8139c
# @by machine
settings-keys-search-hint = 입력하여 단축키 검색
# @source c49512bb9848
# @by machine
settings-keys-search-tooltip = 명령 이름, 메뉴, 키의 단어. 따옴표 안의 키("Ctrl+S")는 정확히 그 키. @source:user를 입력하면 바꾼 단축키만 표시
# @source 0591d2782dfc
# @by machine
settings-keys-hint = 행을 두 번 클릭해 키를 기록하고, 오른쪽 클릭으로 더 보기.
# @source 44d8b32ef5ec
# @by machine
settings-keys-no-match = 일치하는 단축키 없음
# @source 75b9798bf1bd
# @by machine
settings-keys-column-command = 명령
# @source 71a6df358b60
# @by machine
settings-keys-column-keybinding = 단축키
# @source 2cbb4f6b03f8
# @by machine
settings-keys-column-menu = 메뉴
# @source bb4cc6e8fc1c
# @by machine
settings-keys-column-source = 출처
# @source 15c0484d3eaf
# @by machine
settings-keys-source-preset = 프리셋
# @source 6516b24fb189
# @by machine
settings-keys-source-user = 사용자
# @source 665c60e0311a
# @by machine
settings-keys-record-instructions = 원하는 키 조합을 누른 다음 Enter를 누르세요.
# @source 7cb2dedda7b1
# @by machine
settings-keys-waiting = 키를 기다리는 중…
# @source 1fae3e5a8cb0
# @by machine
settings-keys-conflict = 이미 { $names }에 지정되어 있습니다. 수락하면 키를 가져옵니다.
# @source 1a8eceef1de9
# @by machine
settings-keys-record-hint = Enter 수락 · Esc 취소
# @source 1448cfae7ba9
# @by machine
settings-keys-accept = 수락
# @source 8b02904efe27
# @by machine
settings-keys-cancel = 취소

## Theme tab: accent, backgrounds, progress bar and Candidate Text

# @source 98d5a26a9b33
# @by machine
settings-interface-accent = 강조 색
# @source a621a74c74bb
# @by machine
settings-interface-accent-custom = 사용자 지정
# @source 25323b9af588
# @by machine
settings-interface-background = 배경
# @source 89e5eb2f5599
# @by machine
settings-interface-panels = 패널
# @source 21f237630564
# @by machine
settings-interface-panel-opacity = 패널 불투명도
    .tooltip = 각 패널이 배경을 얼마나 가리는지
# @source cf47fc65510f
# @by machine
settings-background-preset-theme-shade = 테마 색
# @source 7eeb2c1e2194
# @by machine
settings-background-preset-black = 검정
# @source 022f20081ca2
# @by machine
settings-background-preset-charcoal = 차콜
# @source 468fa0afc0c9
# @by machine
settings-background-preset-slate = 슬레이트
# @source b5a193692153
# @by machine
settings-background-preset-light-gray = 연회색
# @source b64d58ee9f6b
# @by machine
settings-background-preset-white = 흰색
# @source dee3f294e22f
# @by machine
settings-background-custom-color = 사용자 지정 색
# @source a1fbe81d29ef
# @by machine
settings-choose-file = 파일 선택…
# @source a17587af15b1
# @by machine
settings-tile = 바둑판식
# @source 88c404facac4
# @by machine
settings-background-pick-image = 배경 이미지 선택
# @source 5b5133b37643
# @by machine
settings-background-pick-board-image = 바둑판 이미지 선택
# @source 9548c9c53c2b
# @by machine
settings-image-filter = 이미지
# @source 63c8ed72d6c3
# @by machine
settings-image-not-utf8 = 이 이미지의 경로는 설정에 저장할 수 없습니다. 이름이 올바른 UTF-8이 아닙니다. 파일이나 폴더 이름을 바꾼 뒤 다시 선택하세요.
# @source 0734bde8b6a1
# @by machine
settings-theme-progress-bar = 진행 막대
# @source f20697beeef4
# @by machine
settings-board-slot-line-1 = 1번째 줄
# @source ad43a37aae4a
# @by machine
settings-board-slot-line-2 = 2번째 줄
# @source 3d13f9e00c00
# @by machine
settings-board-slot-line-3 = 3번째 줄
# @source 2f5ee52a7405
# @by machine
settings-board-slot-top-left = 왼쪽 위
# @source 28c038b3606d
# @by machine
settings-board-slot-top-right = 오른쪽 위
# @source b6e9c1c71e47
# @by machine
settings-board-slot-bottom-left = 왼쪽 아래
# @source 45ab1aa28d78
# @by machine
settings-board-slot-bottom-right = 오른쪽 아래
# @source 9f0e69a2d457
# @by machine
settings-board-field-none = 없음
# @source 01190c02cfe6
# @by machine
settings-board-field-score-delta = 집 차이
# @source c6370ca915d6
# @by machine
settings-board-field-winrate-delta = 승률 차이
# @source a78ab9dea6c2
# @by machine
settings-board-field-score = 집
# @source 030bca39fa76
# @by machine
settings-board-field-winrate = 승률
# @source 67694b4efd6f
# @by machine
settings-board-field-visits = 방문 수
# @source f4f0479a285a
# @by machine
settings-board-field-visit-share = 방문 %
# @source 7c8eca23ebb9
# @by machine
settings-board-field-behind-best = 최선 대비 집
# @source bc4557d43857
# @by machine
settings-board-field-prior = 정책 확률
# @source 18b4eebf0ebb
# @by machine
settings-board-field-rank = 엔진 순위 (R1, R2, …)
# @source 9497526c3e6b
# @by machine
settings-board-field-order = 엔진 순위 (0, 1, …)

## Shortcuts tab: the row menu

# @source 30ab028b7254
# @by machine
settings-keys-change = 단축키 변경…
# @source 699248ff0c04
# @by machine
settings-keys-add = 단축키 추가…
# @source 8b907dae347c
# @by machine
settings-keys-remove = 단축키 제거
# @source b7ff1805de3b
# @by machine
settings-keys-reset = 단축키 초기화
# @source e7cde1dfb42d
# @by machine
settings-keys-copy-id = 명령 ID 복사
# @source fd3f9bab4f86
# @by machine
settings-keys-show-same = 같은 단축키 보기
# @source 68e3f7b83c69
# @by machine
settings-keys-escape = Esc는 가장 가까운 것부터 한 번에 하나씩 처리합니다. 열린 메뉴를 닫거나 질문에 취소로 답하고, 텍스트 상자에서 나가고, 바둑판 위의 끌기를 그만두고, 맨 위 창을 닫고, 분할을 취소하고, 창 모서리의 최신 오류를 닫고, 두기 외의 도구를 내려놓고, 집중 모드를 나갑니다. 이 중 남은 것이 없을 때만 { $command }을(를) 실행합니다.
