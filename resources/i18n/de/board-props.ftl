### Scenes: main, properties
### The SGF Properties panel: the current node's properties, their editors and the Add row.


## Heading and the Add row

# @source 92c8b3f60d9e
# @by machine
board-props-node = Knoten
# @source a10abff1a654
# @by machine
board-props-add = Eigenschaft hinzufügen
# @source 24469a02ae2e
# @by machine
board-props-ident-hint = Kennung
# @source d446d7cb980d
# @by machine
board-props-add-button = Hinzufügen

## Rows

# @source cbdecfb2645c
# @by machine
board-props-unknown = unbekannt
# @source 9ef01ee219b6
# @by machine
board-props-no-type = kein festgelegter Typ
# @source 51cbfbee9974
# @by machine
board-props-type =
    { $kind ->
        [flag] Schalter
        [number] Zahl
        [real] reelle Zahl
        [emphasis] Hervorhebung
        [color] Farbe
        [text] Text
        [text-block] Textblock
        [date] Datum
        [result] Ergebnis
        [point] Punkt
        [move] Zug
        [stone] Stein
        [number-number] Zahl:Zahl
        [number-text] Zahl:Text
        [text-text] Text:Text
        [point-text] Punkt:Text
        [point-point] Punkt:Punkt
        [number-or-size] Zahl oder Zahl:Zahl
        [flag-or-number-text] Schalter oder Zahl:Text
       *[other] zusammengesetzter Wert
    }
# @source c07574731fea
# @by machine
board-props-not-a =
    { $kind ->
        [flag] Kein gültiger Wert vom Typ Schalter
        [number] Kein gültiger Wert vom Typ Zahl
        [real] Kein gültiger Wert vom Typ reelle Zahl
        [emphasis] Kein gültiger Wert vom Typ Hervorhebung
        [color] Kein gültiger Wert vom Typ Farbe
        [text] Kein gültiger Wert vom Typ Text
        [text-block] Kein gültiger Wert vom Typ Textblock
        [date] Kein gültiger Wert vom Typ Datum
        [result] Kein gültiger Wert vom Typ Ergebnis
        [point] Kein gültiger Wert vom Typ Punkt
        [move] Kein gültiger Wert vom Typ Zug
        [stone] Kein gültiger Wert vom Typ Stein
        [number-number] Kein gültiger Wert vom Typ Zahl:Zahl
        [number-text] Kein gültiger Wert vom Typ Zahl:Text
        [text-text] Kein gültiger Wert vom Typ Text:Text
        [point-text] Kein gültiger Wert vom Typ Punkt:Text
        [point-point] Kein gültiger Wert vom Typ Punkt:Punkt
        [number-or-size] Kein gültiger Wert vom Typ Zahl oder Zahl:Zahl
        [flag-or-number-text] Kein gültiger Wert vom Typ Schalter oder Zahl:Text
       *[other] Kein gültiger Wert vom Typ zusammengesetzter Wert
    }
# @source 47c775f15b70
# @by machine
board-props-too-many = Nur ein Wert erlaubt, dieses Feld hat mehrere
# @source edb37c10f176
# @by machine
board-props-normal = normal
# @source 4d8f38373afb
# @by machine
board-props-emphasized = hervorgehoben
# @source a2f80045a9a9
# @by machine
board-props-black = Schwarz
# @source 1bfd6d1971e3
# @by machine
board-props-white = Weiß

## Icons

# @source 1be6d8b33331
# @by machine
board-props-delete = { $key } löschen
# @source d6923df56075
# @by machine
board-props-add-value = Wert zu { $key } hinzufügen
# @source 332262ea23bf
# @by machine
board-props-delete-value = Wert { $index } von { $key } löschen

## Refusals

# @source b29dfb252398
# @by machine
board-props-refused = { $key } kann „{ $value }“ nicht aufnehmen; der alte Wert bleibt erhalten
