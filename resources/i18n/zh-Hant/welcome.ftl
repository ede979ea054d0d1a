### Scenes: welcome
### The welcome screen of the first launch: the experience cards and the privacy choices.


## The welcome screen of the first launch

# @source c4bede041e4e
# @by machine
welcome-title = 歡迎使用 Tavro.AI
# @source 9128999eeaa2
# @by machine
welcome-intro =
    您想如何開始覆盤？
    別擔心，您之後隨時可以改變主意，並隨時自訂版面。
# @source a926ac8f8961
# @by machine
welcome-simple = 簡單
    .description = 棋盤、勝率圖、棋譜樹、摘要和您的評論。
# @source e575cc7aaabd
# @by machine
welcome-advanced = 進階
    .description = 所有覆盤面板：失誤、著法、棋譜樹、候選著法及其圖表。
# @source 24157eb135b6
# @by machine
welcome-developer = 開發者
    .description = 引擎的候選著法、通訊與佇列、對局資訊和 SGF 屬性。
# @source 909ed3947ab9
# @by machine
welcome-crash-reports = 傳送當機報告
    .tooltip = 當 Tavro.AI 當機或引擎設定失敗時，會將出錯情況連同作業系統、處理器、顯示卡以及 KataGo 版本和模型傳送給開發者。絕不包含棋譜、姓名或資料夾。您之後可以在 設定 › 一般 中變更。
# @source 6b3eecf8134d
# @by machine
welcome-statistics = 傳送匿名統計
    .tooltip = 允許 Tavro.AI 向開發者傳送匿名的使用計數。絕不包含棋譜、姓名或資料夾。您之後可以在 設定 › 一般 中變更。
# @source 6e829c0d0fb7
# @by machine
welcome-start = 開始使用
# @source 9fb5a72d46e5
# @by machine
welcome-privacy-note = 兩個核取方塊起初皆未勾選：除非你勾選其中一個，否則不會傳送任何內容。
