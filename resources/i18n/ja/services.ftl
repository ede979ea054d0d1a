### Scenes: main
### Notices of the program's network services.

# @source 9ee1171b3f70
# @by machine
services-overlay-damaged = { $file } の編集した翻訳を読み込めませんでした。ファイルは .ftl.bad として退避され、組み込みのテキストが表示されます。
