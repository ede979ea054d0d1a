### Scenes: main, files-browser, engine-stats, settings-general, servers
### Numbers with units, and the separators of joined texts.


## Counts and separators

# @source 424eb2a18488
# @by machine
units-moves = { $count } 手
# @source d1220b1fd359
# @by machine
units-list-separator = { "、" }
# @source c1e7f91e1205
# @by machine
units-detail-separator = { " · " }
# @source 3941cc9f2b9e
# @by machine
units-clause-separator = { "。" }
# @source e01a148dc91b
# @by machine
units-sentence-separator = { "" }

## Scores

# @source be26e15352aa
# @by machine
units-lead-even = 互角
# @source 87da695e0372
# @by machine
units-lead-black = 黒+{ $pts }
# @source 487d7aae0721
# @by machine
units-lead-white = 白+{ $pts }
# @source 937244048d9e
# @by machine
units-lead-stdev =
    { $leader ->
        [black] 黒+{ $pts } ±{ $stdev }
        [white] 白+{ $pts } ±{ $stdev }
       *[even] 互角 ±{ $stdev }
    }
# @source 677bb150acf6
# @by machine
units-percent = { $value }%

## Visits

# @source 6d296f30ef59
# @by machine
units-visits-short-k = { $n }k
# @source 7642611c8baf
# @by machine
units-visits-short-m = { $n }M
# @source 690ba3b165ce
# @by machine
units-visits-per-second = { $n }/秒
# @source 02305f6e35d0
# @by machine
units-visits-idle = 待機中

## Sizes and counts

# @source 0bff3f4fe26c
# @by machine
units-size =
    { $unit ->
        [b] { $value } B
        [kb] { $value } kB
        [mb] { $value } MB
        [gb] { $value } GB
       *[tb] { $value } TB
    }
# @source 77b61d030514
# @by machine
units-size-binary =
    { $per_second ->
        [yes]
            { $unit ->
                [b] { $value } B/s
                [kib] { $value } KiB/s
                [mib] { $value } MiB/s
               *[gib] { $value } GiB/s
            }
       *[no]
            { $unit ->
                [b] { $value } B
                [kib] { $value } KiB
                [mib] { $value } MiB
               *[gib] { $value } GiB
            }
    }
# @source 9429010dec32
# @by machine
units-count-k = { $n }K
# @source fb2eff0a66ef
# @by machine
units-count-m = { $n }M
# @source efe52d37d27a
# @by machine
units-count-b = { $n }B

## Durations and clocks

# @source db45b405e6df
# @by machine
units-duration-ms = { $ms } ミリ秒
# @source 97e7425738c3
# @by machine
units-duration-s = { $value } 秒
# @source 8e6b3bede8d6
# @by machine
units-duration-m-s = { $m } 分 { $s } 秒
# @source 7e56b6e54d54
# @by machine
units-duration-h-m = { $h } 時間 { $m } 分
# @source a74747968a17
# @by machine
units-clock-m-s = { $m }:{ $s }
# @source a3fb6fbd0606
# @by machine
units-clock-h-m-s = { $h }:{ $m }:{ $s }

## Moves and players

# @source 6b9a55cf333b
# @by machine
units-pass = パス
# @source a513a451edb4
# @by machine
units-rank =
    { $grade ->
        [kyu] { $n }級
        [dan] { $n }段
        [pro] プロ{ $n }段
       *[other] { $text }
    }
