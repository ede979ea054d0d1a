### Scenes: main
### The names of the shapes moves make, shown beside the moves in the Candidates and Moves
### panels (the help they open is read in English until it is translated).

# @source 119c615cc582
# @by machine
shape-low-chinese-opening = Niedriges chinesisches Fuseki
# @source fb90435a6e78
# @by machine
shape-high-chinese-opening = Hohes chinesisches Fuseki
# @source a2954b1b1a63
# @by machine
shape-small-chinese-opening = Kleines chinesisches Fuseki
# @source 3b2fc0e7f6a2
# @by machine
shape-micro-chinese-opening = Mikro-chinesisches Fuseki
# @source 3f1d53e5e4c3
# @by machine
shape-orthodox-opening = Klassisches Fuseki
# @source 397d87afd5d9
# @by machine
shape-enclosure-opening = Shimari-Fuseki
# @source 253fd7782407
# @by machine
shape-kobayashi-opening = Kobayashi-Fuseki
# @source d189542f86c6
# @by machine
shape-sanrensei-opening = Sanrensei
# @source 348a6e93f9e1
# @by machine
shape-nirensei-opening = Nirensei
# @source 97e55100e9e4
# @by machine
shape-shusaku-opening = Shūsaku-Fuseki
# @source c55f59767523
# @by machine
shape-3-3-point = 3-3-Punkt
# @source 9859aebb4474
# @by machine
shape-3-4-point = 3-4-Punkt
# @source 0ef2488f2d58
# @by machine
shape-4-4-point = 4-4-Punkt
# @source b799bff18656
# @by machine
shape-3-5-point = 3-5-Punkt
# @source 15d2ce559bb2
# @by machine
shape-4-5-point = 4-5-Punkt
# @source bd123616003b
# @by machine
shape-6-3-point = 6-3-Punkt
# @source 11197007b495
# @by machine
shape-6-4-point = 6-4-Punkt
# @source 314a2cb8ed4b
# @by machine
shape-5-5-point = 5-5-Punkt
# @source 949723856b6c
# @by machine
shape-hoshi = Sternpunkt
# @source d155a326de4b
# @by machine
shape-tengen = Tengen
# @source 145a70820a8c
# @by machine
shape-3-3-point-invasion = 3-3-Invasion
# @source 1fced251e85f
# @by machine
shape-low-approach = Niedriger Ansatz
# @source 12d509fbe6cd
# @by machine
shape-high-approach = Hoher Ansatz
# @source 4c2d21ca36bc
# @by machine
shape-low-enclosure = Niedrige Ecksicherung
# @source ee37478176bf
# @by machine
shape-high-enclosure = Hohe Ecksicherung
# @source cf6ea4185d0b
# @by machine
shape-tigers-mouth = Tigermaul
# @source 2e093c745d44
# @by machine
shape-empty-triangle = Leeres Dreieck
# @source cb4fa5138c4d
# @by machine
shape-bamboo-joint = Bambusverbindung
# @source 629538537887
# @by machine
shape-mouth-shape = Mundform
# @source d8679ca5d097
# @by machine
shape-table-shape = Tischform
# @source 79e47eab3ade
# @by machine
shape-tippy-table = Wackliger Tisch
# @source 82fa5db7d9c9
# @by machine
shape-trapezium = Trapez
# @source cab2a6b119f3
# @by machine
shape-diamond = Raute
# @source da6752db9cdb
# @by machine
shape-turn = Biegung
# @source 83d3795c2ff7
# @by machine
shape-stretch = Streckung
# @source 0c815631b80d
# @by machine
shape-diagonal = Diagonale
# @source aa8be8949da1
# @by machine
shape-wedge = Keil
# @source 3ff87fe8fdc2
# @by machine
shape-hane = Hane
# @source 1e50aacaa506
# @by machine
shape-cut = Schnitt
# @source a7277a5c3293
# @by machine
shape-square = Quadrat
# @source a891fd048d49
# @by machine
shape-throwing-star = Wurfstern
# @source eee6133f1e7d
# @by machine
shape-parallelogram = Parallelogramm
# @source 16c12de8ccd4
# @by machine
shape-dogs-head = Hundekopf
# @source 671479708762
# @by machine
shape-horses-head = Pferdekopf
# @source f516901ddb71
# @by machine
shape-attachment = Anlegen
# @source 306ad1fadbf5
# @by machine
shape-shoulder-hit = Schulterstoß
# @source fcc784b2dcd7
# @by machine
shape-one-point-jump = Einer-Sprung
# @source 4306c631af29
# @by machine
shape-two-point-jump = Zweier-Sprung
# @source 73914ae2e255
# @by machine
shape-small-knight = Kleiner Springer
# @source 467d0f1274ee
# @by machine
shape-large-knight = Großer Springer
# @source d582240bc998
# @by machine
shape-big-bulge = Große Beule
# @source ff5ba1266f28
# @by machine
shape-diagonal-jump = Diagonaler Sprung
# @source d59d2bc35bdf
# @by machine
shape-atari = Atari
# @source ad916551948b
# @by machine
shape-take = Schlagen
# @source 2a339eb53047
# @by machine
shape-connect = Verbinden
# @source 1aef5d36b5c4
# @by machine
shape-fill = Füllen
# @source 1db4b120a38d
# @by machine
shape-suicide = Selbstmord
# @source 53bd8e93c781
# @by machine
shape-pass = Passen
# @source 021350e7e66e
# @by machine
shape-point = { $near }-{ $far }-Punkt
    .help = Ein Punkt { $near } Linien vom einen Rand und { $far } vom anderen entfernt.
