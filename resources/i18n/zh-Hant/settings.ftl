### Scenes: settings-keys, settings-theme
### The settings window.


## The Advanced KataGo configuration tab of the Engine & Model window

# @source 81ef3696ee7d
# @by machine
settings-katago-intro = KataGo 本身的設定。保留預設值的選項會使用 KataGo 的值，或 Tavro.AI 選擇的值。
# @source e648300501d9
# @by machine
settings-katago-search-label = 搜尋
# @source b854384d24e9
# @by machine
settings-katago-search-hint = 名稱、鍵、說明或值
# @source eb7eb1aefb53
# @by machine
settings-katago-section-set = 已設定 { $set } 項
# @source 4e0036425e8f
# @by machine
settings-katago-no-match = 沒有符合的選項
# @source 0acef5929c86
# @by machine
settings-katago-other-heading = 其他鍵
# @source 3c6d3781413a
# @by machine
settings-katago-when-launch = 下次啟動時
# @source 9ca1912f2e42
# @by machine
settings-katago-when-query = 從下一次查詢起
# @source b67c8c987453
# @by machine
settings-katago-reset = 重設
# @source a8fbf3bf2d98
# @by machine
settings-katago-reset-tooltip-words = 恢復預設：
# @source 2a6f74a04bbc
# @by machine
settings-katago-reset-tooltip = 恢復預設：{ $default }
# @source 694641ddd053
# @by machine
settings-katago-not-passed = Tavro.AI 不會以這種方式傳遞此鍵
# @source eb99a05b778d
# @by machine
settings-katago-set = 設定
# @source 3611cb3280fa
# @by machine
settings-katago-on = 開
# @source 8e2a92a1e021
# @by machine
settings-katago-off = 關
# @source e18b28b2fff3
# @by machine
settings-katago-other-hint = 上方清單沒有的鍵，例如多個 GPU 各自的裝置（cudaDeviceToUseThread1）。
# @source c323f34bb2e5
# @by machine
settings-katago-read-launch = 啟動時讀取
# @source cb834a15ac95
# @by machine
settings-katago-sent-query = 隨每次查詢傳送
# @source c2765c98cc4e
# @by machine
settings-katago-remove-key = 移除
# @source f7f9b8e386b9
# @by machine
settings-katago-new-key-hint = 任意 KataGo 鍵
# @source 6714461fc5d0
# @by machine
settings-katago-new-value-hint = 值
# @source 17897d238bbe
# @by machine
settings-katago-add = 新增
# @source a9460a93c3c7
# @by machine
settings-katago-cache-capped = 超過記憶體上限：將使用 { $power }

## Preset descriptions

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = KaTrain 的按鍵：單一字母鍵控制疊加顯示和分析，方向鍵沿分支移動，上下鍵在棋譜樹中移動。
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Sabaki 的按鍵：上下鍵逐手移動，左右鍵切換變化圖，其餘用命令鍵或功能鍵。
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = CGoban 3（KGS 用戶端的編輯器）的按鍵。
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Lizzie 的按鍵：上下鍵逐手移動，左右鍵切換變化圖，單一字母鍵控制顯示。
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = LizzieYzy 的按鍵：Lizzie 的方向鍵，另有自己的顯示字母鍵。
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = LizGoban 的按鍵：方向鍵逐手移動，空白鍵暫停分析，Shift 加字母控制顯示。
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = q5Go 的按鍵：左右鍵逐手移動，上下鍵切換變化圖，Insert 回到主分支。
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = GoGui 的按鍵：命令鍵加方向鍵在對局中移動，功能鍵控制引擎。
# @source e9d576a5f4a3
# @by machine
settings-keys-preset-pnr = PNR 的按鍵：左右鍵逐手移動，上下鍵在棋譜樹中移動，Shift 加字母控制顯示。空白鍵開始和停止分析。
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = AI Sensei 的按鍵：左右鍵逐手移動，Shift 加方向鍵跳到失誤和變化圖，Shift 加字母控制顯示。

## Theme tab: interface themes and board looks

