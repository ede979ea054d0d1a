### Scenes: main, file-browser
### Record files: names and titles of the open game, opening, saving, finding and the file browser's texts.

# @source c0319c007d6c
# @by machine
files-title =
    { $kind ->
        [file] { $name }
        [imported] { $name } · 가져옴
        [pasted] 붙여넣은 기보 · 가져옴
        [server] { $server }: { $black } 대 { $white } · 가져옴
       *[untitled] 제목 없음
    }
# @source aa348dc7f7b8
# @by machine
files-window-title =
    { $modified ->
        [yes] *{ $document } — Tavro.AI
       *[no] { $document } — Tavro.AI
    }
# @source 9c7b1c070067
# @by machine
files-bar-title =
    { $modified ->
        [yes] { $document } •
       *[no] { $document }
    }
# @source 6505962b8217
# @by machine
files-unsaved-edits-and-analysis = 이 대국에 저장하지 않은 변경과 분석이 있습니다.
# @source 69e70ee1bbda
# @by machine
files-unsaved-edits = 이 대국에 저장하지 않은 변경이 있습니다.
# @source 4d2d1aebcc06
# @by machine
files-unsaved-analysis = 이 대국에 저장하지 않은 분석이 있습니다.
# @source 6823a37436b8
# @by machine
files-unsaved-nothing = 이 대국에 저장하지 않은 변경이 없습니다.
# @source 8b92328325c2
# @by machine
files-rules-japanese = 일본 규칙
# @source 899abe1a1b5a
# @by machine
files-rules-chinese = 중국 규칙
# @source 967eb7a07c5b
# @by machine
files-rules-korean = 한국 규칙
# @source 941391020641
# @by machine
files-rules-aga = AGA
# @source 543cabf86425
# @by machine
files-rules-tromp-taylor = Tromp-Taylor
# @source e41ee87fe263
# @by machine
files-rules-new-zealand = 뉴질랜드
# @source a4599dbb6b0c
# @by machine
files-rules-stone-scoring = 돌 세기
# @source 9398b5f11aac
# @by machine
files-rules-ing = 응씨 규칙
# @source 96f72b711514
# @by machine
files-load-failed =
    { $path }을(를) 열 수 없습니다: { $kind ->
        [unterminated] { $line }번째 줄에서 시작한 값이 닫히지 않습니다
        [no-games] 파일에 대국이 없습니다
        [empty] { $format } 기보에 대국자도 수도 없습니다
        [too-few-lines] { $format } 기보는 { $found }줄이며 { $needed }줄이 필요합니다
        [not-go] 기보가 바둑 대국이 아닙니다
        [too-large] 바둑판이 { $max }×{ $max }보다 큽니다
       *[unreadable] { $error }
    }
# @source 5d4bf6c7cd0b
# @by machine
files-paste-failed =
    기보를 붙여넣을 수 없습니다: { $kind ->
        [unterminated] { $line }번째 줄에서 시작한 값이 닫히지 않습니다
        [no-games] 텍스트에 대국이 없습니다
        [empty] { $format } 기보에 대국자도 수도 없습니다
        [too-few-lines] { $format } 기보는 { $found }줄이며 { $needed }줄이 필요합니다
        [not-go] 기보가 바둑 대국이 아닙니다
        [too-large] 바둑판이 { $max }×{ $max }보다 큽니다
       *[unreadable] { $error }
    }
