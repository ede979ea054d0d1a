### Scenes: main, properties
### The SGF Properties panel: the current node's properties, their editors and the Add row.


## Heading and the Add row

# @source 92c8b3f60d9e
# @by machine
board-props-node = 节点
# @source a10abff1a654
# @by machine
board-props-add = 添加属性
# @source 24469a02ae2e
# @by machine
board-props-ident-hint = 键
# @source d446d7cb980d
# @by machine
board-props-add-button = 添加

## Rows

# @source cbdecfb2645c
# @by machine
board-props-unknown = 未知
# @source 9ef01ee219b6
# @by machine
board-props-no-type = 未声明类型
# @source 51cbfbee9974
# @by machine
board-props-type =
    { $kind ->
        [flag] 标志
        [number] 数字
        [real] 实数
        [emphasis] 强调
        [color] 颜色
        [text] 文本
        [text-block] 文本块
        [date] 日期
        [result] 结果
        [point] 点
        [move] 着手
        [stone] 棋子
        [number-number] 数字:数字
        [number-text] 数字:文本
        [text-text] 文本:文本
        [point-text] 点:文本
        [point-point] 点:点
        [number-or-size] 数字或数字:数字
        [flag-or-number-text] 标志或数字:文本
       *[other] 复合值
    }
# @source c07574731fea
# @by machine
board-props-not-a =
    { $kind ->
        [flag] 不是有效的标志
        [number] 不是有效的数字
        [real] 不是有效的实数
        [emphasis] 不是有效的强调
        [color] 不是有效的颜色
        [text] 不是有效的文本
        [text-block] 不是有效的文本块
        [date] 不是有效的日期
        [result] 不是有效的结果
        [point] 不是有效的点
        [move] 不是有效的着手
        [stone] 不是有效的棋子
        [number-number] 不是有效的数字:数字
        [number-text] 不是有效的数字:文本
        [text-text] 不是有效的文本:文本
        [point-text] 不是有效的点:文本
        [point-point] 不是有效的点:点
        [number-or-size] 不是有效的数字或数字:数字
        [flag-or-number-text] 不是有效的标志或数字:文本
       *[other] 不是有效的复合值
    }
# @source 47c775f15b70
# @by machine
board-props-too-many = 只允许一个值，但此字段有多个
# @source edb37c10f176
# @by machine
board-props-normal = 普通
# @source 4d8f38373afb
# @by machine
board-props-emphasized = 强调
# @source a2f80045a9a9
# @by machine
board-props-black = 黑
# @source 1bfd6d1971e3
# @by machine
board-props-white = 白

## Icons

# @source 1be6d8b33331
# @by machine
board-props-delete = 删除 { $key }
# @source d6923df56075
# @by machine
board-props-add-value = 为 { $key } 添加值
# @source 332262ea23bf
# @by machine
board-props-delete-value = 删除 { $key } 的第 { $index } 个值

## Refusals

# @source b29dfb252398
# @by machine
board-props-refused = { $key } 不能设为“{ $value }”，记录保留原值
