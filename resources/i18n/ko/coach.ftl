### Scenes: main
### The Coach panel.

# @source 91d89994d8fc
# @by machine
areas-coach = 코치
# @source bdb15aab08dc
# @by machine
coach-ask = 코치에게 묻기
    .tooltip = 이 국면에 대한 엔진 분석을 코치에게 보내고 마지막 수에서 무엇을 배울지 묻습니다
# @source eefe2c202ba9
# @by machine
coach-auto = 자동으로
    .tooltip = 엔진이 국면을 다 읽으면 국면마다 묻습니다
# @source c745045df995
# @by machine
coach-asking = 묻는 중…
# @source 7063141a4140
# @by machine
coach-empty = 마지막 수에 대해 코치에게 한마디 청해 보세요.
# @source c02a0109c00b
# @by machine
coach-no-move = 아직 설명할 수가 없습니다.
# @source 055d35f12c74
# @by machine
coach-hidden = 수 맞히기 중에는 숨겨집니다.
# @source 34976652537e
# @by machine
coach-hidden-play = 대국 중에는 숨겨집니다.
# @source 58a0df526058
# @by machine
coach-model = { $model } 작성
# @source c5fe1eb67afa
# @by machine
coach-stale = 이전 분석으로 질문함
# @source 4bd25b1f9059
# @by machine
coach-failed = 코치가 답하지 못했습니다: { $error }
# @source 2a9e40ecf4df
# @by machine
coach-reading = 국면을 읽는 중: { $positions }개 중 { $analyzed }개 국면 분석됨
# @source 6e1a6db32f89
# @by machine
coach-sheet = 사실 자료
# @source ad40d1cb6f3b
# @by machine
coach-copy = 복사
