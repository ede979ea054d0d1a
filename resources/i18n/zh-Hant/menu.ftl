### Scenes: main, menus-file
### The menu bar: menu titles, every command's name and description, and the Keyboard Shortcuts window.


## The application menu

# @source deecf6a0410b
# @by machine
menu-app-window = 視窗
# @source 555cb2010982
# @by machine
menu-app-about = 關於 Tavro.AI
# @source 8d4f9b17566f
# @by machine
menu-app-quit = 結束 Tavro.AI
# @source 4a4bd4bc5730
# @by machine
menu-bar-name = 功能表列

## Menu titles

# @source b2af65d2a9d5
# @by machine
menu-title-file = 檔案
    .access-key = F
# @source 058914b17b1e
# @by machine
menu-title-edit = 編輯
    .access-key = E
# @source f574c8df460e
# @by machine
menu-title-view = 檢視
    .access-key = V
# @source 768dcee85ce9
# @by machine
menu-title-layout = 版面
    .access-key = L
# @source 8712855983b3
# @by machine
menu-title-game = 對局
    .access-key = M
# @source 303d37769248
# @by machine
menu-title-go = 導覽
    .access-key = N
# @source 7a2eefd5f551
# @by machine
menu-title-analysis = 分析
    .access-key = A
# @source 21e2485bb49f
# @by machine
menu-title-mode = 模式
    .access-key = O
# @source 54b7bc5ab3d8
# @by machine
menu-title-help = 說明
    .access-key = H

## Submenus and groups

# @source c5a274a38043
# @by machine
menu-open-recent-title = 最近開啟
# @source 9299baf18a8e
# @by machine
menu-open-recent-clear = 清除選單
# @source 77262821d049
# @by machine
menu-restore-layout-title = 還原版面
# @source cd090f0952d3
# @by machine
menu-standard-layout-title = 標準版面
# @source c0aa502e1e78
# @by machine
menu-panels-title = 面板
# @source 51a57799bdc9
# @by machine
menu-group-area = 區域
# @source 403c2e1ce0c5
# @by machine
menu-group-tools = 工具
# @source 618e41bef146
# @by machine
menu-findings-title = 發現
# @source 2ab4c8455d26
# @by machine
menu-findings-player-heading = 棋手
# @source de2f8d6001c0
# @by machine
menu-findings-player-either = 雙方
# @source 2ef18c4cadf7
# @by machine
menu-findings-player-black = 黑方
# @source 364700b7fe54
# @by machine
menu-findings-player-white = 白方
# @source 7fdbfc435ade
# @by machine
menu-findings-kind-heading = 種類
# @source 3fb41083f959
# @by machine
menu-findings-kind-mistakes = 虧損
# @source fefb1b24feb1
# @by machine
menu-findings-kind-highlights = 妙手
# @source 7672cdf15532
# @by machine
menu-findings-kind-all = 全部
# @source a390bb80e84f
# @by machine
menu-findings-class-heading = 類別
# @source 115d0542dc53
# @by machine
menu-bar-back-to-analysis = 返回分析

## The Keyboard Shortcuts window

# @source b663d46268ae
# @by machine
menu-shortcuts-title = 鍵盤快速鍵
# @source 6bc40ca749af
# @by machine
menu-shortcuts-subtitle = 所有生效的快速鍵，依選單列出。
# @source d08eff31f407
# @by machine
menu-shortcuts-customize = 自訂…
# @source b8f46ae816a8
# @by machine
menu-shortcuts-customize-hint = 在 設定 › 快速鍵 中變更這些快速鍵
# @source ac5d05e7759b
# @by machine
menu-shortcuts-escape = Esc 會先關閉最近的選單、對話方塊、文字方塊或視窗，之後才執行 { $command }。

## Commands: File menu

# @source 643e2534679c
# @by machine
menu-new-game = 新增…
    .description = 在空棋盤上開始新對局
# @source 4e12c25ebe41
# @by machine
menu-open = 開啟…
    .description = 開啟 SGF 檔案
# @source 99308ab0ef4c
# @by machine
menu-open-from-server = 從伺服器開啟…
    .description = 在伺服器上瀏覽棋手的對局並載入一局
# @source c1e8b78207cc
# @by machine
menu-open-from-url = 從網址開啟…
    .description = 從連結下載棋譜並載入
# @source 6324b4c41d4b
# @by machine
menu-save = 儲存
    .description = 把對局連同分析儲存到它的檔案
# @source c40bbf899ac3
# @by machine
menu-save-as = 另存新檔…
    .description = 把對局儲存到新檔案
