### Scenes: main
### The tool shelf: the tools' names and tooltips, the label box and the region transforms.


## Tools

# @source 75dfa582926b
# @by machine
board-shelf-play = 落子
    .tooltip = 为轮到的一方下一手
# @source bf9685911765
# @by machine
board-shelf-move = 移动
    .tooltip = 把棋子拖到别的点，或把文字标签拖到任意位置；在区域内拖动可连同区域移动其中所有棋子。松开前不会有任何改变。画有区域时，R、H、V、D、I、Delete 及复制、剪切、粘贴键作用于其中的棋子
# @source 2d9f4e791691
# @by machine
board-shelf-add-black = 摆黑子
    .tooltip = 摆放一颗黑色摆子，或拖动摆成一排；再次点击可清除
# @source 8cb815c7f703
# @by machine
board-shelf-add-white = 摆白子
    .tooltip = 摆放一颗白色摆子，或拖动摆成一排；再次点击可清除
# @source bb6386a66d36
# @by machine
board-shelf-erase = 擦除
    .tooltip = 以摆子编辑的方式拿掉一颗棋子，或拖动清除多颗
# @source 38fba6d06a38
# @by machine
board-shelf-score = 数子工具
    .tooltip = 点击一块棋标记为死棋，再点恢复为活棋；Shift+点击只标一串。数子结果在此按钮旁的窗口中打开。再次点击此按钮回到之前的工具

## Marks

# @source 534c10d47d3f
# @by machine
board-shelf-triangle = 三角
# @source 98758aa61634
# @by machine
board-shelf-square = 方块
# @source cb31ea560dc6
# @by machine
board-shelf-circle = 圆圈
# @source 01adea1be183
# @by machine
board-shelf-cross = 叉
# @source c576aeb97acb
# @by machine
board-shelf-mark-tooltip = 点击或拖动放置；从已有的记号开始则移除
# @source d9073580bc09
# @by machine
board-shelf-label = 标签
    .tooltip = 把下面的文字放到一个点上，或拖动放到多个点上；按键设定字母，每放一个就进到下一个。右键选择 A、a、イ、가 或 1
# @source 3ee918ec88e5
# @by machine
board-shelf-label-text = 标签工具放置的文字

## Drawing tools

# @source 8fa7a4cb53f1
# @by machine
board-shelf-pen = 画笔
    .tooltip = 拖动自由绘制；点击绘图可将其删除
# @source 653b37c58d6c
# @by machine
board-shelf-line = 直线
    .tooltip = 拖出一条直线，按 Shift 将端点对齐交叉点；点击可删除
# @source 3580c67e273c
# @by machine
board-shelf-arrow = 箭头
    .tooltip = 拖出一条在松开处带箭头的线，按 Shift 将端点对齐交叉点；点击可删除
# @source 1eba91484e6f
# @by machine
board-shelf-rectangle = 矩形
    .tooltip = 拖出一个矩形，按 Shift 对齐交叉点；拖动边或角调整大小；点击边可删除
# @source 2316bdf82835
# @by machine
board-shelf-shade = 着色
    .tooltip = 拖动为一块区域着色，按 Shift 对齐交叉点；在内部拖动可移动，拖动边或角调整大小；点击内部可删除
# @source c12af63a07a8
# @by machine
board-shelf-text = 文字
    .tooltip = 点击在该处输入文字，按 Shift 放到最近的点；点击文字标签可编辑，清空即删除。按 Enter、Esc 或点击别处完成。用移动工具移动它

## Region transforms

# @source 5b433acf5aca
# @by machine
board-shelf-flip-horizontal = 水平翻转棋子
    .tooltip = 编辑棋谱：把所画区域内的棋子（无区域时为整个棋盘）左右镜像
# @source c331b0b08ab1
# @by machine
board-shelf-flip-vertical = 垂直翻转棋子
    .tooltip = 编辑棋谱：把所画区域内的棋子（无区域时为整个棋盘）上下镜像
# @source 25039afa8ac7
# @by machine
board-shelf-flip-diagonal = 对角翻转棋子
    .tooltip = 编辑棋谱：把所画区域内的棋子（无区域时为整个棋盘）沿从左上角出发的对角线镜像
# @source ff126d95514f
# @by machine
board-shelf-rotate = 旋转棋子
    .tooltip = 编辑棋谱：把所画区域内的棋子（无区域时为整个棋盘）顺时针转四分之一圈
# @source 4ca01411e316
# @by machine
board-shelf-invert-colors = 反转棋子颜色
    .tooltip = 编辑棋谱：交换所画区域内（无区域时为整个棋盘）每颗棋子的颜色
