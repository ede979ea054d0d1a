### Scenes: help
### The Help window: its title, the search, the history buttons, the contents, the links at the foot of
### every page, the page titles and the chapter headings. English only: the manual is written in English
### and shows the interface's own words, translated, inside its sentences.

## The window

# The title of the Help window, in its title bar.
# Room: a short title.
help-window-title = Tavro.AI Help

# The tooltip and accessible name of the button that goes back to the page read before.
# Room: a tooltip.
help-back = Back

# The tooltip and accessible name of the button that goes forward again after Back.
# Room: a tooltip.
help-forward = Forward

# The hint in the empty search box at the top of the Help window.
# Room: a text field about 600 points wide.
help-search-hint = Search the help

# The line over the search results. $count: how many pages match every word typed.
# Room: one line of the 250-point column.
help-search-count = { $count ->
    [0] No topic matches
    [one] One topic matches
   *[other] { $count } topics match
}

# The heading over the links to related pages at the end of a page.
# Room: a short heading.
help-see-also = See also

# The small word over the link to the page before this one, at the foot of a page.
# Room: one short word.
help-previous = Previous

# The small word over the link to the page after this one, at the foot of a page.
# Room: one short word.
help-next = Next

# The accessible name of a step dot under an animated example; nothing on screen shows these words. $number: the step, from 1.
# Room: read out by a screen reader.
help-example-step = Step { $number }

# The tooltip and accessible name of the button under an animated example while it stands still: a click plays it on.
# Room: a short tooltip.
help-example-play = Play

# The tooltip and accessible name of the button under an animated example while it plays: a click holds it still.
# Room: a short tooltip.
help-example-pause = Pause

# The label of an example that is not drawn yet, in the frame where it will play. $chapter: the example's chapter, $number: its number in it.
# Room: one line in the example's frame.
help-figure-placeholder = Example { $chapter }.{ $number }

## Chapters

# The heading of the chapter in the contents and over each of its pages.
# Room: a heading of the 250-point column.
help-chapter-start = Getting started

# The heading of the chapter in the contents and over each of its pages.
# Room: a heading of the 250-point column.
help-chapter-board = The board

# The heading of the chapter in the contents and over each of its pages.
# Room: a heading of the 250-point column.
help-chapter-navigate = Moving through a game

# The heading of the chapter in the contents and over each of its pages.
# Room: a heading of the 250-point column.
help-chapter-analysis = Analysis

# The heading of the chapter in the contents and over each of its pages.
# Room: a heading of the 250-point column.
help-chapter-review = Reading the review

# The heading of the chapter in the contents and over each of its pages.
# Room: a heading of the 250-point column.
help-chapter-panels = Panels

# The heading of the chapter in the contents and over each of its pages.
# Room: a heading of the 250-point column.
help-chapter-editing = Editing a game

# The heading of the chapter in the contents and over each of its pages.
# Room: a heading of the 250-point column.
help-chapter-layout = Customizing your layout

# The heading of the chapter in the contents and over each of its pages.
# Room: a heading of the 250-point column.
help-chapter-files = Files and servers

# The heading of the chapter in the contents and over each of its pages.
# Room: a heading of the 250-point column.
help-chapter-settings = Settings

# The heading of the chapter in the contents and over each of its pages.
# Room: a heading of the 250-point column.
help-chapter-engine = Engine and model

# The heading of the chapter in the contents and over each of its pages.
# Room: a heading of the 250-point column.
help-chapter-support = Help and feedback

## Page titles

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-welcome = Welcome to Tavro.AI

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-quick-tour = Review your first game

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-engine-setup = Setting up the engine

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-using-help = Using this help

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-areas = Areas and panels

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-split-move = Splitting and moving areas

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-resize = Resizing areas

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-maximize-focus = Maximize and focus mode

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-popouts = Areas in their own windows

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-saved-layouts = Saved layouts

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-themes = Themes and backgrounds

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-board-reading = Reading the board

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-candidates = Candidate moves

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-line-preview = Previewing a line

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-ownership = Ownership and dead stones

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-policy = Policy

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-eval-dots = Loss dots

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-variation-letters = Variation letters

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-board-menu = Board buttons and menu

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-board-themes = Board and stone themes

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-stepping = Stepping through moves

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-variations = Variations

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-findings-walk = Jumping to findings

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-autoplay = Autoplay

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-find = Finding a move or comment

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-how-analysis-works = How analysis works

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-analysis-modes = Analysis modes

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-analyze-game = Analyzing the whole game

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-verify-findings = Verifying findings

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-reanalyze = Re-analyzing and starting over

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-regions = Analysis regions

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-guess-mode = Guess and play modes

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-engine-status = The engine status icon

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-numbers = Scores, win rates and visits

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-mistake-classes = Mistake classes

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-findings = Findings

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-accuracy = Accuracy and the summary

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-panel-board = Board panel

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-panel-moves = Moves panel

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-panel-candidates = Candidates panel

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-panel-comment = Comment panel

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-panel-tree = Tree panel

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-panel-chart = Chart panel

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-panel-graph = Foresight panels

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-panel-tools = Tools panel

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-panel-summary = Summary panel

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-panel-properties = SGF Properties panel

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-panel-game-info = Game Info panel

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-panel-engine-stats = Engine Stats panel

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-panel-move-controls = Move Controls panel

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-panel-players = Players panel

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-playing = Playing moves

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-setup-stones = Setting up a position

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-marks = Marks and labels

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-drawings = Drawing on the board

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-move-tool = Moving stones

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-scoring = Counting a game

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-tree-edits = Editing the tree

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-comments = Comments and titles

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-game-info = Game info

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-undo-redo = Undo and redo

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-opening = Opening a game

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-file-browser = The file browser

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-servers = Games from Go servers

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-saving = Saving

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-clipboard = Copying and pasting games

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-other-formats = Other formats and programs

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-settings-analysis = Analysis settings

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-settings-theme = Theme settings

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-settings-display = Display settings

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-settings-keys = Shortcut settings

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-engine-window = Choosing an engine

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-models = Choosing a model

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-katago-options = KataGo options

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-engine-logs = The engine log

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-troubleshooting = Troubleshooting

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-updates = Updates

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-shortcuts = Keyboard shortcuts

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-screen-readers = Using a screen reader

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-feedback = Reporting a bug

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-translate = Helping translate

# The title of a page of the manual: its line in the contents and its heading.
# Room: a heading.
help-title-logs = The log

## The sample game the examples are drawn over

# The comment on White's tenth move of the sample game, shown in the examples' comment and tree figures.
# Room: a short comment under the board.
help-demo-comment-slow = White's hane here is slow; the corner was the bigger point.

# The title of Black's fifteenth move of the sample game, shown in the examples' tree.
# Room: a short node name.
help-demo-title-turning-point = Turning point

# The comment on Black's fifteenth move of the sample game.
# Room: a short comment under the board.
help-demo-comment-turning-point = Black pushed into White's wall and lost the lead.

# The comment on White's twentieth move of the sample game.
# Room: a short comment under the board.
help-demo-comment-blunder = This lets Black kill the corner.

# The title of the first move of the better line the sample game keeps as a variation.
# Room: a short node name.
help-demo-title-better = Better