# @source 1fe52edd6479
# @by machine
menu-save-without-analysis = 不含分析儲存…
    .description = 儲存一份不含任何分析的對局副本，無論是本程式的還是其他程式的
# @source aa3fde0f864c
# @by machine
menu-copy-sgf = 複製 SGF
    .description = 把對局以 SGF 複製到剪貼簿
# @source c2e10ee6663c
# @by machine
menu-paste-sgf = 貼上 SGF
    .description = 用剪貼簿中的 SGF 取代對局
# @source 9af3c8528a82
# @by machine
menu-close-window = 關閉視窗
    .description = 關閉最前面的視窗，例如彈出視窗或設定；主視窗保持開啟
# @source dfd654b69289
# @by machine
menu-quit = 結束
    .description = 關閉 Tavro.AI，如有未儲存的變更會先詢問

## Commands: Edit menu

# @source 8834d76e3934
# @by machine
menu-undo = 復原
    .description = 復原對對局或版面的最後一次變更
# @source a16e29fe7dc7
# @by machine
menu-redo = 重做
    .description = 重做最後復原的變更
# @source 1111d6250dc5
# @by machine
menu-cut-subtree = 剪下分支
    .description = 把這一手及其後的所有著手以 SGF 複製到剪貼簿，然後刪除
# @source b71387cc19f4
# @by machine
menu-copy-subtree = 複製分支
    .description = 把這一手及其後的所有著手以 SGF 複製到剪貼簿
# @source 67cd2dee8b8b
# @by machine
menu-paste-subtree = 貼上分支
    .description = 把剪貼簿中的 SGF 作為這一手的變化圖加入
# @source d0891a784123
# @by machine
menu-delete-node = 刪除分支
    .description = 刪除這一手及其後的所有著手
# @source 0c9d7c99dd96
# @by machine
menu-prune-siblings = 刪除其他變化圖
    .description = 刪除這一手的其他所有變化圖，只保留這個
# @source 675d36f91713
# @by machine
menu-promote-to-main = 設為主線
    .description = 把這個變化圖設為對局的主線
# @source 454ac708dfed
# @by machine
menu-clear-marks = 清除標記
    .description = 去掉這個局面上的所有標記和標籤
# @source 2632f11b9dea
# @by machine
menu-clear-drawings = 清除繪圖
    .description = 去掉這個局面上的所有繪圖
# @source 0e117498c542
# @by machine
menu-search = 尋找…
    .description = 在對局中尋找名字、評論、座標或手數
# @source d2e13ba06f10
# @by machine
menu-search-next = 尋找下一個
    .description = 前往下一個相符項目
# @source 5c151e1e57df
# @by machine
menu-search-prev = 尋找上一個
    .description = 前往上一個相符項目
# @source 6d96ab625a91
# @by machine
menu-show-settings = 設定…
    .description = 分析、搜尋上限、顯示和快速鍵

## Commands: View menu

# @source d601bf29c7d1
# @by machine
menu-zoom-in = 放大
    .description = 把整個介面放大一級
# @source 8386f891126b
# @by machine
menu-zoom-out = 縮小
    .description = 把整個介面縮小一級
# @source dc54fef0b107
# @by machine
menu-actual-size = 實際大小
    .description = 以 100% 繪製介面
# @source 6a1112801eae
# @by machine
menu-focus-mode = 專注模式
    .description = 最大化這個區域並隱藏選單列
# @source 28eece3579bc
# @by machine
menu-full-screen = 全螢幕
    .description = 讓指標下的視窗佔滿螢幕，或還原

## Commands: Layout menu

# @source ddd1c4a1444e
# @by machine
menu-add-left-column = 新增左欄
    .description = 在左側新增一個視窗寬度四分之一的空欄
# @source 7496a91871f9
# @by machine
menu-add-right-column = 新增右欄
    .description = 在右側新增一個視窗寬度四分之一的空欄
# @source 41a51c10e136
# @by machine
menu-add-bottom-row = 新增底列
    .description = 在底部新增一個視窗高度四分之一的空列
# @source 7835c9292bea
# @by machine
menu-add-top-row = 新增頂列
    .description = 在頂部新增一個視窗高度四分之一的空列
# @source 465986648ab6
# @by machine
menu-reset-layout = 重設版面
    .description = 依設定中所選的使用經驗重新擺放各區域
# @source a870e38c51c1
# @by machine
menu-save-layout = 儲存版面…
    .description = 以一個名稱保留目前的版面，以後可從這個選單還原
