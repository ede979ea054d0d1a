### Scenes: main
### The update strip's row about a new release of the program itself.

# @source c6df390d2280
# @by machine
wizard-app-update-available = Tavro.AI { $version } が利用できます（現在は { $running }）。
# @source 3991ed4b4d03
# @by machine
wizard-app-update-downloading =
    { $known ->
        [yes] Tavro.AI { $version } をダウンロード中… { $percent }%
       *[no] Tavro.AI { $version } をダウンロード中…
    }
# @source e1a6cbc81b27
# @by machine
wizard-app-update-staged = Tavro.AI { $version } の準備ができました。Tavro.AI を閉じるとインストールされます。
# @source 1c20c6f847ad
# @by machine
wizard-app-update-failed = Tavro.AI { $version } への更新に失敗しました：{ $message }
