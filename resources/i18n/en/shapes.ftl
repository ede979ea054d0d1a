### Scenes: main
### The names of the shapes moves make, shown beside the moves in the Candidates and Moves
### panels, and the help each name opens: a sentence or two on what the shape is and does.

## Whole-board openings

# The name of the shape "Low Chinese Opening" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-low-chinese-opening = Low Chinese opening
    .help = Two corner stones and a side stone low on the third line: a fast opening that builds a framework along one side.

# The name of the shape "High Chinese Opening" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-high-chinese-opening = High Chinese opening
    .help = The Chinese opening with the side stone on the fourth line: it aims at the centre more than at territory on the side.

# The name of the shape "Small Chinese Opening" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-small-chinese-opening = Small Chinese opening
    .help = A corner stone, an enclosure and a side stone closer to the corner than in the Chinese opening: solid and flexible.

# The name of the shape "Micro Chinese Opening" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-micro-chinese-opening = Micro Chinese opening
    .help = The small Chinese opening squeezed tighter: the side stone stands right next to the enclosure, ready to extend.

# The name of the shape "Orthodox Opening" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-orthodox-opening = Orthodox opening
    .help = Two corners taken and one closed with a stone on the side: the classical, balanced start.

# The name of the shape "Enclosure Opening" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-enclosure-opening = Enclosure opening
    .help = An early enclosure in one corner beside a stone in the other: the player secures territory before reaching for the side.

# The name of the shape "Kobayashi Opening" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-kobayashi-opening = Kobayashi opening
    .help = A low corner stone, an approach from the side and a stone on the third line that works with both: quick and territorial.

# The name of the shape "Sanrensei Opening" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-sanrensei-opening = Sanrensei opening
    .help = Three star points in a row along one side: a large framework that invites the opponent to invade.

# The name of the shape "Nirensei Opening" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-nirensei-opening = Nirensei opening
    .help = Two star points on one side: fast development that can grow into sanrensei.

# The name of the shape "Shūsaku Opening" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-shusaku-opening = Shūsaku opening
    .help = The diagonal of small points Honinbō Shūsaku made famous: solid corners that answer an approach calmly.

## Corner points

# The name of the shape "3-3 Point" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-3-3-point = 3-3 point
    .help = The point three lines in from both edges: a corner secured at once, low and hard to attack, with little influence toward the centre.

# The name of the shape "3-4 Point" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-3-4-point = 3-4 point
    .help = Three lines from one edge and four from the other: the most common corner move, balancing territory and influence.

# The name of the shape "4-4 Point" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-4-4-point = 4-4 point
    .help = The star point of the corner: fast and open toward the centre, but the 3-3 point beneath it stays open to invasion.

# The name of the shape "3-5 Point" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-3-5-point = 3-5 point
    .help = Three lines from one edge and five from the other: it leaves the corner open to take the side or build toward the centre.

# The name of the shape "4-5 Point" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-4-5-point = 4-5 point
    .help = Four lines from one edge and five from the other: a high corner move that favours influence over territory.

# The name of the shape "6-3 Point" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-6-3-point = 6-3 point
    .help = Three lines from one edge and six from the other: a wide, low corner move that aims along the side.

# The name of the shape "6-4 Point" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-6-4-point = 6-4 point
    .help = Four lines from one edge and six from the other: a high, wide corner move aimed at the centre.

# The name of the shape "5-5 Point" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-5-5-point = 5-5 point
    .help = Five lines from both edges: a high move that gives up the corner for strength toward the centre.

# The name of the shape "Hoshi" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-hoshi = Star point
    .help = One of the marked points of the board: a fast point that claims an area without settling it.

# The name of the shape "Tengen" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-tengen = Tengen
    .help = The centre point of the board: far from every edge, it works only with other stones.

# The name of the shape "3-3 Point Invasion" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-3-3-point-invasion = 3-3 point invasion
    .help = A move under an opponent's star-point stone: it takes the corner and lives small while the opponent gets strength outside.

## Approaches and enclosures

# The name of the shape "Low Approach" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-low-approach = Low approach
    .help = An approach to an opponent's corner stone on the third line: it aims at the corner's territory and can settle along the side.

# The name of the shape "High Approach" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-high-approach = High approach
    .help = An approach to an opponent's corner stone on the fourth line: it stays light and looks toward the centre.

# The name of the shape "Low Enclosure" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-low-enclosure = Low enclosure
    .help = A second stone in one's own corner on the third line: the corner's territory is kept safe.

# The name of the shape "High Enclosure" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-high-enclosure = High enclosure
    .help = A second stone in one's own corner on the fourth line: the corner is held with an eye on the centre.

## Local shapes

# The name of the shape "Tiger’s Mouth" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-tigers-mouth = Tiger’s mouth
    .help = Three stones around an empty point: an opponent stone played there can be captured at once, so the shape is connected and flexible.

