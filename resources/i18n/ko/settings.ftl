### Scenes: settings-keys, settings-theme
### The settings window.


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
