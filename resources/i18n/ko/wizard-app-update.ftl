### Scenes: main
### The update strip's row about a new release of the program itself.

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
