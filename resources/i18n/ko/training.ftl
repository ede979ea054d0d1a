### Scenes: engine-setup-training, main
### Lending the computer to the engine's public training: the Training tab, its status line and failures.

# @source bb8f1341dac0
# @by machine
training-tab = 학습
# @source aad409831003
# @by machine
training-intro = 이 컴퓨터가 스스로 대국하여 katagotraining.org로 보내고, 그곳에서 다음 모델을 학습시킵니다.
# @source d019cf32e3d9
# @by machine
training-create-account = katagotraining.org에서 계정 만들기
# @source 20e093906973
# @by machine
training-name = 이름
# @source 99ecf3563459
# @by machine
training-password = 비밀번호
# @source 7f01235cd19c
# @by machine
training-sign-in = 로그인
# @source fadf171824a4
# @by machine
training-signed-in = { $name }(으)로 로그인됨
# @source ae5ade4bb0b1
# @by machine
training-sign-out = 로그아웃
# @source 891ddd456907
# @by machine
training-games = 동시 대국 수
    .tooltip = 많으면 빠른 GPU를 충분히 쓰고, 적으면 컴퓨터에 여유가 더 남습니다. 다음 시작부터 적용됩니다.
# @source c724661d561f
# @by machine
training-when = 기여 시점
# @source 1c254a29fd41
# @by machine
training-when-always = 항상
# @source 8fb15e25790f
# @by machine
training-when-idle = 사용하지 않을 때
    .tooltip = 한동안 아무도 컴퓨터를 쓰지 않았을 때만 실행하고, 누군가 쓰면 바로 일시 정지합니다
# @source 609711d36288
# @by machine
training-idle-after = 경과 후:
# @source a1146530505f
# @by machine
training-idle-minutes = 분
# @source b55df27b82e7
# @by machine
training-screensaver-use = 화면 보호기로 사용
    .tooltip = 화면 보호기가 시작될 때마다 진행 중인 대국을 보여 줍니다
# @source b806087a494c
# @by machine
training-screensaver-failed = 화면 보호기를 설정하지 못했습니다: { $message }
# @source f455d2baf59b
# @by machine
training-log = KataGo 출력
# @source df95263c8825
# @by machine
training-status-paused = 컴퓨터를 사용하는 동안 일시 정지됨
# @source d34da54025cf
# @by machine
training-status-waiting-idle = 컴퓨터가 유휴 상태가 되기를 기다리는 중
# @source e86b1c7549b1
# @by machine
training-status-connecting = katagotraining.org에 연결 중…
# @source d697df24a62a
# @by machine
training-status-checking = GPU 확인 중…
# @source ecb592308d6e
# @by machine
training-status-testing = 모델 테스트 중…
# @source b372a67c9096
# @by machine
training-status-stopping = 중지하는 중…
# @source 737f68b6d0e0
# @by machine
training-status-downloading = { $network } 내려받는 중: { $percent }%
# @source 43511073f07d
# @by machine
training-status-playing = { $games }국 대국 중
# @source a776794d85bc
# @by machine
training-rate = 초당 { $rate }회 평가
# @source 5c45c52c1b9f
# @by machine
training-uploaded = { $count }국 업로드됨
# @source 72922083e939
# @by machine
training-status-stopped = 기여하지 않음
# @source 40a2cf1da356
# @by machine
training-no-login = 먼저 로그인하세요.
# @source 9eee1795744d
# @by machine
training-no-engine = 실행할 KataGo가 없습니다. 분석 › 엔진 및 모델에서 설정하세요.
# @source dccb7ac92b3a
# @by machine
training-io = KataGo를 시작하지 못했습니다: { $message }
# @source f15a667c0646
# @by machine
training-failed-exit = KataGo가 예기치 않게 종료되었습니다(종료 상태 { $code }).
# @source 58a4a80c2537
# @by machine
training-failed-killed = KataGo가 예기치 않게 종료되었습니다.
# @source 53cbea0d53c6
# @by machine
training-failed-unsupported = 이 KataGo는 기여 기능 없이 빌드되었습니다. 분석 › 엔진 및 모델에서 업데이트하세요.
# @source 147aed7d1fde
# @by machine
training-failed-email = katagotraining.org가 이 계정의 이메일 주소를 아직 확인하지 않았습니다. 보낸 링크를 연 뒤 다시 시작하세요.
# @source 5cf7af124801
# @by machine
training-failed-login = katagotraining.org가 이 이름과 비밀번호를 받아들이지 않았습니다. 로그아웃했다가 다시 로그인하세요.
# @source c3b3e6920c08
# @by machine
training-failed-server = katagotraining.org 응답 { $status }: { $detail }
# @source b6d68e388c86
# @by machine
training-failed-other = KataGo가 중지되었습니다: { $message }
# @source 9753764eb0fa
# @by machine
training-retrying = 1분 뒤에 다시 시작합니다.
# @source 7e178331e5ef
# @by machine
training-bar-open = 진행 중인 대국 보기
# @source 59885325c313
# @by machine
training-window-title = 학습 대국
# @source 7ecaa557398a
# @by machine
training-open = 열기
# @source 040995397a0c
# @by machine
training-game = { $black } – { $white }
# @source 7ab24d547e42
# @by machine
training-ended = 종료됨
# @source 36e394d3a38f
# @by machine
training-abandoned = 중단됨
# @source 5606a47abeb7
# @by machine
training-rating = 레이팅 대국
# @source 9b38dcc3ae09
# @by machine
training-move = { $number }수
# @source e7f244354b8b
# @by machine
training-waiting = 대국이 시작되면 여기에 나타납니다.
# @source d1ac4ca6c2a2
# @by machine
training-screensaver-start = 엔진 메뉴에서 KataGo 학습을 켜면 여기에서 대국을 볼 수 있습니다.
# @source d4ca6ddf3367
# @by machine
training-toggle = KataGo 학습
    .tooltip = 이 컴퓨터를 KataGo의 학습에 빌려줍니다. 여기서 또는 정지 버튼으로 멈춥니다.
# @source 8864b4cab485
# @by machine
training-set-up = KataGo 학습 설정…