# @source 61752f36ff94
# @by machine
settings-theme-interface-blender-dark = 深色
# @source b16ae90052e1
# @by machine
settings-theme-interface-midnight = 午夜
# @source 98c6b3b6bbc4
# @by machine
settings-theme-interface-light = 淺色
# @source 1f65ed537bb6
# @by machine
settings-theme-interface-high-contrast = 高對比
# @source 219b544cb0f0
# @by machine
settings-theme-board-kaya = 榧木
# @source 9bdbf05fe25b
# @by machine
settings-theme-board-light-wood = 淺色木紋
# @source fbd128d7e3bb
# @by machine
settings-theme-board-walnut = 胡桃木
# @source 8e71a3984282
# @by machine
settings-theme-board-slate = 石板
# @source e3415bdb015a
# @by machine
settings-theme-board-paper = 紙張
# @source 1d7027196bc6
# @by machine
settings-theme-board-night = 夜間
# @source 6bf1677f0d06
# @by machine
settings-title = 設定

## Settings window pages

# @source 4197f48555c6
# @by machine
settings-tab-general = 一般
# @source 31799c07d035
# @by machine
settings-tab-analysis = 分析
# @source 8e44412e6219
# @by machine
settings-tab-theme = 主題
# @source 32980acf865d
# @by machine
settings-tab-display = 顯示
# @source a4d1efd066fb
# @by machine
settings-tab-keys = 快速鍵
# @source 185f9297341e
# @by machine
settings-tab-records = 棋譜
# @source 7385a38401a3
# @by machine
settings-records-claim = 用 Tavro.AI 開啟棋譜
# @source 28f358e87b3f
# @by machine
settings-persist-withheld = 無法讀取磁碟上的設定檔，將保持原樣。變更僅對本次工作階段有效。
# @source fe031ca271a9
# @by machine
settings-general-experience = 模式
    .tooltip = 選擇其他模式會用它的面板取代畫面上的面板，「重設版面」可將其恢復。復原會還原您原來的面板。
# @source a89244d99781
# @by machine
settings-general-experience-simple = 簡單
# @source 9a3659aa4138
# @by machine
settings-general-experience-advanced = 進階
# @source 59f1fedbb756
# @by machine
settings-general-experience-developer = 開發者
# @source 00d68db89f02
# @by machine
settings-general-reports = 報告
# @source accbb08389b0
# @by machine
settings-general-crash-reports = 傳送當機與錯誤報告
    .tooltip = 當 Tavro.AI 當機或引擎設定失敗時，會將出錯情況連同作業系統、處理器、顯示卡以及 KataGo 版本與模型傳送給開發者。絕不傳送棋譜、名稱或資料夾。
# @source 178ec6bfadf2
# @by machine
settings-general-statistics = 傳送匿名統計資料
    .tooltip = 允許 Tavro.AI 向開發者傳送匿名的使用統計。絕不傳送棋譜、名稱或資料夾。
# @source eb33e36e39d7
# @by machine
settings-display-language = 語言
# @source b24dab783d46
# @by machine
settings-display-language-system = 系統
# @source 4c2d795890c4
# @by machine
settings-display-coordinates = 座標
    .tooltip = 棋盤邊緣與面板如何命名交叉點。儲存與複製的棋譜不受影響。
# @source 5fa6a12f9e09
# @by machine
settings-display-coordinates-default = 語言預設
# @source 3086a6b10607
# @by machine
settings-display-coordinates-gtp = 列從下往上 (Q16)
# @source 25049f5dcd63
# @by machine
settings-display-coordinates-from-top = 列從上往下 (P4)
# @source 57d9580347ff
# @by machine
settings-display-coordinates-kanji = 數字與漢字 (16-四)
# @source 82f4a18f540f
# @by machine
settings-display-labels = 標籤
    .tooltip = 標籤工具的起始標籤。每放置一個標籤就前進到下一個。
# @source b01af4a78bc5
# @by machine
settings-display-labels-upper = 大寫字母 (A, B, C)
# @source d185518234fc
# @by machine
settings-display-labels-lower = 小寫字母 (a, b, c)
# @source d5ec25b51944
# @by machine
settings-display-labels-iroha = 伊呂波 (イ, ロ, ハ)
# @source 609cbf6a73f8
# @by machine
settings-display-labels-hangul = 韓文 (가, 나, 다)
# @source 8ee1da0ed35b
# @by machine
settings-display-labels-numbers = 數字 (1, 2, 3)
# @source 2c82e62eb678
# @by machine
settings-display-scale = 縮放
    .tooltip = 整個介面的大小。拖曳在放開時生效。
