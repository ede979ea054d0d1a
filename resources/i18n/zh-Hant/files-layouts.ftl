### Scenes: layouts
### Layout files: importing and exporting layouts, and the names of saved layouts.


## Layout files

# @source 41b8f53af467
# @by machine
files-layouts-read-failed = 無法讀取版面：{ $error }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = 版面檔案必須小於 1 MB。
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = 無效的版面檔案：{ $error }
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = 不支援的版面版本：{ $version }
# @source f822185c32a1
# @by machine
files-layouts-write-failed = 無法寫入版面：{ $error }
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = 已匯入版面「{ $name }」
# @source 7146880fb1dd
# @by machine
files-layouts-exported = 已將版面匯出到 { $path }
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = 匯入的版面
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = 版面
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = 版面 JSON
