### Scenes: welcome
### The welcome screen of the first launch: the experience cards and the privacy choices.


## The welcome screen of the first launch

# @source c4bede041e4e
# @by machine
welcome-title = Tavro.AI へようこそ
# @source 9128999eeaa2
# @by machine
welcome-intro =
    どのように棋譜の検討を始めますか？
    後からいつでも変更でき、レイアウトも自由にカスタマイズできます。
# @source a926ac8f8961
# @by machine
welcome-simple = シンプル
    .description = 碁盤、勝率グラフ、棋譜ツリー、まとめ、コメント。
# @source e575cc7aaabd
# @by machine
welcome-advanced = 詳細
    .description = すべての検討パネル: 悪手、着手、ツリー、候補手とそのグラフ。
# @source 24157eb135b6
# @by machine
welcome-developer = 開発者
    .description = エンジンの候補手、通信とキュー、対局情報、SGF プロパティ。
# @source 909ed3947ab9
# @by machine
welcome-crash-reports = クラッシュレポートを送信
    .tooltip = Tavro.AI がクラッシュしたときやエンジンの設定に失敗したときに、何が起きたかを OS、プロセッサー、グラフィックカード、KataGo のビルドとモデルとともに開発者へ送信します。棋譜、名前、フォルダーは送信しません。後で 設定 › 一般 で変更できます。
# @source 6b3eecf8134d
# @by machine
welcome-statistics = 匿名の統計を送信
    .tooltip = Tavro.AI の使われ方の匿名の集計を開発者に送信します。棋譜、名前、フォルダーは送信しません。後で 設定 › 一般 で変更できます。
# @source 6e829c0d0fb7
# @by machine
welcome-start = 始める
# @source 9fb5a72d46e5
# @by machine
welcome-privacy-note = どちらのチェックボックスも最初はオフです。チェックしない限り何も送信されません。
