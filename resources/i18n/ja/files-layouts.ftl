### Scenes: layouts
### Layout files: importing and exporting layouts, and the names of saved layouts.


## Layout files

# @source 41b8f53af467
# @by machine
files-layouts-read-failed = レイアウトを読み込めませんでした：{ $error }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = レイアウトファイルは 1 MB 未満である必要があります。
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = 無効なレイアウトファイルです：{ $error }
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = 対応していないレイアウトのバージョンです：{ $version }
# @source f822185c32a1
# @by machine
files-layouts-write-failed = レイアウトを書き出せませんでした：{ $error }
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = レイアウト「{ $name }」を読み込みました
# @source 7146880fb1dd
# @by machine
files-layouts-exported = レイアウトを { $path } に書き出しました
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = 読み込んだレイアウト
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = レイアウト
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = レイアウト JSON
