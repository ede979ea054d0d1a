### Scenes: main, properties
### The SGF Properties panel: the current node's properties, their editors and the Add row.


## Heading and the Add row

# @source 92c8b3f60d9e
# @by machine
board-props-node = 노드
# @source a10abff1a654
# @by machine
board-props-add = 속성 추가
# @source 24469a02ae2e
# @by machine
board-props-ident-hint = 키
# @source d446d7cb980d
# @by machine
board-props-add-button = 추가

## Rows

# @source cbdecfb2645c
# @by machine
board-props-unknown = 알 수 없음
# @source 9ef01ee219b6
# @by machine
board-props-no-type = 선언된 형식 없음
# @source 51cbfbee9974
# @by machine
board-props-type =
    { $kind ->
        [flag] 플래그
        [number] 숫자
        [real] 실수
        [emphasis] 강조
        [color] 색
        [text] 텍스트
        [text-block] 텍스트 블록
        [date] 날짜
        [result] 결과
        [point] 점
        [move] 수
        [stone] 돌
        [number-number] 숫자:숫자
        [number-text] 숫자:텍스트
        [text-text] 텍스트:텍스트
        [point-text] 점:텍스트
        [point-point] 점:점
        [number-or-size] 숫자 또는 숫자:숫자
        [flag-or-number-text] 플래그 또는 숫자:텍스트
       *[other] 복합 값
    }
# @source c07574731fea
# @by machine
board-props-not-a =
    { $kind ->
        [flag] 플래그 형식이 아닙니다
        [number] 숫자 형식이 아닙니다
        [real] 실수 형식이 아닙니다
        [emphasis] 강조 형식이 아닙니다
        [color] 색 형식이 아닙니다
        [text] 텍스트 형식이 아닙니다
        [text-block] 텍스트 블록 형식이 아닙니다
        [date] 날짜 형식이 아닙니다
        [result] 결과 형식이 아닙니다
        [point] 점 형식이 아닙니다
        [move] 수 형식이 아닙니다
        [stone] 돌 형식이 아닙니다
        [number-number] 숫자:숫자 형식이 아닙니다
        [number-text] 숫자:텍스트 형식이 아닙니다
        [text-text] 텍스트:텍스트 형식이 아닙니다
        [point-text] 점:텍스트 형식이 아닙니다
        [point-point] 점:점 형식이 아닙니다
        [number-or-size] 숫자 또는 숫자:숫자 형식이 아닙니다
        [flag-or-number-text] 플래그 또는 숫자:텍스트 형식이 아닙니다
       *[other] 복합 값 형식이 아닙니다
    }
# @source 47c775f15b70
# @by machine
board-props-too-many = 값은 하나만 허용되지만 여러 개가 있습니다
# @source edb37c10f176
# @by machine
board-props-normal = 보통
# @source 4d8f38373afb
# @by machine
board-props-emphasized = 강조
# @source a2f80045a9a9
# @by machine
board-props-black = 흑
# @source 1bfd6d1971e3
# @by machine
board-props-white = 백

## Icons

# @source 1be6d8b33331
# @by machine
board-props-delete = { $key } 삭제
# @source d6923df56075
# @by machine
board-props-add-value = { $key }에 값 추가
# @source 332262ea23bf
# @by machine
board-props-delete-value = { $key }의 값 { $index } 삭제

## Refusals

# @source b29dfb252398
# @by machine
board-props-refused = { $key }에는 “{ $value }” 값을 넣을 수 없습니다. 기존 값이 유지됩니다
