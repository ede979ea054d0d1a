### Scenes: main
### The update strip under the menu bar: engine and model updates, and the answer to Check for Updates.

# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = 無法檢查更新；原因見「說明 › 記錄」
# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } 組建 { $build }（{ $backend }）
# @source 9e246652e501
# @by machine
wizard-update-model = 模型 { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = 有可用更新：{ $items }。
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = 有適用於你的 { $device } 的更快引擎：{ $backend }，{ $size }。
# @source 5249130151fc
# @by machine
wizard-update-and-restart = 更新並重新啟動
