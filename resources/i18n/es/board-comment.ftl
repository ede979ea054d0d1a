### Scenes: main
### The Comment panel: the position's title, the note for the move and the review's words.


## Boxes

# @source 98c7314906a2
# @by machine
board-comment-title-hint = Un nombre para esta posición
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = Título del comentario
# @source 03bb9d789206
# @by machine
board-comment-note-hint = Tu nota para esta jugada
# @source 27776c527b03
# @by machine
board-comment-note-name = Comentario

## Under the note

# @source 07bc6fa0d21b
# @by machine
board-comment-shortcuts =
    { $mac ->
        [yes] Esc para salir del cuadro — las letras y flechas son del cuadro mientras tiene el foco; los atajos de ⌘ con letra siguen funcionando
       *[no] Esc para salir del cuadro — las letras y flechas son del cuadro mientras tiene el foco; los atajos de Ctrl con letra siguen funcionando
    }
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = De la revisión:
