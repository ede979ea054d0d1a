### Scenes: main, files-browser, engine-stats, settings-general, servers
### Numbers with units, and the separators of joined texts.

## Counts and separators

# A number of moves, in the file browser and the Move Info panel.
# $count: the number of moves, 0 or more.
# Room: a table cell.
units-moves = { $count ->
    [one] { $count } move
   *[other] { $count } moves
}

# Between the items of a list of independent things.
units-list-separator = { ", " }

# Between the facts of a details strip.
units-detail-separator = { " · " }

# Between whole clauses that may hold commas of their own.
units-clause-separator = { "; " }

# Between whole sentences run into one paragraph.
units-sentence-separator = { " " }

## Scores

# A score lead too small to name a leader.
# Room: a short label.
units-lead-even = Even

# Black leads.
# $pts: the points, already written.
# Room: a short label.
units-lead-black = B+{ $pts }

# White leads.
# $pts: the points, already written.
# Room: a short label.
units-lead-white = W+{ $pts }

# A score lead with its standard deviation, in the Move Info panel.
# $leader: black, white or even. $pts: the points. $stdev: the deviation.
# Room: a short label.
units-lead-stdev = { $leader ->
    [black] B+{ $pts } ±{ $stdev }
    [white] W+{ $pts } ±{ $stdev }
   *[even] Even ±{ $stdev }
}

# A percentage.
# $value: the number, already written.
# Room: a table cell.
units-percent = { $value }%

## Visits

# Thousands of visits.
# $n: the number of thousands, already written.
# Room: a table cell.
units-visits-short-k = { $n }k

# Millions of visits.
# $n: the number of millions, already written.
# Room: a table cell.
units-visits-short-m = { $n }M

# Visits per second in the Engine stats panel.
# $n: the visits per second.
# Room: a short label.
units-visits-per-second = { $n }/s

# The engine is not searching.
# Room: a short label.
units-visits-idle = Idle

## Sizes and counts

# A size in decimal units.
# $unit: b, kb, mb, gb or tb. $value: the number, already written.
# Room: a table cell.
units-size = { $unit ->
    [b] { $value } B
    [kb] { $value } kB
    [mb] { $value } MB
    [gb] { $value } GB
   *[tb] { $value } TB
}

# A size or a rate in binary units.
# $per_second: yes for a rate, no for an amount. $unit: b, kib, mib or gib.
# $value: the number, already written.
# Room: a table cell.
units-size-binary = { $per_second ->
    [yes] { $unit ->
        [b] { $value } B/s
        [kib] { $value } KiB/s
        [mib] { $value } MiB/s
       *[gib] { $value } GiB/s
    }
   *[no] { $unit ->
        [b] { $value } B
        [kib] { $value } KiB
        [mib] { $value } MiB
       *[gib] { $value } GiB
    }
}

# Thousands of something.
# $n: the number of thousands, already written.
# Room: a table cell.
units-count-k = { $n }K

# Millions of something.
# $n: the number of millions, already written.
# Room: a table cell.
units-count-m = { $n }M

# Billions of something.
# $n: the number of billions, already written.
# Room: a table cell.
units-count-b = { $n }B

## Durations and clocks

# A duration under a second.
# $ms: the milliseconds.
# Room: a short label.
units-duration-ms = { $ms }ms

# A duration under a minute.
# $value: the seconds, already written.
# Room: a short label.
units-duration-s = { $value }s

# A duration under an hour.
# $m: the minutes. $s: the seconds, two digits.
# Room: a short label.
units-duration-m-s = { $m }m { $s }s

# A duration of an hour or more.
# $h: the hours. $m: the minutes.
# Room: a short label.
units-duration-h-m = { $h }h { $m }m

# Time left on a game clock, under an hour.
# $m: the minutes. $s: the seconds, two digits.
# Room: a short label.
units-clock-m-s = { $m }:{ $s }

# Time left on a game clock, an hour or more.
# $h: the hours. $m: the minutes, two digits. $s: the seconds, two digits.
# Room: a short label.
units-clock-h-m-s = { $h }:{ $m }:{ $s }

## Moves and players

# A pass instead of a board point.
# Room: a table cell.
units-pass = pass

# A player's rank.
# $grade: kyu, dan, pro or other. $n: the grade's number. $text: the server's own text for other.
# Room: a table cell.
units-rank = { $grade ->
    [kyu] { $n }k
    [dan] { $n }d
    [pro] { $n }p
   *[other] { $text }
}
