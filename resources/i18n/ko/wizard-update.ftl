### Scenes: main
### The update strip under the menu bar: engine and model updates, and the answer to Check for Updates.

# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = 업데이트를 확인할 수 없습니다. 이유는 도움말 › 로그에 있습니다
# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } 빌드 { $build } ({ $backend })
# @source 9e246652e501
# @by machine
wizard-update-model = 모델 { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = 업데이트가 있습니다: { $items }.
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = { $device }에 더 빠른 엔진이 있습니다: { $backend }, { $size }.
# @source 5249130151fc
# @by machine
wizard-update-and-restart = 업데이트 후 다시 시작