# @source 85aa3d32155f
# @by machine
settings-display-shapes = 棋形
# @source 0b17ae1e0e22
# @by machine
settings-display-shape-names = 在著法表中顯示每手的棋形名稱
    .tooltip = 候選與著法表在著法旁給出它形成的棋形名稱
# @source 05dab871b32e
# @by machine
settings-display-shape-outlines = 指標停在名稱上時勾勒棋形
    .tooltip = 在任何面板中將指標停在棋形名稱上，會在棋盤上勾勒其棋子
# @source 9b3e65596a7a
# @by machine
settings-display-windows = 視窗
# @source a9e51835540e
# @by machine
settings-display-separate-windows = 在獨立視窗中開啟對話方塊
    .tooltip = 設定、對局資訊與其他對話方塊以獨立視窗開啟，而非在主視窗內
# @source 45a1aa5939af
# @by machine
settings-display-renderer = 轉譯器
    .tooltip = 自動在 X11 下使用 OpenGL，其他情況使用現代轉譯器
# @source 5a76f96283bc
# @by machine
settings-display-renderer-auto = 自動
# @source 4a3f4079eb53
# @by machine
settings-display-renderer-opengl = OpenGL
# @source b1c97b96a88b
# @by machine
settings-display-renderer-gpu = 現代 (Vulkan、Metal、DirectX)
# @source 2bce6eb5443d
# @by machine
settings-display-renderer-notice = 轉譯器將在下次啟動 Tavro.AI 時生效。
# @source 2228babba377
# @by machine
settings-analysis-heading = 失誤等級
# @source eb8c2b68408e
# @by machine
settings-analysis-description = 每個等級涵蓋至少損失其門檻目數的著法，從最好的開始，並顯示該等級的顏色。
# @source d11313432dd5
# @by machine
settings-analysis-column-name = 名稱
# @source ddbfa63b1552
# @by machine
settings-analysis-column-threshold = 門檻
# @source 11002a43a90d
# @by machine
settings-analysis-column-color = 顏色
# @source f8d909cd9507
# @by machine
settings-analysis-thresholds-unordered = 門檻未按從最差到最好的等級排列；著法歸入它首先達到門檻的等級。
# @source db00187fc81a
# @by machine
settings-budget-heading = 搜尋限制
# @source 50d1f130e621
# @by machine
settings-budget-description = 變更將套用於下一個分析的局面。
# @source f884c493831d
# @by machine
settings-budget-fast-visits = 快速訪問數
    .tooltip = 每個局面都會進行的快速首輪搜尋
# @source f95ac0531bbb
# @by machine
settings-budget-max-visits = 最大訪問數
# @source ae14b0dfd9c5
# @by machine
settings-budget-max-time = 最長時間 (秒)
# @source a284516b91f6
# @by machine
settings-budget-wide-root-noise = 探索更多首步
    .tooltip = 值越高，搜尋越分散到局面中更多的著法，而非它偏好的少數幾手 (KataGo 的 wideRootNoise)
# @source ef360401f036
# @by machine
settings-analysis-auto-load = 自動分析所選路徑
    .tooltip = 以快速訪問數分析所選分支，從對局開始到最後一手。瀏覽時跟隨所選分支。
# @source 606c157b040e
# @by machine
settings-analysis-guess-advance = 猜測模式自動前進
    .tooltip = 關閉：判定會留在畫面上，直到您自己前進
# @source 194eefe18a0c
# @by machine
settings-analysis-candidates-shown = 顯示的候選
    .tooltip = 0：引擎回報的所有候選
# @source 63f9ef379999
# @by machine
settings-analysis-low-visits = 低訪問數界限
    .tooltip = 低於此訪問數的候選繪製得較小且無標籤，首選著法除外
# @source 5c4a9f448016
# @by machine
settings-analysis-play-visits = 對局時每手訪問數
    .tooltip = 與您對局時，引擎落子前搜尋的訪問數
# @source f95f46456315
# @by machine
settings-analysis-candidate-min-opacity = 最淡的候選
    .tooltip = 無訪問候選的不透明度；候選隨訪問數加深，到平均值時完全不透明
