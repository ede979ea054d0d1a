### Scenes: main, files-open, files-browser, servers, engine-install, layouts, updates
### The words for every error the program reports. Most are clauses in lower case: the window
### puts them after a colon in a line that already says what was being done.


## Files and background jobs

# @source 08e4320a210e
# @by machine
errors-io =
    { $kind ->
        [not-found] 그런 파일이나 폴더가 없습니다
        [permission-denied] 권한이 거부되었습니다
        [read-only] 디스크가 읽기 전용입니다
        [storage-full] 디스크가 가득 찼습니다
       *[timed-out] 응답하는 데 너무 오래 걸렸습니다
    }
# @source 908b89c27baf
# @by machine
errors-task-failed = Tavro.AI 내부에서 문제가 발생했습니다. 자세한 내용은 도움말 › 로그에 있습니다

## Reading records

# @source ba9d107c9b6e
# @by machine
errors-sgf-warning =
    { $kind ->
        [stray-token] 대국 밖에 있는 텍스트를 건너뛰었습니다 ({ $line }번째 줄)
        [missing-semicolon] 대국이 필요한 ';'로 시작하지 않지만 그대로 읽었습니다 ({ $line }번째 줄)
        [nesting-too-deep] 변화가 { $limit }단계보다 깊게 중첩되어 있어 더 깊은 부분은 하나의 수순으로 남겼습니다 ({ $line }번째 줄)
        [unexpected-end] 변화가 닫히기 전에 기보가 끝나서 그 자리에서 닫았습니다 ({ $line }번째 줄)
        [unexpected-token] 착수나 변화에 속하지 않는 텍스트를 건너뛰었습니다 ({ $line }번째 줄)
        [empty-variation-node] 변화가 첫 수 앞에서 갈라져서 빈 수를 넣었습니다 ({ $line }번째 줄)
        [empty-variation] 빈 변화를 건너뛰었습니다 ({ $line }번째 줄)
        [no-value]
            { $named ->
                [yes] { $field } 필드({ $key })
               *[no] { $key } 필드
            }에 값이 없어 뺐습니다 ({ $line }번째 줄)
        [value-without-key] 어느 필드에도 속하지 않는 값을 뺐습니다 ({ $line }번째 줄)
        [extra-values]
            { $named ->
                [yes] { $field } 필드({ $key })
               *[no] { $key } 필드
            }는 값을 하나만 받지만 { $count }개를 모두 남겼습니다 ({ $line }번째 줄)
       *[not-of-type]
            { $named ->
                [yes] { $field } 필드({ $key })
               *[no] { $key } 필드
            }에 { $type ->
                [flag] 플래그
                [number] 정수
                [real] 숫자
                [emphasis] 1 또는 2
                [color] B 또는 W
                [text] 한 줄의 텍스트
                [text-block] 텍스트
                [date] 날짜
                [result] 결과
                [point] 좌표
                [move] 착수
                [stone] 돌
                [point-text] 좌표와 레이블
                [point-point] 두 좌표
                [number-number] 두 숫자
                [number-text] 숫자와 텍스트
                [text-text] 두 텍스트
                [number-or-size] 숫자 또는 너비와 높이
                [flag-or-number-text] 빈 값 또는 숫자와 텍스트
               *[other] 그 필드가 받는 종류의 값
            } 외의 것이 들어 있어 쓰인 그대로 남겼습니다 ({ $line }번째 줄)
    }
# @source c654048ba7d0
# @by machine
errors-import-warning =
    { $kind ->
       *[not-of-type]
            { $key } 필드에 { $type ->
                [flag] 플래그
                [number] 정수
                [real] 숫자
                [emphasis] 1 또는 2
                [color] B 또는 W
                [text] 한 줄의 텍스트
                [text-block] 텍스트
                [date] 날짜
                [result] 결과
                [point] 좌표
                [move] 착수
                [stone] 돌
                [point-text] 좌표와 레이블
                [point-point] 두 좌표
                [number-number] 두 숫자
                [number-text] 숫자와 텍스트
                [text-text] 두 텍스트
                [number-or-size] 숫자 또는 너비와 높이
                [flag-or-number-text] 빈 값 또는 숫자와 텍스트
               *[other] 그 필드가 받는 종류의 값
            } 외의 것이 들어 있습니다 ({ $line }번째 줄)
    }
