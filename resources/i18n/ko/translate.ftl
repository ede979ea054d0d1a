### Scenes: translate
### The Translate window: its filters, its status line and its errors, and the notice about damaged edits.


## Filters

# @source 7548c9752218
# @by machine
translate-filter-all = 전체
# @source b8ad768b0f21
# @by machine
translate-filter-missing = 번역 없음
# @source 546ee4cea62d
# @by machine
translate-filter-edited = 편집함
# @source 97f8ba19ee7c
# @by machine
translate-filter-unsubmitted = 아직 보내지 않음
# @source 8dbc2f11c6e5
# @by machine
translate-filter-stale = 번역한 뒤 바뀜

## Saving and sending

# @source 6688b24ece67
# @by machine
translate-error-write = 편집 내용을 디스크에 저장할 수 없습니다. 로그 창에 이유가 있습니다.
# @source 78faa6e6207d
# @by machine
translate-submit-failed = 보낼 수 없습니다: { $status }
# @source 620de8885f06
# @by machine
translate-submit-unreachable = 보낼 수 없습니다: 서버에 연결할 수 없습니다.

## Damaged edits

# @source 78147e2c0ad6
# @by machine
translate-overlay-damaged = { $file }의 편집한 번역을 읽을 수 없습니다. 파일은 .ftl.bad로 옮겨 두었으며 기본 제공 텍스트가 표시됩니다.
# @source e9ec511edc15
# @by machine
translate-none-selected = 먼저 편집할 메시지를 고르세요.
# @source e35a6136dd2f
# @by machine
translate-error-empty = 번역이 비어 있습니다.
# @source ca5546a236b8
# @by machine
translate-error-parse = 번역이 올바른 Fluent 텍스트가 아닙니다. 중괄호와 변형을 확인하세요.
# @source da428add52af
# @by machine
translate-error-missing-variables = 영어 텍스트에 있는 자리 표시자가 번역에 없습니다: { $names }
# @source 16e93b138f30
# @by machine
translate-error-extra-variables = 영어 텍스트에 없는 자리 표시자가 번역에 있습니다: { $names }
# @source 71de78ce960c
# @by machine
translate-error-missing-attributes = 영어 메시지의 일부가 번역에 없습니다: { $names }
# @source effa3840230b
# @by machine
translate-error-extra-attributes = 영어 메시지에 없는 부분이 번역에 있습니다: { $names }
# @source dd7e90416988
# @by machine
translate-title = 번역 돕기
