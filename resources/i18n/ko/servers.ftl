### Scenes: open-from-server
### The Open from Server window.

# @source 4074fb5e59c9
# @by machine
servers-title = 서버에서 열기
# @source b2146ed852e3
# @by machine
servers-add-source = + 추가
# @source c317b16c6ca4
# @by machine
servers-empty = 기사를 추가하면 대국 목록이 표시됩니다.
# @source a180873300e0
# @by machine
servers-refresh = 새로 고침
# @source 9592d3a60bf7
# @by machine
servers-remove = 제거
# @source b97ecbb11665
# @by machine
servers-source-new = 새 대국 { $count }
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = 캐시를 쓸 수 없습니다: { $error }
# @source 0c0e1942104f
# @by machine
servers-opening = { $black } 대 { $white } 여는 중…
# @source f7d386f91f6c
# @by machine
servers-loading = 대국을 불러오는 중…
# @source c3d97113981c
# @by machine
servers-loading-older = 이전 대국을 불러오는 중…
# @source f1c1b4093cdd
# @by machine
servers-complete = 서버에 있는 대국은 이것이 전부입니다.
# @source 0191e021717d
# @by machine
servers-retry = 다시 시도
# @source 7fb1bfc147a9
# @by machine
servers-account = { $server } 계정
# @source b25201afb438
# @by machine
servers-password = 비밀번호
# @source 0ec513bd8c26
# @by machine
servers-sign-in = 로그인
# @source d7a0c85c1354
# @by machine
servers-open = 열기
# @source a886ff0aa9b8
# @by machine
servers-close = 닫기
# @source e6245977ab2a
# @by machine
servers-open-failed = 기보를 열 수 없습니다
# @source b62aa9c7b4c3
# @by machine
servers-column-date = 날짜
# @source c1ac7b77506c
# @by machine
servers-column-black = 흑
# @source 53d21a2bcd59
# @by machine
servers-column-white = 백
# @source f65e5a9f9c89
# @by machine
servers-column-result = 결과
# @source f00b007a5193
# @by machine
servers-column-size = 크기
# @source cc9ad46e457b
# @by machine
servers-column-handicap = 접
# @source d03ded2c5d18
# @by machine
servers-column-komi = 덤
# @source 8d42375ce05d
# @by machine
servers-side-ranked = { $name } ({ $rank })
# @source 881129a07943
# @by machine
servers-row-label =
    { $date } { $black } 대 { $white } { $result }{ $new ->
        [yes] , 새 대국
       *[no] { "" }
    }
# @source 1c16dba373bf
# @by machine
servers-server = 서버
# @source 263c0836fe24
# @by machine
servers-query-search = 사용자 이름
# @source 3ea99dee185f
# @by machine
servers-query-exact = 사용자 이름(정확히)
# @source a238dd805d3b
# @by machine
servers-query-id = 사용자 ID
# @source ea12e6e5e25c
# @by machine
servers-look-up = 찾기
# @source f2cf63f299ea
# @by machine
servers-hit-ranked = { $name } ({ $rank })
# @source dce9e330887f
# @by machine
servers-already-added = 이미 목록에 있습니다
# @source 4f603ec5510d
# @by machine
servers-add = 추가
# @source 0f54770018e7
# @by machine
servers-cancel = 취소