# @source eba64b5a3474
# @by machine
settings-analysis-territory-shown = 顯示的歸屬下限
    .tooltip = 交叉點著色前所需的距中立的歸屬程度
# @source ef5a20819303
# @by machine
settings-analysis-territory-strength = 歸屬強度
    .tooltip = 完全歸屬交叉點的不透明度
# @source 62683d6bc9cb
# @by machine
settings-analysis-report-interval = 回報間隔
    .tooltip = 執行中的搜尋傳送中間結果的頻率；越短棋盤更新越快，引擎負擔越大
# @source 890dfa458066
# @by machine
settings-analysis-autoplay-interval = 自動播放間隔
    .tooltip = 自動播放在每手停留的時間
# @source de86e4df6a10
# @by machine
settings-analysis-stop-settled = 結果穩定時停止深入分析與均衡
    .tooltip = 當局面及每個顯示候選的勝率與目差在下方區間內保持不變，或搜尋達到下方限制時，結束連續分析
# @source 04ef9c3b49d9
# @by machine
settings-analysis-settle-winrate = 勝率穩定範圍
    .tooltip = 結果視為穩定時，局面或候選的勝率可變動的最大百分點
# @source 680518c7f97b
# @by machine
settings-analysis-settle-score = 目差穩定範圍
    .tooltip = 結果視為穩定時，局面或候選的目差可變動的最大目數
# @source 35a53c430a89
# @by machine
settings-analysis-settle-seconds = 至少穩定時長
    .tooltip = 結果需保持不變的時長；該區間還須涵蓋下方的訪問數
# @source aca8fa5fdf63
# @by machine
settings-analysis-settle-visits = 至少穩定訪問數
    .tooltip = 該區間須涵蓋的訪問數；還須持續上方的時長
# @source 003277bcf80a
# @by machine
settings-analysis-settle-max-seconds = 超過此時長仍停止
    .tooltip = 搜尋在未穩定時可執行的時長；0 表示不限
# @source eec187901c84
# @by machine
settings-analysis-settle-max-visits = 達到此訪問數仍停止
    .tooltip = 搜尋在未穩定時可達到的訪問數；0 表示不限
# @source 3f115574bf0f
# @by machine
settings-findings-heading = 發現
# @source 26a3331be4f5
# @by machine
settings-findings-description = 發現清單與發現鍵要尋找的內容。
# @source 082f94dc12c3
# @by machine
settings-findings-wanted = 期望的發現數
    .tooltip = 目標發現數：Tavro.AI 會納入越來越小的損失，直到達到此數
# @source 59881e2aa1c0
# @by machine
settings-findings-floor = 考慮的最低等級
    .tooltip = 絕不納入比此等級更輕的著法
# @source e0b2a2f5cc60
# @by machine
settings-findings-margin = 唯一著法的領先
    .tooltip = 最佳著法須領先次佳著法多少目才算唯一著法
# @source c7f25f163173
# @by machine
settings-findings-prior-rank = 意外著法的排名
    .tooltip = 引擎第一直覺排名在此或更低的最佳著法會被標為亮點
# @source 71dde47f9d31
# @by machine
settings-analysis-saving-heading = 儲存
# @source c837bae88658
# @by machine
settings-analysis-save-maps = 將歸屬圖與策略圖寫入 SGF
    .tooltip = 檔案會大得多；其他工具會忽略它們
# @source bb3f20960c32
# @by machine
settings-unit-pts = { " 目" }
# @source 76f5d8df307d
# @by machine
settings-unit-seconds = { " 秒" }
# @source 91b2f30a56d5
# @by machine
settings-unit-ms = { " 毫秒" }
# @source 16f7ce531542
# @by machine
settings-unit-percent = %
# @source 936a2ed18a1d
# @by machine
settings-unit-visits = { " 次訪問" }
# @source 95522402dc3e
# @by machine
settings-restore-defaults = 還原預設值
    .tooltip = 將此分頁上的每項設定還原為預設值。其他分頁保持不變。
# @source c338f8ad7aa1
# @by machine
settings-restored-defaults =
    { $tab ->
        [analysis] 分析設定已還原為預設值
        [theme] 主題設定已還原為預設值
       *[display] 顯示設定已還原為預設值
    }

## Theme tab rows