# @source 631259fdfd8a
# @by machine
menu-layout-simple = 簡單
    .description = 顯示棋盤、勝率圖、棋譜樹、摘要和你的評論，並把它設為重設版面所還原的版面
# @source 308f93e76f78
# @by machine
menu-layout-advanced = 進階
    .description = 顯示所有覆盤面板，並把它設為重設版面所還原的版面
# @source 2ea9be26834b
# @by machine
menu-layout-developer = 開發者
    .description = 在棋盤旁顯示引擎自己的數據，並把它設為重設版面所還原的版面
# @source bdfbf365664d
# @by machine
menu-import-layout = 匯入版面…
    .description = 讀取版面檔案，加入已儲存的版面並使用
# @source 0f6dc095589e
# @by machine
menu-export-layout = 匯出版面…
    .description = 把目前的版面寫入檔案

## Commands: Game menu

# @source 99f25e172831
# @by machine
menu-pass = 虛手
    .description = 讓輪到的一方虛手（停一手）
# @source d609b53b5f6e
# @by machine
menu-auto-mark-dead = 推測死子
    .description = 依引擎的歸屬判斷標出死子，取代這個局面上的標記
# @source 9f181154772d
# @by machine
menu-clear-dead = 清除死子
    .description = 去掉這個局面上所有死子標記
# @source cc429616ee98
# @by machine
menu-set-result = 由點目設定結果
    .description = 把去掉死子後的手動點目結果寫入對局結果
# @source f8e7e6a82cd3
# @by machine
menu-show-game-info = 對局資訊…
    .description = 棋手、段位、結果、日期、貼目和規則

## Commands: Navigate menu

# @source 07049bfa0895
# @by machine
menu-step-forward = 下一手
    .description = 沿目前的分支前進一手
# @source 3ce04f999196
# @by machine
menu-step-back = 上一手
    .description = 後退一手
# @source dd5e028cd8b1
# @by machine
menu-step-forward-10 = 前進 10 手
    .description = 前進十手
# @source e216afe9e6ad
# @by machine
menu-step-back-10 = 後退 10 手
    .description = 後退十手
# @source c9ca37861b48
# @by machine
menu-go-start = 回到開局
    .description = 跳到空棋盤
# @source ced8d3d67940
# @by machine
menu-go-end = 跳到終局
    .description = 跳到目前分支的最後一手
# @source ef090fa08cc0
# @by machine
menu-tree-up = 上一分支
    .description = 在這一手之前最近的分岔處轉到上一個變化圖
# @source c8c3cfcf3110
# @by machine
menu-tree-down = 下一分支
    .description = 在這一手之前最近的分岔處轉到下一個變化圖
# @source a69ff7537790
# @by machine
menu-next-sibling = 下一個變化圖
    .description = 切換到這一手的下一個變化圖
# @source 7f585179e10d
# @by machine
menu-prev-sibling = 上一個變化圖
    .description = 切換到這一手的上一個變化圖
# @source fbea7db2230d
# @by machine
menu-next-fork = 下一分岔
    .description = 跳到這條線下一次分岔的地方
# @source 9d3973eba096
# @by machine
menu-prev-fork = 上一分岔
    .description = 跳回這條線上一次分岔的地方
# @source e4344f3eca4a
# @by machine
menu-next-comment = 下一則評論
    .description = 跳到下一個有評論的著手
# @source 9ffc070f06d3
# @by machine
menu-prev-comment = 上一則評論
    .description = 跳到上一個有評論的著手
# @source a2062f9725f3
# @by machine
menu-toggle-autoplay = 自動播放
    .description = 自動前進，直到分支結束或你按下任一鍵
# @source f7c9f24c2b20
# @by machine
menu-return-to-main-line = 返回主線
    .description = 從這個變化圖跳回同一手數的實戰對局
# @source 0eac29408164
# @by machine
menu-next-mistake = 下一個發現
    .description = 跳到發現篩選保留的下一個發現之前的局面
# @source a95a9bba2381
# @by machine
menu-prev-mistake = 上一個發現
    .description = 跳到發現篩選保留的上一個發現之前的局面

## Commands: Analysis menu

# @source 93f20594f1f3
# @by machine
menu-deeper = 深入分析
    .description = 持續分析棋盤上的局面，直到停止
# @source 54e63dbd620a
# @by machine
menu-alternatives = 尋找其他著法
    .description = 不斷尋找引擎在此尚未探索的著手，每一輪更深，直到停止
# @source 7fbfe288c9a8
# @by machine
menu-equalize = 平均訪問數
    .description = 從分析最少的著手開始，平衡這個棋盤上合法著手的分析，直到停止
