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
# @source a7deba8428ff
# @by machine
wizard-no-engine-available = 사용할 수 있는 엔진이 없습니다({ $reason }). 분석 없이 기보를 검토할 수 있습니다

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
# @source 7afff51e30c1
# @by machine
wizard-banner-failed = 엔진이 멈추었습니다: { $message }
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
