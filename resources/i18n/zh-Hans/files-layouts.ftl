### Scenes: layouts
### Layout files: importing and exporting layouts, and the names of saved layouts.


## Layout files

# @source 41b8f53af467
# @by machine
files-layouts-read-failed = 无法读取布局：{ $error }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = 布局文件必须小于 1 MB。
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = 无效的布局文件：{ $error }
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = 不支持的布局版本：{ $version }
# @source f822185c32a1
# @by machine
files-layouts-write-failed = 无法写入布局：{ $error }
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = 已导入布局“{ $name }”
# @source 7146880fb1dd
# @by machine
files-layouts-exported = 已将布局导出到 { $path }
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = 导入的布局
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = 布局
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = 布局 JSON