# @source 0c05041c5cf9
# @by machine
menu-stop-all = 停止
    .description = 停止所有進行中的分析
# @source 9891ff00f3bf
# @by machine
menu-sweep = 分析全局
    .description = 分析對局中的所有著手
# @source 87f2786d2156
# @by machine
menu-verify-findings = 驗證發現
    .description = 以完整的最大訪問數重新分析每個發現及其前一手
# @source d10133fa943e
# @by machine
menu-region = 區域分析
    .description = 把分析限制在棋盤的部分：拖出一個矩形，按住 Shift 或 Ctrl 再加一個，在矩形內拖曳可移動，按兩下清除。任何工具下都能用 Alt 拖曳或 Ctrl 拖曳。棋子不會被改動；移動工具可以旋轉、翻轉、清空和複製區域內的棋子
# @source c3780def8b9c
# @by machine
menu-exclude-region = 排除區域
    .description = 把棋盤的部分排除在分析之外：拖出一個矩形，把它從整個棋盤中去掉，同時移除已有的區域；移動工具的按鍵會保留排除區域和其中的棋子；按兩下清除排除區域
# @source 00d73a0b5fe6
# @by machine
menu-clear-regions = 清除區域
    .description = 移除所有區域和排除區域，重新分析整個棋盤
# @source 5e32f86bb04d
# @by machine
menu-show-reanalyze = 重新分析對局…
    .description = 讓引擎再分析一遍對局
# @source 02dc214d6b88
# @by machine
menu-recompute-analysis = 捨棄分析並重新開始…
    .description = 丟掉這局的全部分析（包括檔案中的），用目前的模型重新分析
# @source 7eb9e3adc1e5
# @by machine
menu-show-engine-setup = 引擎與模型…
    .description = 正在使用的引擎和模型、KataGo 的記錄及其設定

## Commands: Mode menu

# @source fe40f95b78b7
# @by machine
menu-mode-analysis = 分析
    .description = 顯示引擎的著手和評分來覆盤對局
# @source 2ad3fcb2fb6a
# @by machine
menu-toggle-guess-mode = 猜棋
    .description = 隱藏引擎的著手，等你選定一手後再看它的評分
# @source 5d428a76de21
# @by machine
menu-play-as-white = 執白對弈
    .description = 執白與引擎對弈，隱藏其著手和評分
# @source 27013a60bd52
# @by machine
menu-play-as-black = 執黑對弈
    .description = 執黑與引擎對弈，隱藏其著手和評分

## Commands: Help menu

# @source 0a582d4ec48f
# @by machine
menu-show-help = Tavro.AI 說明
    .description = Tavro.AI 每個部分的用法，附搜尋和即時範例
# @source c9af4ec7fd08
# @by machine
menu-show-shortcuts = 鍵盤快速鍵
    .description = 所有快速鍵，依選單分組
# @source 003eec6ed5e9
# @by machine
menu-show-translate = 協助翻譯…
    .description = 翻譯介面文字，每處修改立即可見
# @source 871761dc6f58
# @by machine
menu-show-logs = 記錄
    .description = 應用程式在這次工作階段中記下的內容
# @source 56554d34f138
# @by machine
menu-show-credits = 致謝
    .description = Tavro.AI 的版本、所執行的引擎、所借鏡的程式以及所用的程式庫
# @source 018e5cda8823
# @by machine
menu-report-bug = 回報問題…
    .description = 告訴開發者哪裡出了問題，可選擇附上對局
# @source ea001f69bde0
# @by machine
menu-make-suggestion = 提出建議…
    .description = 向開發者傳送想法或功能請求
# @source 77369806cd0b
# @by machine
menu-check-for-updates = 檢查更新…
    .description = 立即查看是否有更新的 Tavro.AI、引擎或模型
# @source 7968549a2073
# @by machine
menu-show-about = 關於 Tavro.AI
    .description = 正在執行的 Tavro.AI 版本及其致謝

## Commands: Board layers

# @source 45dd8029a910
# @by machine
menu-toggle-candidates = 候選著
    .description = 顯示引擎的候選著
# @source 45da85e74107
# @by machine
menu-toggle-ownership = 歸屬
    .description = 依引擎判斷每個點將歸誰來著色
# @source 4c929a852166
# @by machine
menu-toggle-policy = 策略
    .description = 顯示模型的直覺最先看向哪裡
# @source 820b38e9008d
# @by machine
menu-toggle-eval-dots = 虧損圓點
    .description = 用依虧損程度著色的圓點標出每一手
