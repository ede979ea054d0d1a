### Scenes: main
### Notices of the program's network services.

# @source 9ee1171b3f70
# @by machine
services-overlay-damaged = { $file }의 편집한 번역을 읽을 수 없습니다. 파일은 .ftl.bad로 옮겨 두었으며 기본 제공 텍스트가 표시됩니다.
