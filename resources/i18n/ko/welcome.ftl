### Scenes: welcome
### The welcome screen of the first launch: the experience cards and the privacy choices.


## The welcome screen of the first launch

# @source c4bede041e4e
# @by machine
welcome-title = Tavro.AI에 오신 것을 환영합니다
# @source 9128999eeaa2
# @by machine
welcome-intro =
    어떻게 기보 검토를 시작하시겠어요?
    나중에 언제든지 바꿀 수 있고 레이아웃도 자유롭게 바꿀 수 있습니다.
# @source a926ac8f8961
# @by machine
welcome-simple = 간단
    .description = 바둑판, 승률 그래프, 기보 트리, 요약, 내 코멘트.
# @source e575cc7aaabd
# @by machine
welcome-advanced = 고급
    .description = 모든 검토 패널: 실수, 수순, 트리, 후보수와 그래프.
# @source 24157eb135b6
# @by machine
welcome-developer = 개발자
    .description = 엔진의 후보수, 통신과 대기열, 대국 정보, SGF 속성.
# @source 909ed3947ab9
# @by machine
welcome-crash-reports = 충돌 보고서 보내기
    .tooltip = Tavro.AI가 충돌하거나 엔진 설정에 실패하면 무엇이 잘못되었는지 운영 체제, 프로세서, 그래픽 카드, KataGo 빌드와 모델과 함께 개발자에게 보냅니다. 기보, 이름, 폴더는 보내지 않습니다. 나중에 설정 › 일반에서 바꿀 수 있습니다.
# @source 6b3eecf8134d
# @by machine
welcome-statistics = 익명 통계 보내기
    .tooltip = Tavro.AI가 사용 방식에 대한 익명 집계를 개발자에게 보냅니다. 기보, 이름, 폴더는 보내지 않습니다. 나중에 설정 › 일반에서 바꿀 수 있습니다.
# @source 6e829c0d0fb7
# @by machine
welcome-start = 시작하기
# @source 9fb5a72d46e5
# @by machine
welcome-privacy-note = 두 확인란 모두 처음에는 꺼져 있습니다. 선택하지 않으면 아무것도 보내지 않습니다.
