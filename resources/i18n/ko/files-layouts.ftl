### Scenes: layouts
### Layout files: importing and exporting layouts, and the names of saved layouts.


## Layout files

# @source 41b8f53af467
# @by machine
files-layouts-read-failed = 레이아웃을 읽지 못했습니다: { $error }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = 레이아웃 파일은 1MB보다 작아야 합니다.
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = 올바르지 않은 레이아웃 파일: { $error }
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = 지원하지 않는 레이아웃 버전: { $version }
# @source f822185c32a1
# @by machine
files-layouts-write-failed = 레이아웃을 쓰지 못했습니다: { $error }
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = 레이아웃 “{ $name }”을(를) 가져왔습니다
# @source 7146880fb1dd
# @by machine
files-layouts-exported = 레이아웃을 { $path }(으)로 내보냈습니다
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = 가져온 레이아웃
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = 레이아웃
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = 레이아웃 JSON