# @source ec7e4bf16aaf
# @by machine
files-no-games = 파일에 대국이 없습니다
# @source 9f0b0c086480
# @by machine
files-not-a-regular-file = 일반 파일이 아닙니다
# @source 8d21a604297b
# @by machine
files-too-large = 파일이 { $limit } MiB보다 큽니다
# @source 3256d3bab1f1
# @by machine
files-warning-more-games = 파일에 열지 않은 대국이 { $count }개 더 있습니다
# @source c72ac86ca8fb
# @by machine
files-warning-analysis-one = { $move_number }수의 분석을 읽을 수 없습니다 ({ $error })
# @source 5b11bb05b203
# @by machine
files-warning-analysis-many = { $count }개 국면의 분석을 읽을 수 없습니다. 첫 번째는 { $move_number }수입니다 ({ $error })
# @source 231fe2c91168
# @by machine
files-imported = { $name }을(를) 가져왔습니다
# @source 5f931fc9fe68
# @by machine
files-opened = { $server }에서 { $black } 대 { $white }을(를) 열었습니다
# @source e2207fbd073d
# @by machine
files-opened-with-warnings = { $server }에서 { $black } 대 { $white }을(를) 열었습니다. 경고: { $warnings }
# @source df1ad32c4738
# @by machine
files-pasted = 기보를 붙여넣었습니다
# @source 6bb0876d2acf
# @by machine
files-pasted-with-warnings = 기보를 붙여넣었습니다. 경고: { $warnings }
# @source 4844d9f82051
# @by machine
files-paste-imported = { $format } 기보를 붙여넣었습니다
# @source 393f501ba76a
# @by machine
files-paste-imported-with-warnings = { $format } 기보를 붙여넣었습니다. 경고: { $warnings }
# @source 04aedfb74226
# @by machine
files-drop-open = 놓으면 { $name }을(를) 엽니다
# @source 0c88dcbbb5b9
# @by machine
files-drop-not-a-record = { $name }은(는) 기보가 아닙니다
# @source 8f7092beea5b
# @by machine
files-saved = { $path }을(를) 저장했습니다
# @source f3400749cd26
# @by machine
files-saved-missed =
    { $path }을(를) 저장했지만 { $missed ->
        [edits] 저장 중의 변경은 파일에 없습니다
       *[analysis] 저장 중에 도착한 분석은 파일에 없습니다
    }
# @source 8408b9577db4
# @by machine
files-save-again = 다시 저장
# @source d30250d1103d
# @by machine
files-save-failed = { $path }을(를) 저장할 수 없습니다: { $error }
# @source a58be832e394
# @by machine
files-save-as = 다른 이름으로 저장…
# @source c3bcac70e8d5
# @by machine
files-saved-without-analysis = 분석 없이 저장했습니다: { $path }
# @source d74ac1b2f9d0
# @by machine
files-save-without-analysis-failed = 분석 없이 저장할 수 없습니다: { $error }
# @source 618624ae3518
# @by machine
files-recovery-write-failed = 저장하지 않은 작업이 보호되지 않습니다. 복구 사본을 쓸 수 없습니다 ({ $error })
# @source caea87fc4a0b
# @by machine
files-recovery-failed = 저장하지 않은 대국을 복원할 수 없습니다: { $error }
# @source e62fddd215bb
# @by machine
files-url-not-a-link = 기보 링크가 아닙니다: { $link }
# @source cd236f2617f0
# @by machine
files-url-not-found = 그 주소에서 아무것도 찾지 못했습니다.
# @source a2c281d1666b
# @by machine
files-url-unnamed-black = 흑
# @source 29151e0f045e
# @by machine
files-url-unnamed-white = 백
# @source 45f51093960c
# @by machine
files-find-none = 일치 없음
# @source 6daba21933f2
# @by machine
files-find-position = { $at } / { $total }
# @source 33faa79d255e
# @by machine
files-browser-cell-not-a-model = 모델이 아님
# @source b23ebe818bf1
# @by machine
files-preview-unreadable = 읽을 수 없습니다
# @source 7d325ee80710
# @by machine
files-preview-not-a-file = 일반 파일이 아닙니다
# @source 653489abf7fe
# @by machine
files-preview-io = 읽을 수 없습니다: { $error }
# @source c4f03b09d095
# @by machine
files-place-home = 홈
# @source da4ee97b110d
# @by machine
files-place-desktop = 바탕 화면
# @source 59b715633d55
# @by machine
files-place-documents = 문서
# @source fc53ad9c2a54
# @by machine
files-place-downloads = 다운로드
# @source b560b97a18f0
# @by machine
files-place-music = 음악
# @source f0756689dd77
# @by machine
files-place-pictures = 사진
# @source 1d0be85a3282
# @by machine
files-place-videos = 동영상
# @source 7bb421ea0988
# @by machine
files-place-computer = 컴퓨터
# @source 998e3e57e741
# @by machine
files-warnings-more = 외 { $count }건
# @source 275a83df9fdc
# @by machine
files-read-with-warnings = 기보를 경고와 함께 읽었습니다: { $warnings }