# @source 7d1901652dca
# @by machine
settings-interface-label = 介面
# @source 0628d79d70da
# @by machine
settings-theme-board = 棋盤
# @source 8ed84b97f081
# @by machine
settings-theme-stones = 棋子
# @source eaa656b2e90c
# @by machine
settings-theme-last-move = 最後一手
# @source 68bf323ae023
# @by machine
settings-theme-tree-lines = 著法樹線條
# @source 48643738c995
# @by machine
settings-theme-stone-flat = 扁平
# @source 8345bcd2b2c1
# @by machine
settings-theme-stone-worn = 舊子
# @source 5074a8717b51
# @by machine
settings-theme-stone-glossy = 光亮
# @source b732eacce824
# @by machine
settings-theme-stone-night = 夜間
# @source 29cb6eb86421
# @by machine
settings-theme-last-move-ring = 圓環
# @source d71dd619f23a
# @by machine
settings-theme-last-move-corner-flag = 角標
# @source 988464ac27ed
# @by machine
settings-theme-last-move-number = 手數
# @source b68e3e4cc1e7
# @by machine
settings-theme-last-move-none = 無
# @source abbb7c8da247
# @by machine
settings-theme-tree-line-curved = 曲線
# @source aab8bee808e4
# @by machine
settings-theme-tree-line-manhattan = 直角
# @source f47c12ee8ea2
# @by machine
settings-theme-tree-line-straight = 直線
# @source 382ff2281cb6
# @by machine
settings-theme-tree-line-angled = 斜線
# @source 2ec0d9695229
# @by machine
settings-theme-animations = 動畫
    .tooltip = 圖表的「分析中」色帶隨時間流動；關閉則靜止
# @source 57d938263ea2
# @by machine
settings-theme-result-halos = 結果光暈
    .tooltip = 搜尋剛為其花費訪問的候選，在結果到達時以進度列顏色環繞

## Shortcuts tab

# @source 35c37d61644d
# @by machine
settings-keys-preset-label = 預設
# @source b4d5cd27561b
# @by machine
settings-keys-reset-all = 全部重設
    .tooltip = 捨棄所有變更，使用原始預設
# @source b1fa91a8139c
# @by machine
settings-keys-search-hint = 輸入以搜尋快速鍵
# @source c49512bb9848
# @by machine
settings-keys-search-tooltip = 命令名稱、選單或按鍵中的詞；引號中的按鍵（"Ctrl+S"）精確比對；輸入 @source:user 僅列出您變更過的快速鍵
# @source 0591d2782dfc
# @by machine
settings-keys-hint = 按兩下一列以錄製其按鍵；按右鍵查看更多。
# @source 44d8b32ef5ec
# @by machine
settings-keys-no-match = 沒有相符的快速鍵
# @source 75b9798bf1bd
# @by machine
settings-keys-column-command = 命令
# @source 71a6df358b60
# @by machine
settings-keys-column-keybinding = 快速鍵
# @source 2cbb4f6b03f8
# @by machine
settings-keys-column-menu = 選單
# @source bb4cc6e8fc1c
# @by machine
settings-keys-column-source = 來源
# @source 15c0484d3eaf
# @by machine
settings-keys-source-preset = 預設
# @source 6516b24fb189
# @by machine
settings-keys-source-user = 使用者
# @source 665c60e0311a
# @by machine
settings-keys-record-instructions = 按下所需的組合鍵，然後按 Enter。
# @source 7cb2dedda7b1
# @by machine
settings-keys-waiting = 正在等待按鍵…
# @source 1fae3e5a8cb0
# @by machine
settings-keys-conflict = 已綁定到 { $names }；接受將從其處取走按鍵。
# @source 1a8eceef1de9
# @by machine
settings-keys-record-hint = Enter 接受 · Esc 取消
# @source 1448cfae7ba9
# @by machine
settings-keys-accept = 接受
# @source 8b02904efe27
# @by machine
settings-keys-cancel = 取消

## Theme tab: accent, backgrounds, progress bar and Candidate Text

# @source 98d5a26a9b33
# @by machine
settings-interface-accent = 強調色
# @source a621a74c74bb
# @by machine
settings-interface-accent-custom = 自訂
# @source 25323b9af588
# @by machine
settings-interface-background = 背景
# @source 89e5eb2f5599
# @by machine
settings-interface-panels = 面板
# @source 21f237630564
# @by machine
settings-interface-panel-opacity = 面板不透明度
    .tooltip = 每個面板遮住背景的程度