# @source 57dd38398378
# @by machine
errors-sgf-error =
    { $kind ->
        [no-games] 텍스트에 대국이 없습니다
        [unterminated] { $line }번째 줄에서 연 대괄호가 닫히지 않습니다
       *[unclosed] 대괄호가 닫히지 않습니다
    }
# @source 8efa49f0c2ad
# @by machine
errors-import-malformed =
    { $kind ->
        [empty] { $format } 기보에 머리말도 착수도 없습니다
        [too-few-lines] { $format } 기보의 머리말은 { $needed }줄이 필요하지만 { $found }줄뿐입니다
       *[no-game] 파일에 대국이 없습니다
    }
# @source 46df5addbf64
# @by machine
errors-game =
    { $kind ->
        [not-go] 바둑이 아닌 다른 게임의 기보입니다
       *[too-large] 바둑판이 { $max }×{ $max }보다 큽니다
    }
# @source b1909f0d1217
# @by machine
errors-command =
    { $kind ->
        [no-such-node] 그 수는 더 이상 대국에 없습니다
        [cannot-delete-root] 대국의 시작은 지울 수 없습니다
        [illegal-move]
            { $reason ->
                [occupied] 둘 수 없는 수: 이미 돌이 있는 자리입니다
                [suicide] 둘 수 없는 수: 자충수는 허용되지 않습니다
                [ko] 둘 수 없는 수: 패는 바로 되따낼 수 없습니다
                [superko] 둘 수 없는 수: 같은 국면이 반복됩니다 (슈퍼코)
               *[off-board] 둘 수 없는 수: 바둑판 밖의 자리입니다
            }
        [invalid-shift] 변화를 그 위치로 옮길 수 없습니다
       *[has-moves] 착수가 있는 대국은 바둑판 크기를 바꿀 수 없습니다
    }

## The settings file

# @source 471a6cdaf0b4
# @by machine
errors-settings-unreadable = { $path }을(를) 읽을 수 없습니다: { $error }. 이번 세션에서는 기본 설정을 사용하며, 덮어쓰지 않도록 파일은 그대로 둡니다
# @source 157af59d2dc0
# @by machine
errors-settings-damaged =
    { $path }{ $problem ->
        [object] 은(는) 설정 객체가 아닙니다
        [parse] 을(를) 해석할 수 없습니다 ({ $detail })
       *[settings] 은(는) 설정 문서가 아닙니다 ({ $detail })
    }{ $aside ->
        [kept] . { $kept }(으)로 보관했으며 기본 설정을 사용합니다
        [full] . 옮겨 둘 수 없었습니다 (이전 사본이 이미 { $max }개 있습니다). 기본 설정을 사용합니다
       *[failed] . 옮겨 둘 수 없었습니다 ({ $error }). 기본 설정을 사용합니다
    }
# @source 8b28b373f885
# @by machine
errors-settings-not-cleared = { $path }을(를) 지울 수 없습니다: { $error }
# @source de49e0d0ebc5
# @by machine
errors-settings-no-directory = 이 시스템에는 설정 폴더가 없어 설정이 저장되지 않습니다

## Engine installs and downloads

# @source 8f11f2922d49
# @by machine
errors-install-io = { $message }
# @source e42c1a0b9d7c
# @by machine
errors-install-zip = 압축 파일을 풀 수 없습니다: { $message }
# @source 1f13424bb0ac
# @by machine
errors-install-no-executable = 다운로드에 { $name }(이)라는 프로그램이 없습니다
# @source f1b40b86abf8
# @by machine
errors-install-http = 연결에 실패했습니다: { $message }
# @source bb6d893544bf
# @by machine
errors-install-unsafe-name = 에셋 이름 { $name }은(는) 설치에 쓰기에 안전하지 않습니다
# @source 4145a543b5ad
# @by machine
errors-manifest-signature-encoding = 매니페스트의 서명이 올바르지 않습니다: { $message }
# @source 3cd982f030e6
# @by machine
errors-manifest-signature-mismatch = 매니페스트의 서명이 일치하지 않습니다
# @source ba634e0d0502
# @by machine
errors-manifest-json = 매니페스트를 읽을 수 없습니다: { $message }
# @source 9613d5bac777
# @by machine
errors-manifest-version = 이 Tavro.AI는 매니페스트 버전 { $version }을(를) 이해하지 못합니다
# @source 9a789417720c
# @by machine
errors-manifest-url = 매니페스트에 웹 주소가 아닌 다운로드가 있습니다: { $url }
# @source f3471090e42a
# @by machine
errors-download-http = 연결에 실패했습니다: { $message }
# @source 62f3732562f6
# @by machine
errors-download-io = { $message }
# @source f4937095e07d
# @by machine
errors-download-checksum = 다운로드가 손상되어 삭제했습니다. 다시 시도하세요
# @source 8a4106cdd90a
# @by machine
errors-download-canceled = 다운로드를 취소했습니다

