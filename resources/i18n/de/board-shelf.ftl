### Scenes: main
### The tool shelf: the tools' names and tooltips, the label box and the region transforms.


## Tools

# @source 75dfa582926b
# @by machine
board-shelf-play = Spielen
    .tooltip = Einen Zug für die Seite spielen, die am Zug ist
# @source bf9685911765
# @by machine
board-shelf-move = Verschieben
    .tooltip = Einen Stein auf einen anderen Punkt ziehen oder eine Textbeschriftung an eine beliebige Stelle; innerhalb einer Region ziehen, um alle ihre Steine mitsamt der Region zu verschieben. Erst beim Loslassen ändert sich etwas. Mit gezeichneter Region wirken R, H, V, D, I, Entf und die Tasten zum Kopieren, Ausschneiden und Einfügen auf ihre Steine
# @source 2d9f4e791691
# @by machine
board-shelf-add-black = Schwarz setzen
    .tooltip = Einen schwarzen Vorgabestein setzen oder ziehen, um eine Reihe davon zu legen; erneut anklicken, um ihn zu entfernen
# @source 8cb815c7f703
# @by machine
board-shelf-add-white = Weiß setzen
    .tooltip = Einen weißen Vorgabestein setzen oder ziehen, um eine Reihe davon zu legen; erneut anklicken, um ihn zu entfernen
# @source bb6386a66d36
# @by machine
board-shelf-erase = Löschen
    .tooltip = Einen Stein als Stellungsänderung vom Brett nehmen oder ziehen, um mehrere zu entfernen
# @source 38fba6d06a38
# @by machine
board-shelf-score = Zählwerkzeug
    .tooltip = Eine Gruppe anklicken, um sie als tot oder wieder lebendig zu markieren; Umschalt-Klick für eine einzelne Kette. Die Zählung öffnet sich in einem Fenster neben dieser Schaltfläche. Diese Schaltfläche erneut anklicken, um zum vorigen Werkzeug zurückzukehren

## Marks

# @source 534c10d47d3f
# @by machine
board-shelf-triangle = Dreieck
# @source 98758aa61634
# @by machine
board-shelf-square = Quadrat
# @source cb31ea560dc6
# @by machine
board-shelf-circle = Kreis
# @source 01adea1be183
# @by machine
board-shelf-cross = Kreuz
# @source c576aeb97acb
# @by machine
board-shelf-mark-tooltip = Klicken oder ziehen, um es zu setzen; auf einem vorhandenen beginnen, um zu entfernen
# @source d9073580bc09
# @by machine
board-shelf-label = Beschriftung
    .tooltip = Den Text unten auf einen Punkt setzen oder ziehen, um ihn auf mehrere zu setzen; eine Taste legt den Buchstaben fest, und jeder gesetzte rückt zum nächsten weiter. Rechtsklick, um A, a, イ, 가 oder 1 zu wählen
# @source 3ee918ec88e5
# @by machine
board-shelf-label-text = Der Text, den das Beschriftungswerkzeug setzt

## Drawing tools

# @source 8fa7a4cb53f1
# @by machine
board-shelf-pen = Stift
    .tooltip = Ziehen, um frei zu zeichnen; eine Zeichnung anklicken, um sie zu entfernen
# @source 653b37c58d6c
# @by machine
board-shelf-line = Linie
    .tooltip = Eine gerade Linie ziehen, mit Umschalt rasten die Enden an Schnittpunkten ein; eine anklicken, um sie zu entfernen
# @source 3580c67e273c
# @by machine
board-shelf-arrow = Pfeil
    .tooltip = Eine Linie mit Pfeilspitze am Loslasspunkt ziehen, mit Umschalt rasten die Enden an Schnittpunkten ein; einen anklicken, um ihn zu entfernen
# @source 1eba91484e6f
# @by machine
board-shelf-rectangle = Rechteck
    .tooltip = Ein Rechteck ziehen, mit Umschalt rastet es an Schnittpunkten ein; an einer Kante oder Ecke ziehen, um die Größe zu ändern; auf die Kante klicken, um es zu entfernen
# @source 2316bdf82835
# @by machine
board-shelf-shade = Fläche
    .tooltip = Ziehen, um einen Bereich einzufärben, mit Umschalt rastet er an Schnittpunkten ein; innen ziehen, um ihn zu verschieben, an einer Kante oder Ecke, um die Größe zu ändern; innen klicken, um ihn zu entfernen
# @source c12af63a07a8
# @by machine
board-shelf-text = Text
    .tooltip = Klicken, um dort Text einzugeben, mit Umschalt am nächsten Punkt; eine Textbeschriftung anklicken, um sie zu bearbeiten, und leeren, um sie zu entfernen. Eingabe, Esc oder ein Klick daneben beendet. Mit dem Verschiebewerkzeug versetzen

## Region transforms

# @source 5b433acf5aca
# @by machine
board-shelf-flip-horizontal = Steine waagerecht spiegeln
    .tooltip = Die Partie bearbeiten: die Steine der gezeichneten Region, ohne Region die des ganzen Bretts, von links nach rechts spiegeln
# @source c331b0b08ab1
# @by machine
board-shelf-flip-vertical = Steine senkrecht spiegeln
    .tooltip = Die Partie bearbeiten: die Steine der gezeichneten Region, ohne Region die des ganzen Bretts, von oben nach unten spiegeln
# @source 25039afa8ac7
# @by machine
board-shelf-flip-diagonal = Steine diagonal spiegeln
    .tooltip = Die Partie bearbeiten: die Steine der gezeichneten Region, ohne Region die des ganzen Bretts, an der Diagonale von der oberen linken Ecke spiegeln
# @source ff126d95514f
# @by machine
board-shelf-rotate = Steine drehen
    .tooltip = Die Partie bearbeiten: die Steine der gezeichneten Region, ohne Region die des ganzen Bretts, eine Vierteldrehung im Uhrzeigersinn drehen
# @source 4ca01411e316
# @by machine
board-shelf-invert-colors = Steinfarben tauschen
    .tooltip = Die Partie bearbeiten: die Farbe jedes Steins der gezeichneten Region, ohne Region des ganzen Bretts, tauschen
