### Scenes: main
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
