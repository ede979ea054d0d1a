### Scenes: main
### The names of the shapes moves make, shown beside the moves in the Candidates and Moves
### panels (the help they open is read in English until it is translated).

# @source 119c615cc582
# @by machine
shape-low-chinese-opening = 저중국류
# @source fb90435a6e78
# @by machine
shape-high-chinese-opening = 고중국류
# @source a2954b1b1a63
# @by machine
shape-small-chinese-opening = 미니중국류
# @source 3b2fc0e7f6a2
# @by machine
shape-micro-chinese-opening = 마이크로중국류
# @source 3f1d53e5e4c3
# @by machine
shape-orthodox-opening = 정통 포석
# @source 397d87afd5d9
# @by machine
shape-enclosure-opening = 굳힘 포석
# @source 253fd7782407
# @by machine
shape-kobayashi-opening = 고바야시류
# @source d189542f86c6
# @by machine
shape-sanrensei-opening = 삼연성
# @source 348a6e93f9e1
# @by machine
shape-nirensei-opening = 이연성
# @source 97e55100e9e4
# @by machine
shape-shusaku-opening = 슈사쿠류
# @source c55f59767523
# @by machine
shape-3-3-point = 삼삼
# @source 9859aebb4474
# @by machine
shape-3-4-point = 소목
# @source 0ef2488f2d58
# @by machine
shape-4-4-point = 화점
# @source b799bff18656
# @by machine
shape-3-5-point = 외목
# @source 15d2ce559bb2
# @by machine
shape-4-5-point = 고목
# @source bd123616003b
# @by machine
shape-6-3-point = 6-3 자리
# @source 11197007b495
# @by machine
shape-6-4-point = 6-4 자리
# @source 314a2cb8ed4b
# @by machine
shape-5-5-point = 오오
# @source 949723856b6c
# @by machine
shape-hoshi = 화점
# @source d155a326de4b
# @by machine
shape-tengen = 천원
# @source 145a70820a8c
# @by machine
shape-3-3-point-invasion = 삼삼 침입
# @source 1fced251e85f
# @by machine
shape-low-approach = 낮은 걸침
# @source 12d509fbe6cd
# @by machine
shape-high-approach = 높은 걸침
# @source 4c2d21ca36bc
# @by machine
shape-low-enclosure = 낮은 굳힘
# @source ee37478176bf
# @by machine
shape-high-enclosure = 높은 굳힘
# @source cf6ea4185d0b
# @by machine
shape-tigers-mouth = 호구
# @source 2e093c745d44
# @by machine
shape-empty-triangle = 빈삼각
# @source cb4fa5138c4d
# @by machine
shape-bamboo-joint = 쌍립
# @source 629538537887
# @by machine
shape-mouth-shape = 입 모양
# @source d8679ca5d097
# @by machine
shape-table-shape = 책상 모양
# @source 79e47eab3ade
# @by machine
shape-tippy-table = 기운 책상 모양
# @source 82fa5db7d9c9
# @by machine
shape-trapezium = 사다리꼴
# @source cab2a6b119f3
# @by machine
shape-diamond = 다이아몬드
# @source da6752db9cdb
# @by machine
shape-turn = 꼬부림
# @source 83d3795c2ff7
# @by machine
shape-stretch = 뻗음
# @source 0c815631b80d
# @by machine
shape-diagonal = 마늘모
# @source aa8be8949da1
# @by machine
shape-wedge = 끼움
# @source 3ff87fe8fdc2
# @by machine
shape-hane = 젖힘
# @source 1e50aacaa506
# @by machine
shape-cut = 끊음
# @source a7277a5c3293
# @by machine
shape-square = 사각형
# @source a891fd048d49
# @by machine
shape-throwing-star = 표창 모양
# @source eee6133f1e7d
# @by machine
shape-parallelogram = 평행사변형
# @source 16c12de8ccd4
# @by machine
shape-dogs-head = 개머리
# @source 671479708762
# @by machine
shape-horses-head = 말머리
# @source f516901ddb71
# @by machine
shape-attachment = 붙임
# @source 306ad1fadbf5
# @by machine
shape-shoulder-hit = 어깨짚기
# @source fcc784b2dcd7
# @by machine
shape-one-point-jump = 한칸 뜀
# @source 4306c631af29
# @by machine
shape-two-point-jump = 두칸 뜀
# @source 73914ae2e255
# @by machine
shape-small-knight = 날일자
# @source 467d0f1274ee
# @by machine
shape-large-knight = 눈목자
# @source d582240bc998
# @by machine
shape-big-bulge = 큰 볼록
# @source ff5ba1266f28
# @by machine
shape-diagonal-jump = 대각 뜀
# @source d59d2bc35bdf
# @by machine
shape-atari = 단수
# @source ad916551948b
# @by machine
shape-take = 따냄
# @source 2a339eb53047
# @by machine
shape-connect = 이음
# @source 1aef5d36b5c4
# @by machine
shape-fill = 메움
# @source 1db4b120a38d
# @by machine
shape-suicide = 자충수
# @source 53bd8e93c781
# @by machine
shape-pass = 패스
# @source 021350e7e66e
# @by machine
shape-point = { $near }-{ $far } 자리
    .help = 한쪽 변에서 { $near }번째 줄, 다른 쪽 변에서 { $far }번째 줄에 있는 점.
