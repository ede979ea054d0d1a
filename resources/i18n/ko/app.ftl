### Scenes: main
### Notices of the App about opening, saving and copying records.

# @source 2a013408dee8
# @by machine
app-record-unreadable = { $name }을(를) 열 수 없습니다: { $reason }
# @source a6a9e1a7efd3
# @by machine
app-record-saved = { $name }을(를) 저장했습니다
# @source 257b4d6010d9
# @by machine
app-record-save-failed = { $name }을(를) 저장할 수 없습니다: { $reason }
# @source e7049568e861
# @by machine
app-copy-failed = 기보를 복사할 수 없습니다: { $reason }
# @source 6757e45d342b
# @by machine
app-no-file-dialog = 이 데스크톱에서는 파일 대화 상자를 사용할 수 없습니다
