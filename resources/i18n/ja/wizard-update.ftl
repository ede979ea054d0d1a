### Scenes: main
### The update strip under the menu bar: engine and model updates, and the answer to Check for Updates.

# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = 更新を確認できませんでした。理由はヘルプ › ログにあります
# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } ビルド { $build }（{ $backend }）
# @source 9e246652e501
# @by machine
wizard-update-model = モデル { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = 更新があります：{ $items }。
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = お使いの { $device } 向けに、より高速なエンジンがあります：{ $backend }、{ $size }。
# @source 5249130151fc
# @by machine
wizard-update-and-restart = 更新して再起動
