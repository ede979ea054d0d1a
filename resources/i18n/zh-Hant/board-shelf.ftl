### Scenes: main
### The tool shelf: the tools' names and tooltips, the label box and the region transforms.


## Tools

# @source 75dfa582926b
# @by machine
board-shelf-play = 落子
    .tooltip = 為輪到的一方下一手
# @source bf9685911765
# @by machine
board-shelf-move = 移動
    .tooltip = 把棋子拖到別的點，或把文字標籤拖到任意位置；在區域內拖動可連同區域移動其中所有棋子。放開前不會有任何改變。畫有區域時，R、H、V、D、I、Delete 及複製、剪下、貼上鍵作用於其中的棋子
# @source 2d9f4e791691
# @by machine
board-shelf-add-black = 擺黑子
    .tooltip = 擺放一顆黑色擺子，或拖動擺成一排；再次點擊可清除
# @source 8cb815c7f703
# @by machine
board-shelf-add-white = 擺白子
    .tooltip = 擺放一顆白色擺子，或拖動擺成一排；再次點擊可清除
# @source bb6386a66d36
# @by machine
board-shelf-erase = 擦除
    .tooltip = 以擺子編輯的方式拿掉一顆棋子，或拖動清除多顆
# @source 38fba6d06a38
# @by machine
board-shelf-score = 數子工具
    .tooltip = 點擊一塊棋標記為死棋，再點恢復為活棋；Shift+點擊只標一串。數子結果在此按鈕旁的視窗中開啟。再次點擊此按鈕回到之前的工具

## Marks

# @source 534c10d47d3f
# @by machine
board-shelf-triangle = 三角
# @source 98758aa61634
# @by machine
board-shelf-square = 方塊
# @source cb31ea560dc6
# @by machine
board-shelf-circle = 圓圈
# @source 01adea1be183
# @by machine
board-shelf-cross = 叉
# @source c576aeb97acb
# @by machine
board-shelf-mark-tooltip = 點擊或拖動放置；從已有的記號開始則移除
# @source d9073580bc09
# @by machine
board-shelf-label = 標籤
    .tooltip = 把下面的文字放到一個點上，或拖動放到多個點上；按鍵設定字母，每放一個就進到下一個。右鍵選擇 A、a、イ、가 或 1
# @source 3ee918ec88e5
# @by machine
board-shelf-label-text = 標籤工具放置的文字

## Drawing tools

# @source 8fa7a4cb53f1
# @by machine
board-shelf-pen = 畫筆
    .tooltip = 拖動自由繪製；點擊繪圖可將其刪除
# @source 653b37c58d6c
# @by machine
board-shelf-line = 直線
    .tooltip = 拖出一條直線，按 Shift 將端點對齊交叉點；點擊可刪除
# @source 3580c67e273c
# @by machine
board-shelf-arrow = 箭頭
    .tooltip = 拖出一條在放開處帶箭頭的線，按 Shift 將端點對齊交叉點；點擊可刪除
# @source 1eba91484e6f
# @by machine
board-shelf-rectangle = 矩形
    .tooltip = 拖出一個矩形，按 Shift 對齊交叉點；拖動邊或角調整大小；點擊邊可刪除
# @source 2316bdf82835
# @by machine
board-shelf-shade = 著色
    .tooltip = 拖動為一塊區域著色，按 Shift 對齊交叉點；在內部拖動可移動，拖動邊或角調整大小；點擊內部可刪除
# @source c12af63a07a8
# @by machine
board-shelf-text = 文字
    .tooltip = 點擊在該處輸入文字，按 Shift 放到最近的點；點擊文字標籤可編輯，清空即刪除。按 Enter、Esc 或點擊別處完成。用移動工具移動它

## Region transforms

# @source 5b433acf5aca
# @by machine
board-shelf-flip-horizontal = 水平翻轉棋子
    .tooltip = 編輯棋譜：把所畫區域內的棋子（無區域時為整個棋盤）左右鏡像
# @source c331b0b08ab1
# @by machine
board-shelf-flip-vertical = 垂直翻轉棋子
    .tooltip = 編輯棋譜：把所畫區域內的棋子（無區域時為整個棋盤）上下鏡像
# @source 25039afa8ac7
# @by machine
board-shelf-flip-diagonal = 對角翻轉棋子
    .tooltip = 編輯棋譜：把所畫區域內的棋子（無區域時為整個棋盤）沿從左上角出發的對角線鏡像
# @source ff126d95514f
# @by machine
board-shelf-rotate = 旋轉棋子
    .tooltip = 編輯棋譜：把所畫區域內的棋子（無區域時為整個棋盤）順時針轉四分之一圈
# @source 4ca01411e316
# @by machine
board-shelf-invert-colors = 反轉棋子顏色
    .tooltip = 編輯棋譜：交換所畫區域內（無區域時為整個棋盤）每顆棋子的顏色