## Go servers

# @source 269355e91740
# @by machine
errors-server-not-found = 그런 기사가 없습니다
# @source dddc11a0822f
# @by machine
errors-server-needs-password = 비밀번호가 필요합니다
# @source 907dac6fb192
# @by machine
errors-server-bad-password = 서버가 비밀번호를 거부했습니다
# @source 90e577a5d887
# @by machine
errors-server-hidden = 이 기사는 기보를 공개하지 않습니다
# @source d7a97b24945d
# @by machine
errors-server-http = 서버 응답: { $status }
# @source 0ab5aa3c7939
# @by machine
errors-server-network = 서버에 연결할 수 없습니다: { $message }
# @source 1377e9be8704
# @by machine
errors-server-malformed = 서버의 응답을 읽을 수 없습니다: { $message }
# @source f62db07c61c3
# @by machine
errors-server-keychain = 비밀번호 저장소에 문제가 생겼습니다: { $message }

## Layouts

# @source 992e993a9a0a
# @by machine
errors-layout-json = 잘못된 레이아웃: { $detail }
# @source c4cbd9d957e3
# @by machine
errors-layout-unknown-split = 잘못된 레이아웃: "{ $name }"(이)라는 분할은 없습니다
# @source 2e5fa6e64272
# @by machine
errors-layout-fraction = 잘못된 레이아웃: { $value } 위치의 분할이 양쪽 사이에 있지 않습니다
# @source 0875a2e6f90c
# @by machine
errors-layout-unknown-half = 잘못된 레이아웃: "{ $name }"(이)라는 절반은 없습니다
# @source 502adf63cc82
# @by machine
errors-layout-fixed-size = 잘못된 레이아웃: 고정된 쪽의 길이 { $value }은(는) 양수가 아닙니다
# @source ea22767865d3
# @by machine
errors-layout-not-a-node = 잘못된 레이아웃: 영역도 분할도 아닌 부분이 있습니다

## Updates of the program

# @source 9e2546d28bd5
# @by machine
errors-stage-no-place = 이 설치에는 업데이트를 준비할 곳이 없습니다
# @source b231a3516754
# @by machine
errors-stage-io =
    { $doing ->
        [copying] 릴리스를 제자리에 복사할 수 없습니다: { $detail }
        [opening-download] 다운로드한 파일을 열 수 없습니다: { $detail }
        [reading-archive] 업데이트 압축 파일을 읽을 수 없습니다: { $detail }
        [reading-entry] 업데이트 압축 파일 안의 파일을 읽을 수 없습니다: { $detail }
        [unpacking] 업데이트를 풀 수 없습니다: { $detail }
        [keeping-files] 설치 폴더에 있는 사용자 파일을 유지할 수 없습니다: { $detail }
        [executable] 프로그램 파일을 실행 가능하게 만들 수 없습니다: { $detail }
        [staging-folder] 준비 폴더를 만들 수 없습니다: { $detail }
        [downloads-folder] 다운로드 폴더를 만들 수 없습니다: { $detail }
       *[unpacked-folder] 풀어 놓은 업데이트를 읽을 수 없습니다: { $detail }
    }
# @source 0106cc309e84
# @by machine
errors-stage-no-binary = 업데이트에 Tavro.AI 프로그램이 없습니다
# @source 9a537e882b90
# @by machine
errors-stage-ditto-not-started = macOS가 업데이트 풀기를 시작하지 못했습니다: { $detail }
# @source 3dce74bfffdc
# @by machine
errors-stage-ditto-failed = macOS가 업데이트를 풀지 못했습니다
# @source 4022f97209a1
# @by machine
errors-stage-no-application = 업데이트에 응용 프로그램이 없습니다
# @source 8f23bbf636d7
# @by machine
errors-stage-task-failed = 업데이트를 준비할 수 없습니다: { $detail }

## Service addresses

# @source 09889c177cc2
# @by machine
errors-settings-url-refused = { $key }의 주소 { $url }이(가) 거부되었습니다 ({ $reason }). 기본 주소를 사용합니다