# @source cf47fc65510f
# @by machine
settings-background-preset-theme-shade = 主題色
# @source 7eeb2c1e2194
# @by machine
settings-background-preset-black = 黑色
# @source 022f20081ca2
# @by machine
settings-background-preset-charcoal = 炭灰
# @source 468fa0afc0c9
# @by machine
settings-background-preset-slate = 石板灰
# @source b5a193692153
# @by machine
settings-background-preset-light-gray = 淺灰
# @source b64d58ee9f6b
# @by machine
settings-background-preset-white = 白色
# @source dee3f294e22f
# @by machine
settings-background-custom-color = 自訂顏色
# @source a1fbe81d29ef
# @by machine
settings-choose-file = 選擇檔案…
# @source a17587af15b1
# @by machine
settings-tile = 並排
# @source 88c404facac4
# @by machine
settings-background-pick-image = 選擇背景圖片
# @source 5b5133b37643
# @by machine
settings-background-pick-board-image = 選擇棋盤圖片
# @source 9548c9c53c2b
# @by machine
settings-image-filter = 圖片
# @source 63c8ed72d6c3
# @by machine
settings-image-not-utf8 = 無法在設定中儲存此圖片的路徑：其名稱不是有效的 UTF-8。請重新命名檔案或其資料夾後再選擇。
# @source 0734bde8b6a1
# @by machine
settings-theme-progress-bar = 進度列
# @source f20697beeef4
# @by machine
settings-board-slot-line-1 = 第 1 行
# @source ad43a37aae4a
# @by machine
settings-board-slot-line-2 = 第 2 行
# @source 3d13f9e00c00
# @by machine
settings-board-slot-line-3 = 第 3 行
# @source 2f5ee52a7405
# @by machine
settings-board-slot-top-left = 左上
# @source 28c038b3606d
# @by machine
settings-board-slot-top-right = 右上
# @source b6e9c1c71e47
# @by machine
settings-board-slot-bottom-left = 左下
# @source 45ab1aa28d78
# @by machine
settings-board-slot-bottom-right = 右下
# @source 9f0e69a2d457
# @by machine
settings-board-field-none = 無
# @source 01190c02cfe6
# @by machine
settings-board-field-score-delta = 目差
# @source c6370ca915d6
# @by machine
settings-board-field-winrate-delta = 勝率差
# @source a78ab9dea6c2
# @by machine
settings-board-field-score = 目數
# @source 030bca39fa76
# @by machine
settings-board-field-winrate = 勝率
# @source 67694b4efd6f
# @by machine
settings-board-field-visits = 訪問數
# @source f4f0479a285a
# @by machine
settings-board-field-visit-share = 訪問 %
# @source 7c8eca23ebb9
# @by machine
settings-board-field-behind-best = 與最佳的目差
# @source bc4557d43857
# @by machine
settings-board-field-prior = 策略先驗
# @source 18b4eebf0ebb
# @by machine
settings-board-field-rank = 引擎排名（R1, R2, …）
# @source 9497526c3e6b
# @by machine
settings-board-field-order = 引擎排名（0, 1, …）

## Shortcuts tab: the row menu

# @source 30ab028b7254
# @by machine
settings-keys-change = 變更快速鍵…
# @source 699248ff0c04
# @by machine
settings-keys-add = 新增快速鍵…
# @source 8b907dae347c
# @by machine
settings-keys-remove = 移除快速鍵
# @source b7ff1805de3b
# @by machine
settings-keys-reset = 重設快速鍵
# @source e7cde1dfb42d
# @by machine
settings-keys-copy-id = 複製命令 ID
# @source fd3f9bab4f86
# @by machine
settings-keys-show-same = 顯示相同快速鍵
# @source 68e3f7b83c69
# @by machine
settings-keys-escape = Esc 每次只做一件事，最近的先做：關閉開啟的選單或以「取消」回答問題、離開文字方塊、放棄棋盤上的拖曳、關閉最上層的視窗、取消分割、關閉視窗角落中最新的錯誤、放下「落子」以外的工具，或退出專注模式。只有這些都沒有時，才會執行 { $command }。
