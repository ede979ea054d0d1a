### Scenes: welcome
### The welcome screen of the first launch: the experience cards and the privacy choices.

## The welcome screen of the first launch

# The welcome screen's title at the first launch.
# Room: one large line.
welcome-title = Welcome to Tavro.AI

# The welcome screen's question, on two lines.
# Room: two centred lines.
welcome-intro =
    How would you like to start reviewing games?
    Don't worry, you can always change your mind later and customize your layout anytime.

# The first experience card: its name and description.
# Room: the name one word; the description wraps in a card about 240 points wide.
welcome-simple = Simple
    .description = The board, the win rate chart, the game tree, a summary and your comments.

# The second experience card: its name and description.
# Room: the name one word; the description wraps in a card about 240 points wide.
welcome-advanced = Advanced
    .description = Every review panel: the mistakes, the moves, the tree, the candidates and their graphs.

# The third experience card: its name and description.
# Room: the name one word; the description wraps in a card about 240 points wide.
welcome-developer = Developer
    .description = The engine's candidates, its traffic and queue, the game information and the SGF properties.

# The welcome screen's first privacy checkbox, with its hover text.
# Room: the label a few words; the tooltip wraps.
welcome-crash-reports = Send crash reports
    .tooltip = When Tavro.AI crashes, or an engine fails to set up, it sends the developers what went wrong, with the operating system, processor, graphics cards, and KataGo build and model. Never a game, a name or a folder. You can change this later in Settings › General.

# The welcome screen's second privacy checkbox, with its hover text.
# Room: the label a few words; the tooltip wraps.
welcome-statistics = Send anonymous statistics
    .tooltip = Lets Tavro.AI send its developers anonymous counts of how it is used. Never a game, a name or a folder. You can change this later in Settings › General.

# The button that stores the answers and opens the chosen layout.
# Room: a large button at least 160 points wide.
welcome-start = Get started

# The line under the privacy checkboxes: what the program does until one is ticked.
# Room: one line of small text under the two checkboxes, centred.
welcome-privacy-note = Both boxes start unticked: nothing is sent unless you tick one.
