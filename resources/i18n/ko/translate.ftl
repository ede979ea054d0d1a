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
# @source 4c48a5810e96
# @by machine
translate-none-selected = 위에서 번역할 메시지를 고르세요.
# @source e35a6136dd2f
# @by machine
translate-error-empty = 번역이 비어 있습니다.
# @source d8fd675ad6ef
# @by machine
translate-error-parse = 이 텍스트를 읽을 수 없습니다. 모든 { "{" }에 짝이 되는 { "}" }가 있는지 확인하세요.
# @source 4978662e52e4
# @by machine
translate-error-missing-variables = 번역에 { $names }이(가) 빠졌습니다. 영어와 같은 자리 표시자를 사용하세요.
# @source cdbe942be17f
# @by machine
translate-error-extra-variables = 영어에는 { $names }이(가) 없습니다. 영어와 같은 자리 표시자를 사용하세요.
# @source 2ed7187cb119
# @by machine
translate-error-missing-attributes = { $names }도 채우세요.
# @source b0ca93661d98
# @by machine
translate-error-extra-attributes = 영어에는 { $names }이(가) 없습니다.
# @source dd7e90416988
# @by machine
translate-title = 번역 돕기

## The window and its editor

# @source dad0a5c7d405
# @by machine
translate-language = 언어
# @source f1d63e93dec9
# @by machine
translate-new-language = 새 언어…
# @source d9d658d09433
# @by machine
translate-new-language-tag = 언어 코드(ko 또는 pt-BR 등)
# @source 70037f639b07
# @by machine
translate-new-language-start = 시작
# @source cc094fc7ab87
# @by machine
translate-error-tag = 언어 코드가 아닙니다. ko, de, pt-BR 같은 코드를 입력하세요.
# @source b7ad8b68d54b
# @by machine
translate-show = 표시
# @source 2814f2e6319d
# @by machine
translate-search = 검색
# @source 1a4d3a446af0
# @by machine
translate-counts = 메시지 { $total }개 · 누락 { $missing } · 편집 { $edited } · 미제출 { $unsubmitted }
# @source 581717161ea6
# @by machine
translate-edited = 여기에서 편집함
# @source 5291497a3912
# @by machine
translate-stale = 번역한 뒤 영어 원문이 바뀌었습니다
# @source 4395670b0bf8
# @by machine
translate-name = 이름(선택)
# @source c7d64138c52e
# @by machine
translate-contact = 연락처(선택)
# @source b7db194bab49
# @by machine
translate-open-folder = 폴더 열기
# @source ec1c4343b53e
# @by machine
translate-reload = 다시 불러오기
# @source 8e01af6160e5
# @by machine
translate-reset = 초기화…
# @source a684d854ec25
# @by machine
translate-reset-question = { $language }의 편집을 모두 삭제할까요? 기본 제공 텍스트로 돌아갑니다.
# @source 8b067ea900f0
# @by machine
translate-reset-confirm = 편집 삭제
# @source 2b7c70b45843
# @by machine
translate-reset-cancel = 취소
# @source 6672793e55e2
# @by machine
translate-submit = 제출…
# @source 8a03149adce0
# @by machine
translate-submit-question = { $language } 편집 { $count }개를 { $url }(으)로 보낼까요? 번역 텍스트와 입력한 이름·연락처만 보내며, 이 컴퓨터의 다른 정보는 보내지 않습니다.
# @source 6f097f3056f4
# @by machine
translate-submit-english = 영어는 모든 번역의 원문이므로 영어 편집은 이 컴퓨터에만 남습니다.
# @source fadbd05aacbb
# @by machine
translate-submit-confirm = 보내기
# @source ce392079575a
# @by machine
translate-submit-cancel = 취소
# @source fc06e697f070
# @by machine
translate-submit-too-large = 제출 내용이 너무 커서 보낼 수 없습니다.
# @source e2c5e519869b
# @by machine
translate-location = { $file } · 장면: { $scenes }
# @source e22293d1760b
# @by machine
translate-english = 영어
# @source 60834a9278d5
# @by machine
translate-save = 저장
# @source df172e66f736
# @by machine
translate-revert = 기본 제공 텍스트로 되돌리기
# @source b414ac18e4f0
# @by machine
translate-open-failed = 번역 돕기에서 { $language }을(를) 열 수 없습니다. 도움말 › 로그에서 이유를 확인하세요.
