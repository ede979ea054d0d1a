### Scenes: settings-keys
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