# The name of the shape "Empty Triangle" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-empty-triangle = Empty triangle
    .help = Three stones in an L with the fourth point empty: a clumsy shape with few liberties and little reach.

# The name of the shape "Bamboo Joint" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-bamboo-joint = Bamboo joint
    .help = Two pairs of stones side by side with a gap between them: they cannot be cut apart.

# The name of the shape "Mouth Shape" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-mouth-shape = Mouth shape
    .help = Stones around two open points: a flexible shape that holds eye space.

# The name of the shape "Table Shape" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-table-shape = Table shape
    .help = Four stones with a point in the middle that they guard like a table's legs: solid and hard to cut.

# The name of the shape "Tippy Table" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-tippy-table = Tippy table
    .help = A table shape with one leg moved out: it covers more ground but is easier to break.

# The name of the shape "Trapezium" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-trapezium = Trapezium
    .help = Four stones in a slanted box: a loose shape that can be split at its weak point.

# The name of the shape "Diamond" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-diamond = Diamond
    .help = Four stones around one empty point: very strong, but slow, since the point inside is already one's own.

# The name of the shape "Turn" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-turn = Turn
    .help = A stone that bends a line of stones around an opponent stone: it keeps the opponent from extending there.

# The name of the shape "Stretch" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-stretch = Stretch
    .help = A stone straight on from one's own stone: solid, and it gains liberties.

# The name of the shape "Diagonal" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-diagonal = Diagonal
    .help = A stone diagonally next to one's own: the two cannot be cut, though the opponent may play at either side point.

# The name of the shape "Wedge" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-wedge = Wedge
    .help = A stone between two opponent stones that have a point between them: it tries to split them apart.

# The name of the shape "Hane" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-hane = Hane
    .help = A stone that reaches around the head or the side of an opponent stone, diagonally from one's own.

# The name of the shape "Cut" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-cut = Cut
    .help = A stone that separates two opponent stones that were diagonal to each other.

# The name of the shape "Square" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-square = Square
    .help = Four stones at the corners of a square with one point between each pair: wide and hard to break through.

# The name of the shape "Throwing Star" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-throwing-star = Throwing star
    .help = Four stones spinning around a centre: a light shape that covers a wide area.

# The name of the shape "Parallelogram" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-parallelogram = Parallelogram
    .help = Four stones in a slanted frame: it covers space with few moves.

# The name of the shape "Dog’s Head" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-dogs-head = Dog’s head
    .help = Three stones in a shape like a dog's head: good shape for making eyes.

# The name of the shape "Horse’s Head" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-horses-head = Horse’s head
    .help = A wider dog's head: it makes more room, with a little more risk.

# The name of the shape "Attachment" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-attachment = Attachment
    .help = A stone touching a lone opponent stone: it asks the opponent to answer and settles the fight near it.

# The name of the shape "Shoulder Hit" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-shoulder-hit = Shoulder hit
    .help = A stone diagonally above an opponent stone, toward the centre: it presses the stone low while building one's own wall.

# The name of the shape "One-Point Jump" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-one-point-jump = One-point jump
    .help = A stone one point away in a straight line: quick and difficult to cut.

# The name of the shape "Two-Point Jump" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-two-point-jump = Two-point jump
    .help = A stone two points away in a straight line: faster but easier to cut through.

# The name of the shape "Small Knight" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-small-knight = Small knight
    .help = A stone a knight's move away from one's own stone: flexible, but it can be pushed apart.

# The name of the shape "Large Knight" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-large-knight = Large knight
    .help = A stone a long knight's move away: it covers a lot of ground but is thin.

# The name of the shape "Big Bulge" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-big-bulge = Big bulge
    .help = A wide, round shape of three stones: it gathers eye space quickly.

# The name of the shape "Diagonal Jump" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-diagonal-jump = Diagonal jump
    .help = A stone two points away diagonally: light and fast, but with gaps on both sides.

## What a move does

# The name of the shape "Atari" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-atari = Atari
    .help = The move leaves an opponent group one liberty: it will be captured next unless it escapes.

# The name of the shape "Take" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-take = Take
    .help = The move captures stones whose last liberty it fills.

# The name of the shape "Connect" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-connect = Connect
    .help = The move joins two or more of the player's groups into one.

# The name of the shape "Fill" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-fill = Fill
    .help = The move fills a point surrounded only by the player's own stones.

# The name of the shape "Suicide" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-suicide = Suicide
    .help = The move leaves its own group without liberties; most rules forbid it.

# The name of the shape "Pass" beside a move, and the help it opens.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-pass = Pass
    .help = The player plays no stone. When both players pass in a row the game ends.

## Other points

# The name of a point counted in from two edges that has no name of its own.
# $near: the lines from the nearer edge, a whole number.
# $far: the lines from the farther edge, a whole number.
# Room: a short label in a table row; the help wraps in a narrow popup.
shape-point = { $near }-{ $far } point
    .help = A point { $near } lines in from one edge and { $far } from the other.