# @source 2465fefa27a3
# @by machine
menu-toggle-death-marks = 引擎判斷的死子
    .description = 劃掉引擎認為已死的棋子
# @source 6c4a2dede970
# @by machine
menu-toggle-coordinates = 座標
    .description = 在棋盤邊緣標示座標
# @source c5ee36c29ff9
# @by machine
menu-toggle-move-numbers = 手數
    .description = 為棋盤上的棋子編號：依序切換無、最近幾手或全部
# @source e845bcdbb001
# @by machine
menu-toggle-variation-letters = 變化圖字母
    .description = 在棋盤上用字母標出從這一手分出的變化圖；按一下即可跟隨

## Commands: Board orientation

# @source c395a2794ed0
# @by machine
menu-rotate-view = 旋轉檢視
    .description = 在螢幕上把這個棋盤順時針轉四分之一圈；對局不變
# @source ee485b776470
# @by machine
menu-flip-view = 翻轉檢視
    .description = 在螢幕上把這個棋盤左右鏡像；對局不變
# @source cd67e5bdc612
# @by machine
menu-reset-view = 重設檢視
    .description = 把這個棋盤重新依正向繪製

## Commands: Area commands

# @source f3756363373e
# @by machine
menu-move-split-area = 移動/分割區域
    .description = 分割這個區域、移動它的面板，或在共用邊界附近合併
# @source 5a270cfc50a3
# @by machine
menu-split-area-horizontal = 上下分割
    .description = 把這個區域分割為上下兩部分
# @source c96665f99472
# @by machine
menu-split-area-vertical = 左右分割
    .description = 把這個區域分割為左右並排
# @source 8f9c123c17b9
# @by machine
menu-maximize-area = 最大化區域
    .description = 讓這個區域佔滿整個視窗，或還原
# @source e14ff6fa394c
# @by machine
menu-duplicate-area = 在新視窗中複製區域
    .description = 在獨立的視窗中開啟這個區域的編輯器
# @source a3a8d2ee7768
# @by machine
menu-toggle-fixed-size = 固定大小
    .description = 視窗或周圍區域變化時保持這個區域的大小
# @source f0737eafffce
# @by machine
menu-close-area = 關閉區域
    .description = 關閉這個區域；由相鄰區域佔據空間

## Commands: Editing tools

# @source a103ffa6c52f
# @by machine
menu-tool-play = 落子工具
    .description = 按一下為輪到的一方落子
# @source 409fba7a07f6
# @by machine
menu-tool-move = 移動工具
    .description = 把一顆棋子或區域內的棋子拖曳到別處
# @source b7589aa93ec2
# @by machine
menu-tool-setup-black = 擺黑子
    .description = 按一下或拖曳擺放黑子
# @source f54f17c76f0a
# @by machine
menu-tool-setup-white = 擺白子
    .description = 按一下或拖曳擺放白子
# @source 915c918e9149
# @by machine
menu-tool-erase = 橡皮擦
    .description = 按一下或拖曳拿掉棋子，作為擺子修改
# @source fb558bee677d
# @by machine
menu-tool-triangle = 三角
    .description = 按一下或拖曳用三角標記點
# @source a354d3b18d13
# @by machine
menu-tool-square = 方塊
    .description = 按一下或拖曳用方塊標記點
# @source eaf40ac5df7a
# @by machine
menu-tool-circle = 圓圈
    .description = 按一下或拖曳用圓圈標記點
# @source 4c68b8777b61
# @by machine
menu-tool-cross = 叉號
    .description = 按一下或拖曳用叉號標記點
# @source aba26844be4b
# @by machine
menu-tool-label = 標籤
    .description = 按一下放上下一個字母或數字
# @source 3ca9e58db15a
# @by machine
menu-tool-pen = 畫筆
    .description = 拖曳自由繪製
# @source a76957be315d
# @by machine
menu-tool-line = 直線
    .description = 在兩點之間拖出一條直線
# @source 659ac87b172c
# @by machine
menu-tool-arrow = 箭頭
    .description = 拖出一條在放開處帶箭頭的線
# @source d53780fda3cf
# @by machine
menu-tool-rect = 矩形
    .description = 拖出一個矩形框
# @source e83c7a7c5821
# @by machine
menu-tool-shade = 著色
    .description = 拖曳為一塊區域下的棋盤著色
# @source 73acbb9af6ce
# @by machine
menu-tool-text = 文字
    .description = 按一下在棋盤上輸入文字
# @source e2ef89f66dca
# @by machine
menu-tool-score = 點目工具
    .description = 按一下一塊棋把它標為死棋或重新標為活棋，並查看點目結果
