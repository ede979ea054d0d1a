### Scenes: main
### The names of the shapes moves make, shown beside the moves in the Candidates and Moves
### panels (the help they open is read in English until it is translated).

# @source 119c615cc582
# @by machine
shape-low-chinese-opening = Apertura china baja
# @source fb90435a6e78
# @by machine
shape-high-chinese-opening = Apertura china alta
# @source a2954b1b1a63
# @by machine
shape-small-chinese-opening = Apertura china pequeña
# @source 3b2fc0e7f6a2
# @by machine
shape-micro-chinese-opening = Apertura microchina
# @source 3f1d53e5e4c3
# @by machine
shape-orthodox-opening = Apertura clásica
# @source 397d87afd5d9
# @by machine
shape-enclosure-opening = Apertura de cierre
# @source 253fd7782407
# @by machine
shape-kobayashi-opening = Apertura Kobayashi
# @source d189542f86c6
# @by machine
shape-sanrensei-opening = Sanrensei
# @source 348a6e93f9e1
# @by machine
shape-nirensei-opening = Nirensei
# @source 97e55100e9e4
# @by machine
shape-shusaku-opening = Apertura Shūsaku
# @source c55f59767523
# @by machine
shape-3-3-point = Punto 3-3
# @source 9859aebb4474
# @by machine
shape-3-4-point = Punto 3-4
# @source 0ef2488f2d58
# @by machine
shape-4-4-point = Punto 4-4
# @source b799bff18656
# @by machine
shape-3-5-point = Punto 3-5
# @source 15d2ce559bb2
# @by machine
shape-4-5-point = Punto 4-5
# @source bd123616003b
# @by machine
shape-6-3-point = Punto 6-3
# @source 11197007b495
# @by machine
shape-6-4-point = Punto 6-4
# @source 314a2cb8ed4b
# @by machine
shape-5-5-point = Punto 5-5
# @source 949723856b6c
# @by machine
shape-hoshi = Punto estrella
# @source d155a326de4b
# @by machine
shape-tengen = Tengen
# @source 145a70820a8c
# @by machine
shape-3-3-point-invasion = Invasión en 3-3
# @source 1fced251e85f
# @by machine
shape-low-approach = Aproximación baja
# @source 12d509fbe6cd
# @by machine
shape-high-approach = Aproximación alta
# @source 4c2d21ca36bc
# @by machine
shape-low-enclosure = Cierre bajo
# @source ee37478176bf
# @by machine
shape-high-enclosure = Cierre alto
# @source cf6ea4185d0b
# @by machine
shape-tigers-mouth = Boca de tigre
# @source 2e093c745d44
# @by machine
shape-empty-triangle = Triángulo vacío
# @source cb4fa5138c4d
# @by machine
shape-bamboo-joint = Unión de bambú
# @source 629538537887
# @by machine
shape-mouth-shape = Forma de boca
# @source d8679ca5d097
# @by machine
shape-table-shape = Forma de mesa
# @source 79e47eab3ade
# @by machine
shape-tippy-table = Mesa inestable
# @source 82fa5db7d9c9
# @by machine
shape-trapezium = Trapecio
# @source cab2a6b119f3
# @by machine
shape-diamond = Diamante
# @source da6752db9cdb
# @by machine
shape-turn = Giro
# @source 83d3795c2ff7
# @by machine
shape-stretch = Extensión
# @source 0c815631b80d
# @by machine
shape-diagonal = Diagonal
# @source aa8be8949da1
# @by machine
shape-wedge = Cuña
# @source 3ff87fe8fdc2
# @by machine
shape-hane = Hane
# @source 1e50aacaa506
# @by machine
shape-cut = Corte
# @source a7277a5c3293
# @by machine
shape-square = Cuadrado
# @source a891fd048d49
# @by machine
shape-throwing-star = Estrella ninja
# @source eee6133f1e7d
# @by machine
shape-parallelogram = Paralelogramo
# @source 16c12de8ccd4
# @by machine
shape-dogs-head = Cabeza de perro
# @source 671479708762
# @by machine
shape-horses-head = Cabeza de caballo
# @source f516901ddb71
# @by machine
shape-attachment = Contacto
# @source 306ad1fadbf5
# @by machine
shape-shoulder-hit = Golpe de hombro
# @source fcc784b2dcd7
# @by machine
shape-one-point-jump = Salto de uno
# @source 4306c631af29
# @by machine
shape-two-point-jump = Salto de dos
# @source 73914ae2e255
# @by machine
shape-small-knight = Caballo pequeño
# @source 467d0f1274ee
# @by machine
shape-large-knight = Caballo grande
# @source d582240bc998
# @by machine
shape-big-bulge = Gran bulto
# @source ff5ba1266f28
# @by machine
shape-diagonal-jump = Salto diagonal
# @source d59d2bc35bdf
# @by machine
shape-atari = Atari
# @source ad916551948b
# @by machine
shape-take = Captura
# @source 2a339eb53047
# @by machine
shape-connect = Conexión
# @source 1aef5d36b5c4
# @by machine
shape-fill = Relleno
# @source 1db4b120a38d
# @by machine
shape-suicide = Suicidio
# @source 53bd8e93c781
# @by machine
shape-pass = Pasar
# @source 021350e7e66e
# @by machine
shape-point = Punto { $near }-{ $far }
    .help = Un punto a { $near } líneas de un borde y a { $far } del otro.
