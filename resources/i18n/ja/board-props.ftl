### Scenes: main, properties
### The SGF Properties panel: the current node's properties, their editors and the Add row.


## Heading and the Add row

# @source 92c8b3f60d9e
# @by machine
board-props-node = ノード
# @source a10abff1a654
# @by machine
board-props-add = プロパティを追加
# @source 24469a02ae2e
# @by machine
board-props-ident-hint = キー
# @source d446d7cb980d
# @by machine
board-props-add-button = 追加

## Rows

# @source cbdecfb2645c
# @by machine
board-props-unknown = 不明
# @source 9ef01ee219b6
# @by machine
board-props-no-type = 型の宣言なし
# @source 51cbfbee9974
# @by machine
board-props-type =
    { $kind ->
        [flag] フラグ
        [number] 数値
        [real] 実数
        [emphasis] 強調
        [color] 色
        [text] テキスト
        [text-block] テキストブロック
        [date] 日付
        [result] 結果
        [point] 点
        [move] 着手
        [stone] 石
        [number-number] 数値:数値
        [number-text] 数値:テキスト
        [text-text] テキスト:テキスト
        [point-text] 点:テキスト
        [point-point] 点:点
        [number-or-size] 数値または数値:数値
        [flag-or-number-text] フラグまたは数値:テキスト
       *[other] 複合値
    }
# @source c07574731fea
# @by machine
board-props-not-a =
    { $kind ->
        [flag] フラグではありません
        [number] 数値ではありません
        [real] 実数ではありません
        [emphasis] 強調ではありません
        [color] 色ではありません
        [text] テキストではありません
        [text-block] テキストブロックではありません
        [date] 日付ではありません
        [result] 結果ではありません
        [point] 点ではありません
        [move] 着手ではありません
        [stone] 石ではありません
        [number-number] 数値:数値ではありません
        [number-text] 数値:テキストではありません
        [text-text] テキスト:テキストではありません
        [point-text] 点:テキストではありません
        [point-point] 点:点ではありません
        [number-or-size] 数値または数値:数値ではありません
        [flag-or-number-text] フラグまたは数値:テキストではありません
       *[other] 複合値ではありません
    }
# @source 47c775f15b70
# @by machine
board-props-too-many = 値は1つだけですが、複数あります
# @source edb37c10f176
# @by machine
board-props-normal = 通常
# @source 4d8f38373afb
# @by machine
board-props-emphasized = 強調
# @source a2f80045a9a9
# @by machine
board-props-black = 黒
# @source 1bfd6d1971e3
# @by machine
board-props-white = 白

## Icons

# @source 1be6d8b33331
# @by machine
board-props-delete = { $key } を削除
# @source d6923df56075
# @by machine
board-props-add-value = { $key } に値を追加
# @source 332262ea23bf
# @by machine
board-props-delete-value = { $key } の値 { $index } を削除

## Refusals

# @source b29dfb252398
# @by machine
board-props-refused = { $key } に「{ $value }」は設定できません。元の値のままです
