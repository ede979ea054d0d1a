### Scenes: engine-setup-training, main
### Lending the computer to the engine's public training: the Training tab, its status line and failures.

# @source bb8f1341dac0
# @by machine
training-tab = トレーニング
# @source aad409831003
# @by machine
training-intro = このコンピューターが自分自身と対局し、その棋譜を katagotraining.org に送ります。そこで次のモデルの学習に使われます。
# @source d019cf32e3d9
# @by machine
training-create-account = katagotraining.org でアカウントを作成
# @source 20e093906973
# @by machine
training-name = 名前
# @source 99ecf3563459
# @by machine
training-password = パスワード
# @source 7f01235cd19c
# @by machine
training-sign-in = サインイン
# @source fadf171824a4
# @by machine
training-signed-in = { $name } としてサインイン中
# @source ae5ade4bb0b1
# @by machine
training-sign-out = サインアウト
# @source 891ddd456907
# @by machine
training-games = 同時対局数
    .tooltip = 多いと高速な GPU を使い切れます。少ないとコンピューターに余裕が残ります。次の開始から反映されます。
# @source c724661d561f
# @by machine
training-when = 協力する時
# @source 1c254a29fd41
# @by machine
training-when-always = 常に
# @source 8fb15e25790f
# @by machine
training-when-idle = 使っていない時
    .tooltip = しばらく誰もコンピューターを使っていない時だけ動き、誰かが使うとすぐに一時停止します
# @source 609711d36288
# @by machine
training-idle-after = 経過後:
# @source a1146530505f
# @by machine
training-idle-minutes = 分
# @source b55df27b82e7
# @by machine
training-screensaver-use = スクリーンセーバーに使う
    .tooltip = スクリーンセーバーが始まるたびに対局中の棋譜を表示します
# @source b806087a494c
# @by machine
training-screensaver-failed = スクリーンセーバーを設定できませんでした: { $message }
# @source f455d2baf59b
# @by machine
training-log = KataGo の出力
# @source df95263c8825
# @by machine
training-status-paused = コンピューターの使用中は一時停止
# @source d34da54025cf
# @by machine
training-status-waiting-idle = コンピューターが使われなくなるのを待っています
# @source e86b1c7549b1
# @by machine
training-status-connecting = katagotraining.org に接続中…
# @source d697df24a62a
# @by machine
training-status-checking = GPU を確認中…
# @source ecb592308d6e
# @by machine
training-status-testing = モデルをテスト中…
# @source b372a67c9096
# @by machine
training-status-stopping = 停止中…
# @source 737f68b6d0e0
# @by machine
training-status-downloading = { $network } をダウンロード中: { $percent }%
# @source 43511073f07d
# @by machine
training-status-playing = { $games } 局を対局中
# @source a776794d85bc
# @by machine
training-rate = 毎秒 { $rate } 回の評価
# @source 5c45c52c1b9f
# @by machine
training-uploaded = { $count } 局を送信済み
# @source 72922083e939
# @by machine
training-status-stopped = 協力していません
# @source 40a2cf1da356
# @by machine
training-no-login = 先にサインインしてください。
# @source 9eee1795744d
# @by machine
training-no-engine = 実行できる KataGo がありません。解析 › エンジンとモデル で設定してください。
# @source dccb7ac92b3a
# @by machine
training-io = KataGo を起動できませんでした: { $message }
# @source f15a667c0646
# @by machine
training-failed-exit = KataGo が予期せず終了しました (終了ステータス { $code })。
# @source 58a4a80c2537
# @by machine
training-failed-killed = KataGo が予期せず終了しました。
# @source 53cbea0d53c6
# @by machine
training-failed-unsupported = この KataGo は協力機能なしでビルドされています。解析 › エンジンとモデル で更新してください。
# @source 147aed7d1fde
# @by machine
training-failed-email = katagotraining.org はこのアカウントのメールアドレスをまだ確認していません。届いたリンクを開いてから、もう一度開始してください。
# @source 5cf7af124801
# @by machine
training-failed-login = katagotraining.org はこの名前とパスワードを受け付けませんでした。サインアウトしてから再度サインインしてください。
# @source c3b3e6920c08
# @by machine
training-failed-server = katagotraining.org の応答 { $status }: { $detail }
# @source b6d68e388c86
# @by machine
training-failed-other = KataGo が停止しました: { $message }
# @source 9753764eb0fa
# @by machine
training-retrying = 1 分後にもう一度開始します。
# @source 7e178331e5ef
# @by machine
training-bar-open = 対局中の棋譜を表示
# @source 59885325c313
# @by machine
training-window-title = トレーニング対局
# @source 7ecaa557398a
# @by machine
training-open = 開く
# @source 040995397a0c
# @by machine
training-game = { $black } – { $white }
# @source 7ab24d547e42
# @by machine
training-ended = 終局
# @source 36e394d3a38f
# @by machine
training-abandoned = 中断
# @source 5606a47abeb7
# @by machine
training-rating = レーティング対局
# @source 9b38dcc3ae09
# @by machine
training-move = { $number } 手目
# @source e7f244354b8b
# @by machine
training-waiting = 対局が始まるとここに表示されます。
# @source d1ac4ca6c2a2
# @by machine
training-screensaver-start = エンジンのメニューで KataGo トレーニングをオンにすると、ここで対局を見られます。
# @source d4ca6ddf3367
# @by machine
training-toggle = KataGo トレーニング
    .tooltip = このコンピューターを KataGo の学習に貸し出します。ここか停止ボタンで止められます。
# @source 8864b4cab485
# @by machine
training-set-up = KataGo トレーニングを設定…
