### Scenes: main, properties
### The SGF Properties panel: the current node's properties, their editors and the Add row.


## Heading and the Add row

# @source 92c8b3f60d9e
# @by machine
board-props-node = 節點
# @source a10abff1a654
# @by machine
board-props-add = 新增屬性
# @source 24469a02ae2e
# @by machine
board-props-ident-hint = 鍵
# @source d446d7cb980d
# @by machine
board-props-add-button = 新增

## Rows

# @source cbdecfb2645c
# @by machine
board-props-unknown = 未知
# @source 9ef01ee219b6
# @by machine
board-props-no-type = 未宣告類型
# @source 51cbfbee9974
# @by machine
board-props-type =
    { $kind ->
        [flag] 旗標
        [number] 數字
        [real] 實數
        [emphasis] 強調
        [color] 顏色
        [text] 文字
        [text-block] 文字區塊
        [date] 日期
        [result] 結果
        [point] 點
        [move] 著手
        [stone] 棋子
        [number-number] 數字:數字
        [number-text] 數字:文字
        [text-text] 文字:文字
        [point-text] 點:文字
        [point-point] 點:點
        [number-or-size] 數字或數字:數字
        [flag-or-number-text] 旗標或數字:文字
       *[other] 複合值
    }
# @source c07574731fea
# @by machine
board-props-not-a =
    { $kind ->
        [flag] 不是有效的旗標
        [number] 不是有效的數字
        [real] 不是有效的實數
        [emphasis] 不是有效的強調
        [color] 不是有效的顏色
        [text] 不是有效的文字
        [text-block] 不是有效的文字區塊
        [date] 不是有效的日期
        [result] 不是有效的結果
        [point] 不是有效的點
        [move] 不是有效的著手
        [stone] 不是有效的棋子
        [number-number] 不是有效的數字:數字
        [number-text] 不是有效的數字:文字
        [text-text] 不是有效的文字:文字
        [point-text] 不是有效的點:文字
        [point-point] 不是有效的點:點
        [number-or-size] 不是有效的數字或數字:數字
        [flag-or-number-text] 不是有效的旗標或數字:文字
       *[other] 不是有效的複合值
    }
# @source 47c775f15b70
# @by machine
board-props-too-many = 只允許一個值，但此欄位有多個
# @source edb37c10f176
# @by machine
board-props-normal = 普通
# @source 4d8f38373afb
# @by machine
board-props-emphasized = 強調
# @source a2f80045a9a9
# @by machine
board-props-black = 黑
# @source 1bfd6d1971e3
# @by machine
board-props-white = 白

## Icons

# @source 1be6d8b33331
# @by machine
board-props-delete = 刪除 { $key }
# @source d6923df56075
# @by machine
board-props-add-value = 為 { $key } 新增值
# @source 332262ea23bf
# @by machine
board-props-delete-value = 刪除 { $key } 的第 { $index } 個值

## Refusals

# @source b29dfb252398
# @by machine
board-props-refused = { $key } 不能設為「{ $value }」，記錄保留原值
