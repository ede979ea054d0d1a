### Scenes: main, engine-status
### The update strip under the menu bar and the notices about the engine: engine, model and program updates,
### the answer to Check for Updates, and the notice shown when no engine could be started.

# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = 업데이트를 확인할 수 없습니다. 이유는 도움말 › 로그에 있습니다
# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } 빌드 { $build } ({ $backend })
# @source 9e246652e501
# @by machine
wizard-update-model = 모델 { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = 업데이트가 있습니다: { $items }.
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = { $device }에 더 빠른 엔진이 있습니다: { $backend }, { $size }.
# @source 5249130151fc
# @by machine
wizard-update-and-restart = 업데이트 후 다시 시작
# @source c6df390d2280
# @by machine
wizard-app-update-available = Tavro.AI { $version }을(를) 사용할 수 있습니다(현재 { $running }).
# @source 3991ed4b4d03
# @by machine
wizard-app-update-downloading =
    { $known ->
        [yes] Tavro.AI { $version } 다운로드 중… { $percent }%
       *[no] Tavro.AI { $version } 다운로드 중…
    }
# @source e1a6cbc81b27
# @by machine
wizard-app-update-staged = Tavro.AI { $version }이(가) 준비되었으며 Tavro.AI를 닫을 때 설치됩니다.
# @source 1c20c6f847ad
# @by machine
wizard-app-update-failed = Tavro.AI { $version } 업데이트에 실패했습니다: { $message }
# @source f6ae66e38a29
# @by machine
wizard-no-engine-available = 사용할 수 있는 엔진이 없습니다({ $reason }). 분석 없이 검토합니다
# @source d8965389d787
# @by machine
wizard-command-needs-engine = { $command }에는 엔진이 필요하지만 설정된 엔진이 없습니다.
# @source f0daa860d978
# @by machine
wizard-path-no-program = { $path }에 프로그램이 없습니다
# @source 04303402f85a
# @by machine
wizard-path-not-runnable = { $path }은(는) 실행할 수 있는 프로그램이 아닙니다
# @source 27468519745c
# @by machine
wizard-path-not-katago = { $path }은(는) KataGo처럼 응답하지 않았습니다
# @source 67a1fd086365
# @by machine
wizard-path-no-model = { $path }에 모델 파일이 없습니다
# @source f4615a726c48
# @by machine
wizard-path-model-not-file =
    { $kind ->
        [folder] { $path }은(는) 폴더이며 모델 파일이 아닙니다
       *[other] { $path }은(는) 일반 파일이 아니므로 모델을 읽을 수 없습니다
    }
# @source 9c662f2d67dc
# @by machine
wizard-path-config-not-file =
    { $kind ->
        [folder] { $path }은(는) KataGo 설정 파일이 있어야 할 곳의 폴더입니다. 다른 곳으로 옮기세요
       *[other] { $path }은(는) KataGo 설정 파일이 있어야 할 곳의 일반 파일이 아닌 항목입니다. 다른 곳으로 옮기세요
    }
# @source 57f5acab49da
# @by machine
wizard-path-bad-model = { $path }을(를) 모델로 읽을 수 없습니다 ({ $reason })
# @source cce80827d7a8
# @by machine
wizard-reason-no-program = KataGo를 찾지 못했습니다
# @source ebfdb63be94c
# @by machine
wizard-reason-no-model = 모델 파일을 찾지 못했습니다
# @source d0a16d6178a0
# @by machine
wizard-reason-no-network = KataGo는 찾았지만 네트워크가 지정되지 않았습니다. 엔진 및 모델의 모델 탭에서 추가하세요
# @source df27a6f684ba
# @by machine
wizard-banner-path = { $problem }. 엔진 및 모델에서 다른 것을 고르거나, 그곳에서 경로를 지워 Tavro.AI가 찾게 하세요.

## The engine status popover and the metered check

# @source b6f91b0b1678
# @by machine
wizard-up-to-date = Tavro.AI가 최신 버전입니다
# @source c2a78f238e96
# @by machine
wizard-checking-metered = 이 연결이 데이터 통신 제한 연결인지 확인하는 중…
# @source 068bde5c5bab
# @by machine
wizard-indicator-analyzed = 분석한 국면
# @source b4367a47105e
# @by machine
wizard-window-title = 엔진 및 모델
# @source b04db70f8dc6
# @by machine
wizard-first-run-title = 엔진 설정
# @source 76a3df94612b
# @by machine
wizard-indicator-name = 엔진 상태
# @source 6ee678f5cb8e
# @by machine
wizard-indicator-ready = 엔진 준비됨
# @source ab4e1e46cd9f
# @by machine
wizard-indicator-starting = 엔진 시작 중
# @source c049be1c7d52
# @by machine
wizard-indicator-loading-model = 모델 불러오는 중
# @source db078f37e070
# @by machine
wizard-indicator-tuning = GPU 조정 중(처음 실행)
# @source ecd51964e86d
# @by machine
wizard-indicator-restarting = 엔진 다시 시작 중
# @source 3ac2b021ad72
# @by machine
wizard-indicator-failed = 엔진 오류
# @source b99b1ec58dbb
# @by machine
wizard-indicator-not-answering = 엔진 응답 없음
# @source 6eb0c1ba8d56
# @by machine
wizard-indicator-absent = 엔진 없음
# @source 8c71af73db7a
# @by machine
wizard-indicator-downloading-engine = 엔진 내려받는 중
# @source db13770b7d06
# @by machine
wizard-indicator-downloading-engine-share = 엔진 내려받는 중 { $percent }
# @source 51b707744863
# @by machine
wizard-indicator-downloading-model = 모델 내려받는 중
# @source 8c8d38e6cc71
# @by machine
wizard-indicator-downloading-model-share = 모델 내려받는 중 { $percent }
# @source 7b01a41f511a
# @by machine
wizard-indicator-installing-engine = 엔진 설치 중
# @source 4c4dcb82913d
# @by machine
wizard-indicator-installing-model = 모델 설치 중
# @source 50a271fa1ead
# @by machine
wizard-indicator-testing = 엔진 시험 중
# @source 7351ce883742
# @by machine
wizard-indicator-configure = 엔진 및 모델 설정…
# @source ad349af71068
# @by machine
wizard-banner-absent = 분석 엔진이 설정되어 있지 않습니다({ $reason }). 기보는 볼 수 있지만 분석할 수는 없습니다.
# @source 37007b9211fb
# @by machine
wizard-banner-restarting = 엔진이 멈추어 다시 시작하는 중입니다({ $reason }).
# @source 4afd57e710b2
# @by machine
wizard-banner-failed = 엔진에 문제가 생겼습니다: { $message }
# @source 877c680bf6df
# @by machine
wizard-banner-not-answering = 엔진이 실행 중이지만 탐색에 걸리는 시간보다 오래 아무 응답이 없습니다. 계속 응답이 없으면 저절로 다시 시작되며, 「엔진 다시 시작」을 누르면 지금 다시 시작합니다.
# @source fe6e9c71b1c4
# @by machine
wizard-banner-other-chosen = 사용 중인 엔진은 엔진 및 모델에서 고른 엔진이 아닙니다.
# @source b09dac49206b
# @by machine
wizard-banner-detail = 엔진 출력
# @source 5ce93081f6a3
# @by machine
wizard-banner-retry = 다시 시도
# @source 091487aac4a3
# @by machine
wizard-banner-use-cpu = CPU 백엔드 사용
# @source 313692285815
# @by machine
wizard-banner-open-setup = 엔진 설정…
# @source 9161710b147d
# @by machine
wizard-engine-not-answering = 오랫동안 응답이 없어 종료되었습니다
# @source d551a8efe38a
# @by machine
wizard-engine-silent-restart = 엔진이 오랫동안 아무 응답도 하지 않아 종료하고 다시 시작했습니다. 다시 일어나면 엔진 및 모델의 로그 탭을 확인하세요.
# @source 6bd5d6c97d03
# @by machine
wizard-tab-engine = 엔진
# @source 0b3f98fd488d
# @by machine
wizard-tab-model = 모델
# @source 66f4d7518bfe
# @by machine
wizard-tab-logs = 로그
# @source 7c512ea7bd4d
# @by machine
wizard-tab-advanced = 고급 KataGo 설정
# @source e2224b0e663c
# @by machine
wizard-status-absent = 아직 설정되지 않았습니다. 아래에서 엔진을 선택하세요.
# @source 70e3a502148f
# @by machine
wizard-status-starting = 시작하는 중…
# @source 6ac3a11c394c
# @by machine
wizard-status-running = 실행 중
# @source f2e74101c78c
# @by machine
wizard-status-version = KataGo { $version }
# @source e0bd44b5c47b
# @by machine
wizard-status-own-katago = 직접 설치한 KataGo
# @source 7aa82100e813
# @by machine
wizard-status-on-device = { $device }에서 실행
# @source 1e63c9eb7fd2
# @by machine
wizard-status-network = 네트워크 { $network }
# @source 7d160ba5c1f6
# @by machine
wizard-status-failed = 시작하지 못했습니다: { $message }
# @source e87fac873d0c
# @by machine
wizard-see-log = 로그 보기
# @source a68fd9f7ce87
# @by machine
wizard-heading-which-engine = 사용할 엔진
# @source 1e4aeb71e6a3
# @by machine
wizard-own-katago = 내 KataGo
# @source 2bc8ab5c2166
# @by machine
wizard-path-hint = 자동으로 찾기
# @source aa7a4bf95391
# @by machine
wizard-browse = 찾아보기…
# @source 1148c4ac2677
# @by machine
wizard-clear = 지우기
# @source 33b7c641070b
# @by machine
wizard-path-note = 여기에 입력한 경로는 칸을 벗어나거나 Enter를 누르면 바로 쓰이며, 엔진이 그 경로로 시작합니다.
# @source d43201ecaa05
# @by machine
wizard-model-path = 모델 파일
# @source 3b871a5ef6d6
# @by machine
wizard-model-path-hint = 자동으로 선택
# @source c73fa6f6515c
# @by machine
wizard-model-path-note = 여기에 입력한 경로는 칸을 벗어나거나 Enter를 누르면 바로 쓰이며, 엔진이 그 경로로 시작합니다.
# @source 469811e5555d
# @by machine
wizard-restart-engine = 엔진 다시 시작
# @source 290614fca346
# @by machine
wizard-use-now = 지금 사용
# @source 2a52c6b2fd25
# @by machine
wizard-heading-memory = 메모리
# @source 25a932ed672f
# @by machine
wizard-field-cache-memory = 최대 사용 메모리
    .tooltip = KataGo는 신경망의 결과를 이 메모리에 보관하므로 다시 탐색하는 국면은 이전에 찾은 결과에서 시작합니다. 많을수록 긴 복기와 연속 분석에 도움이 됩니다.
# @source 2a7487fb97d2
# @by machine
wizard-unit-gb = { " " }GB
# @source 5cfb4859bce5
# @by machine
wizard-memory-default = 기본값
# @source 7c9fb9279887
# @by machine
wizard-apply = 적용
    .tooltip = 이 설정을 지금 사용하고, 변경에 필요하면 엔진을 다시 시작합니다
# @source 52db6163854e
# @by machine
wizard-memory-replaced = 고급 KataGo 설정 탭에서 정한 캐시 크기(nnCacheSizePowerOfTwo)가 이 값을 대신합니다.
# @source 9fa9b88c5369
# @by machine
wizard-this-computer = 이 컴퓨터
# @source 7fc925920a61
# @by machine
wizard-field-cpu = CPU
# @source 3d194704472c
# @by machine
wizard-field-memory = 메모리
# @source d0e6e4952ad6
# @by machine
wizard-memory-total = { $total } GB
# @source 11b84242256b
# @by machine
wizard-device-integrated = 내장
# @source 567c529b2a91
# @by machine
wizard-device-memory = { $gb } GB
# @source 9cfcd32caa00
# @by machine
wizard-device-driver = 드라이버 { $version }
# @source d021e4323b21
# @by machine
wizard-device-cuda = CUDA { $major }.{ $minor }
# @source 5325302796b8
# @by machine
wizard-device-blocked = 이 계정으로 열 수 없음
# @source ddae41ab689b
# @by machine
wizard-avx2 = AVX2
# @source a5ee03955997
# @by machine
wizard-no-avx2 = AVX2 없음
# @source 65bfd4040c72
# @by machine
wizard-detected-nvidia = NVIDIA GPU, 컴퓨트 { $major }.{ $minor }
# @source 400892f2f580
# @by machine
wizard-detected-amd = AMD GPU, { $targets }
# @source 873c4dd89130
# @by machine
wizard-detected-direct3d12 = Direct3D 12 GPU
# @source f1f95dc2f6e5
# @by machine
wizard-detected-avx2 = AVX2 CPU
# @source 63303e9f2165
# @by machine
wizard-detected-no-gpu = 지원되는 GPU 없음
# @source a72ee9b792e3
# @by machine
wizard-detected-platform = { $os } { $arch }
# @source 3ee6aea4648a
# @by machine
wizard-backend-automatic = 자동
# @source 2167a3463068
# @by machine
wizard-backend-cuda = CUDA (NVIDIA GPU)
# @source 70ec27f60184
# @by machine
wizard-backend-rocm = ROCm (AMD GPU)
# @source 209d7fa95b03
# @by machine
wizard-backend-opencl = OpenCL (GPU)
# @source 429ae6ac6a15
# @by machine
wizard-backend-directml = DirectML (Windows GPU)
# @source 16b27ac6da42
# @by machine
wizard-backend-metal = Metal (macOS GPU)
# @source 6e1a167285b1
# @by machine
wizard-backend-eigen = Eigen (CPU)
# @source 97810b933c77
# @by machine
wizard-backend-eigen-avx2 = Eigen AVX2 (CPU)
# @source ff79376bde21
# @by machine
wizard-build-unknown = 알 수 없는 빌드
# @source 60b2879a3742
# @by machine
wizard-column-name = 이름
# @source 8438ced787b7
# @by machine
wizard-column-architecture = 구조
# @source fd5d18d3fbff
# @by machine
wizard-column-elo = Elo
# @source d730d5d70a67
# @by machine
wizard-column-speed = ≈ 속도
# @source 9114f3fb6e1a
# @by machine
wizard-column-speed-hover = 모델의 블록 수와 채널 수로 추정한, 추천 모델 대비 속도입니다. 2.0×는 두 배 빠르게, 0.5×는 절반 속도로 탐색합니다
# @source 9c57dc17b1cb
# @by machine
wizard-speed = { $speed }×
# @source 5d251abb142b
# @by machine
wizard-elo-with-margin = { $elo } ± { $margin }
# @source fe6c2aeffc90
# @by machine
wizard-needs-katago = KataGo { $min } 이상 필요
# @source 8646d6cd22d7
# @by machine
wizard-no-value = —
# @source b224a186158e
# @by machine
wizard-column-size = 크기
# @source 34385024da97
# @by machine
wizard-column-date = 날짜
# @source dda67ce3abaa
# @by machine
wizard-column-min-katago = 최소 KataGo
# @source 4c1799f133d6
# @by machine
wizard-recommended = 추천
# @source dd4ae61ef1cc
# @by machine
wizard-model-added = 추가됨
# @source 6c921db9a672
# @by machine
wizard-model-in-use = 사용 중
# @source a2af4cd97453
# @by machine
wizard-filter-suggested-only = 추천·다운로드·추가된 모델만 표시
# @source 43fa8d1c2c5d
# @by machine
wizard-no-models = 표시할 모델이 없습니다.
# @source cfd5f5c6a07f
# @by machine
wizard-add-model = 추가…
# @source e0aca3496efa
# @by machine
wizard-use-selected-model = 선택한 모델 사용
# @source 5fcc2349ac80
# @by machine
wizard-fetching-model-catalog = 모델 카탈로그를 가져오는 중…
# @source 8b578f2c6109
# @by machine
wizard-catalog-fetch-failed = 카탈로그를 가져오지 못했습니다: { $message }
# @source cf23c09cc9fa
# @by machine
wizard-try-again = 다시 시도
# @source 9ad6a0a55702
# @by machine
wizard-refused-busy = 이미 설치가 진행 중입니다
# @source 89d6287a7f6b
# @by machine
wizard-refused-empty = 이 컴퓨터에 설치할 것이 없습니다
# @source a60feb514910
# @by machine
wizard-refused-license = 다운로드하려면 먼저 공급업체의 라이선스 조건에 동의해야 합니다
# @source c6a74e59820b
# @by machine
wizard-refused-metered = 데이터 통신 연결이며 다운로드가 확인되지 않았습니다
# @source 0567d18e8243
# @by machine
wizard-refused-no-active-pair = 설치에는 엔진과 모델이 필요한데 그중 하나가 없습니다
# @source 93268d51aaeb
# @by machine
wizard-installer-start-failed = 설치 프로그램을 시작할 수 없습니다: { $error }
# @source cf033f580256
# @by machine
wizard-no-pair-to-test = 테스트할 엔진과 모델 쌍이 없습니다
# @source 02ba96d7d845
# @by machine
wizard-command-failed = 엔진 명령을 준비할 수 없습니다: { $error }
# @source 56e6f57f1cbc
# @by machine
wizard-verify-failed = 엔진이 테스트를 통과했지만 기록을 갱신할 수 없습니다: { $error }
# @source d30bea318ebe
# @by machine
wizard-lost-paths = 설치된 경로를 잃었습니다. 처음부터 다시 시작하세요
# @source 48e0df42576c
# @by machine
wizard-engine-name = KataGo { $version } ({ $backend })
# @source 49602f7f3b35
# @by machine
wizard-progress-of = { $received } / { $total } — { $rate }/초
# @source d1918444dce9
# @by machine
wizard-progress-unbounded = { $received } — { $rate }/초
# @source 39ee215a02ec
# @by machine
wizard-smoke-testing = 엔진 테스트 중…
# @source 549a4b166e52
# @by machine
wizard-smoke-testing-note = GPU 빌드는 먼저 스스로 조정할 수 있으며 몇 분 걸릴 수 있습니다.
# @source 4d0b26a7fe4c
# @by machine
wizard-canceled = 설치를 취소했습니다. 다운로드한 부분은 남아 있습니다.
# @source f2a62900fde3
# @by machine
wizard-engine-not-ready-note = 엔진이 준비되면 분석을 사용할 수 있습니다.
# @source ca81439d0a65
# @by machine
wizard-bundle-setting-up = 엔진 설정 중…
# @source 491b0d27c90c
# @by machine
wizard-bundle-failed = Tavro.AI에 포함된 엔진을 설정하지 못했습니다: { $error }
# @source 5e734703c067
# @by machine
wizard-overlay-name = 엔진 설치
# @source dabe59b6eced
# @by machine
wizard-cancel = 취소
# @source 2146a3e92da3
# @by machine
wizard-resume = 이어받기
# @source b9a354b24f63
# @by machine
wizard-details = 자세히
# @source ab29db439f6f
# @by machine
wizard-dismiss = 닫기
# @source 44bfbbf041fc
# @by machine
wizard-model-downloaded = { $id }을(를) 다운로드했습니다. 선택한 뒤 선택한 모델 사용을 눌러 전환하세요
# @source e3cf05a5aa7c
# @by machine
wizard-field-engine = 엔진
# @source 33510f2a4839
# @by machine
wizard-field-chosen-for = 선택 기준
# @source 0ee9c18c16a0
# @by machine
wizard-field-model = 모델
# @source a20d0a944b69
# @by machine
wizard-field-size = 크기
# @source 33bad657a489
# @by machine
wizard-checking-newer = 카탈로그에서 새 항목을 확인하는 중…
# @source 9a93e8665cc1
# @by machine
wizard-catalog-refresh-failed = 카탈로그를 새로 고치지 못했습니다: { $message }
# @source 9891b93bb2ca
# @by machine
wizard-install-underway-note = 설치가 진행 중입니다. 진행 상황은 창 모서리에 표시됩니다.
# @source 3f3683ac4f76
# @by machine
wizard-download = 다운로드
# @source 10ce9b8cee76
# @by machine
wizard-download-sized = { $size } 다운로드
# @source 539bdf10f921
# @by machine
wizard-choose = 선택…
# @source 99b0e07834d0
# @by machine
wizard-use-own-katago = 내 KataGo 사용…
# @source 81fbac909966
# @by machine
wizard-no-catalogue = 이 Tavro.AI 빌드는 엔진을 내려받지 않습니다. KataGo 빌드와 네트워크 카탈로그가 없습니다. 직접 설치한 KataGo를 사용하세요.
# @source a5041db6230f
# @by machine
wizard-own-katago-sources = KataGo와 네트워크는 아래 사이트에서 공개됩니다. 엔진 탭에서 KataGo 프로그램을 고른 다음 모델 탭에서 네트워크 파일을 추가하세요.
# @source 5a810aa81da6
# @by machine
wizard-no-catalogue-engine-tab = 이 Tavro.AI 빌드는 엔진을 내려받지 않습니다. 아래에서 직접 설치한 KataGo를 고르세요. KataGo는 다음 사이트에서 공개됩니다:
# @source fdd10c3d12b2
# @by machine
wizard-no-catalogue-model-tab = 이 Tavro.AI 빌드는 네트워크를 내려받지 않습니다. 추가…로 직접 받은 네트워크 파일을 더하세요. KataGo의 네트워크는 다음 사이트에서 공개됩니다:
# @source 4223c2072412
# @by machine
wizard-not-now = 나중에
# @source 357c15d3ad50
# @by machine
wizard-metered-warning = 이 연결은 데이터 통신 연결입니다. { $size }를 다운로드합니다.
# @source 5bc938a4c21b
# @by machine
wizard-metered-question =
    { $resumable ->
        [yes] 이 연결은 데이터 통신 연결입니다. 다운로드를 이어서 받을까요?
       *[no] 이 연결은 데이터 통신 연결입니다. 다시 다운로드할까요?
    }
# @source 3ea2da0076a5
# @by machine
wizard-retry-sized =
    { $resumable ->
        [yes] 이어 받기(최대 { $size })
       *[no] 다시 다운로드(최대 { $size })
    }
# @source 0ab35a49f728
# @by machine
wizard-fetching-engine-catalog = 엔진 카탈로그를 가져오는 중…
# @source d309c301ec70
# @by machine
wizard-no-plan = 카탈로그에 이 컴퓨터({ $os } { $arch })용 엔진 빌드나 모델이 없습니다
# @source a53e94c78178
# @by machine
wizard-components-intro = 이 빌드에는 다음 라이브러리가 필요하며 Tavro.AI가 배포처에서 다운로드합니다:
# @source 793291bbe2b7
# @by machine
wizard-components-licenses-intro = 배포처의 조건에 따라 배포됩니다:
# @source 8a61bced8cbb
# @by machine
wizard-accept-licenses = 이 라이선스 조건에 동의합니다
# @source 1f0989a88d46
# @by machine
wizard-downloading =
    { $kind ->
        [model]
            { $named ->
                [yes] 모델 다운로드 중: { $name }
               *[no] 모델 다운로드 중
            }
       *[engine]
            { $named ->
                [yes] 엔진 다운로드 중: { $name }
               *[no] 엔진 다운로드 중
            }
    }
# @source 97356998b184
# @by machine
wizard-installing =
    { $kind ->
        [model]
            { $named ->
                [yes] 모델 설치 중: { $name }
               *[no] 모델 설치 중
            }
       *[engine]
            { $named ->
                [yes] 엔진 설치 중: { $name }
               *[no] 엔진 설치 중
            }
    }
# @source 1f3033a0d012
# @by machine
wizard-step-failed =
    { $stage ->
        [download] 다운로드 단계에서 실패했습니다: { $message }
        [install] 설치 단계에서 실패했습니다: { $message }
       *[smoke-test] 테스트 단계에서 실패했습니다: { $message }
    }
# @source ac900239c449
# @by machine
wizard-ready =
    { $has ->
        [model] 모델 준비 완료
        [both] 엔진과 모델 준비 완료
       *[engine] 엔진 준비 완료
    }
# @source f8583ac6d9a2
# @by machine
wizard-install-done =
    { $has ->
        [model] 새 모델을 사용합니다
        [both] 새 엔진과 모델을 사용합니다
       *[engine] 새 엔진을 사용합니다
    }
# @source c1ad6e832fd4
# @by machine
wizard-first-run-intro =
    { $has ->
        [model] Tavro.AI는 KataGo로 대국을 검토합니다. 모델을 다운로드하고 사용하기 전에 가지고 있는 KataGo로 테스트합니다.
        [both] Tavro.AI는 KataGo로 대국을 검토합니다. 이 컴퓨터용 KataGo 빌드와 모델을 다운로드하고 사용하기 전에 테스트합니다.
       *[engine] Tavro.AI는 KataGo로 대국을 검토합니다. 이 컴퓨터용 KataGo 빌드를 다운로드하고 사용하기 전에 가지고 있는 모델로 테스트합니다.
    }
# @source 2a0b8f7f5939
# @by machine
wizard-component-row =
    • { $name } ({ $cached ->
        [yes] 이미 다운로드됨
       *[no] { $size }
    })
# @source 4d38805a6946
# @by machine
wizard-check-updates = 자동으로 업데이트 확인
    .tooltip = 하루에 한 번 새 Tavro.AI, KataGo 빌드, 모델을 찾습니다. 직접 선택하기 전에는 아무것도 설치되지 않습니다.
# @source 872527ddb98d
# @by machine
wizard-field-channel = 채널
# @source c2d15c5c70be
# @by machine
wizard-channel-stable = 안정
# @source b3e534210302
# @by machine
wizard-channel-beta = 베타
# @source 40fd5feb8492
# @by machine
wizard-channel-hover-app = 베타는 안정 채널보다 먼저 새 Tavro.AI와 KataGo를 받지만 테스트는 덜 되었습니다.
# @source d93b08f63015
# @by machine
wizard-channel-empty = { $channel } 채널에는 아직 이 컴퓨터용 빌드가 없습니다.
# @source 5082dd6d04c2
# @by machine
wizard-recommended-for = 사용 중인 { $device }에 권장
# @source 1555080d949f
# @by machine
wizard-for-device = 사용 중인 { $device }용
# @source faa46eb46f8d
# @by machine
wizard-recommended-cpu = 이 컴퓨터의 프로세서에 권장
# @source b362b426bf27
# @by machine
wizard-for-cpu = 이 컴퓨터의 프로세서용
# @source 3c3d21c4fc49
# @by machine
wizard-recommended-here = 이 컴퓨터에 권장
# @source d4c87c302089
# @by machine
wizard-backend-desc-cuda = NVIDIA GPU에서 가장 빠릅니다.
# @source 5a0acce11271
# @by machine
wizard-backend-desc-tensorrt = 최신 NVIDIA GPU에서 가장 빠릅니다. 처음 시작할 때는 느립니다.
# @source ace2ee1245b3
# @by machine
wizard-backend-desc-rocm = 지원되는 AMD GPU에서 가장 빠릅니다.
# @source 103c81bcbff5
# @by machine
wizard-backend-desc-opencl = 대부분의 GPU에서 작동합니다. 처음 시작할 때 스스로 조정합니다.
# @source d55d33cea8ee
# @by machine
wizard-backend-desc-directml = Windows의 대부분 GPU에서 작동합니다.
# @source d06f433aade5
# @by machine
wizard-backend-desc-metal = Mac의 GPU를 사용합니다.
# @source 2e7eff4656f7
# @by machine
wizard-backend-desc-cpu = GPU가 필요 없습니다. 훨씬 느립니다.
# @source 23c9cb81521a
# @by machine
wizard-build-label = KataGo { $version } 빌드 { $build }
# @source acabcd5193b6
# @by machine
wizard-downloaded = 다운로드됨
# @source 510d784b6f1e
# @by machine
wizard-in-use = 사용 중
# @source 691895bbc597
# @by machine
wizard-remove = 제거
# @source cd14b6a4fa6e
# @by machine
wizard-wont-run-here = 여기서 실행되지 않는 빌드 { $count }개
# @source bb3328661b01
# @by machine
wizard-needs = 필요: { $requirements }
# @source 5a4d9695a131
# @by machine
wizard-requirement-avx2 = AVX2를 지원하는 CPU
# @source 32221ea92a7f
# @by machine
wizard-requirement-nvidia = 컴퓨트 능력 { $capability } 이상, 드라이버 { $driver } 이상의 NVIDIA GPU
# @source 7b674e1ebd64
# @by machine
wizard-requirement-amd-gpu = 유형 { $targets }의 AMD GPU
# @source 0f47eaedcece
# @by machine
wizard-requirement-direct3d12 = Direct3D 12를 지원하는 GPU
# @source 65b1bd6331f6
# @by machine
wizard-requirement-os-version = macOS { $version } 이상
# @source 0e12f806a24a
# @by machine
wizard-requirement-unknown = 이 버전의 Tavro.AI가 확인할 수 없는 조건
# @source 8f2393cbbda0
# @by machine
wizard-model-busy = 다른 설치가 진행 중입니다.
# @source 3a7df1013212
# @by machine
wizard-model-needs-engine = 먼저 엔진 탭에서 엔진을 설정하세요.
# @source 43672105d695
# @by machine
wizard-confirm-model-download = { $id }을(를) 다운로드할까요?
# @source 25e91725fa16
# @by machine
wizard-remove-in-use = 모델 { $id }은(는) 사용 중이라 제거하지 않았습니다. 먼저 다른 모델을 사용하세요
# @source acec79794238
# @by machine
wizard-remove-failed = 모델 { $id }을(를) 제거할 수 없습니다: { $error }
# @source 29e56a71389c
# @by machine
wizard-remove-engine-in-use = 빌드 { $id }은(는) 사용 중이라 제거하지 않았습니다. 먼저 다른 빌드를 사용하세요
# @source 86e24d834be0
# @by machine
wizard-remove-engine-failed = 빌드 { $id }을(를) 제거할 수 없습니다: { $error }
# @source 1cd5da031145
# @by machine
wizard-plan-size =
    { $has_model ->
        [yes] { $engine } + 모델 { $model }
       *[no] { $engine }
    }

## The update strip's buttons

# @source 7bf8c2563a69
# @by machine
wizard-install-ellipsis = 설치…
# @source a31dd45b4d2b
# @by machine
wizard-ignore-build = 이 빌드 무시
# @source 48901634fc5c
# @by machine
wizard-ignore-version = 이 버전 무시
# @source 771a73777369
# @by machine
wizard-restart-now = 지금 다시 시작
# @source 41861b986ffe
# @by machine
wizard-download-button = 다운로드

## The Engine & Model window: the Logs tab

# @source 82a34426971e
# @by machine
wizard-stream-stdout = stdout
# @source ca6cc89e9fb0
# @by machine
wizard-stream-stderr = stderr
# @source 9240365ee084
# @by machine
wizard-stream-note = 메모
# @source 3104d7515c27
# @by machine
wizard-search = 검색
# @source 46ddde6e755e
# @by machine
wizard-copy-all = 모두 복사
# @source 6eff5fe6f2d9
# @by machine
wizard-open-log-folder = 로그 폴더 열기
# @source 1bff99f891d1
# @by machine
wizard-times-utc = 시간은 UTC 기준입니다.
# @source 635b456b7eda
# @by machine
wizard-no-log-lines = 표시할 내용이 없습니다.

## The blocked-build notice (This computer, First Run)

# @source 43f4f75b7ac1
# @by machine
wizard-blocked-headline =
    { $count ->
        [one] 더 빠른 빌드인 KataGo { $engine_version } ({ $engine_backend })는 AMD GPU({ $gpus })에서 실행할 수 있지만 이 계정은 사용할 수 없습니다.
       *[other] 더 빠른 빌드인 KataGo { $engine_version } ({ $engine_backend })는 AMD GPU({ $gpus })에서 실행할 수 있지만 이 계정은 사용할 수 없습니다.
    }
# @source edd596f34703
# @by machine
wizard-blocked-one-reason =
    { $paths } ({ $kind ->
        [permission-denied] 권한 거부됨
        [permission-denied-group] 권한 거부됨; 그룹 { $group }
        [error-group] { $error }; 그룹 { $group }
       *[error] { $error }
    })
# @source f6ac46c91419
# @by machine
wizard-blocked-device-reason =
    { $path } ({ $kind ->
        [permission-denied] 권한 거부됨
        [permission-denied-group] 권한 거부됨; 그룹 { $group }
        [error-group] { $error }; 그룹 { $group }
       *[error] { $error }
    })
# @source b3ffa2b7c8de
# @by machine
wizard-blocked-cause = ROCm은 { $refused }을(를) 열어야 하므로 대신 KataGo { $offered_version }({ $offered_backend })을(를) 제공합니다.
# @source 50ead23d5adc
# @by machine
wizard-blocked-fix-intro =
    { $count ->
        [one] 사용하려면 계정을 { $groups } 그룹에 추가하세요:
       *[other] 사용하려면 계정을 { $groups } 그룹에 추가하세요:
    }
# @source fa42a0002e52
# @by machine
wizard-blocked-fix-command = sudo usermod -aG { $groups } $USER
# @source 7cf197a8f152
# @by machine
wizard-blocked-fix-after = 그룹 변경은 새 로그인 세션에만 적용되므로 로그아웃했다가 다시 로그인한 뒤 Tavro.AI를 다시 여세요. 그동안에는 위의 빌드가 작동합니다.
# @source 21c81eb34473
# @by machine
wizard-blocked-relogin = 계정이 이미 { $groups }에 속해 있지만 이 로그인 세션은 가입 전에 시작되었습니다. 로그아웃했다가 다시 로그인한 뒤 Tavro.AI를 다시 여세요.
# @source 0ebedf3dcba7
# @by machine
wizard-blocked-after-fallback = 그동안에는 위의 빌드가 작동합니다.
# @source 714c3c6c0087
# @by machine
wizard-check-again = 다시 확인
# @source aa15e37e0512
# @by machine
wizard-check-again-note = 다시 확인하면 장치 권한 변경처럼 바로 적용되는 수정 사항을 감지합니다. 새 그룹은 다시 로그인해야 합니다.
