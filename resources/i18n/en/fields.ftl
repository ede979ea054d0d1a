### Scenes: main, properties
### The display names of record fields.

## SGF fields

# The SZ property.
# Room: a table cell.
fields-sgf-SZ = Board size

# The B property.
# Room: a table cell.
fields-sgf-B = Black move

# The W property.
# Room: a table cell.
fields-sgf-W = White move

# The KO property.
# Room: a table cell.
fields-sgf-KO = Force move

# The MN property.
# Room: a table cell.
fields-sgf-MN = Move number

# The AB property.
# Room: a table cell.
fields-sgf-AB = Add black stones

# The AW property.
# Room: a table cell.
fields-sgf-AW = Add white stones

# The AE property.
# Room: a table cell.
fields-sgf-AE = Clear points

# The PL property.
# Room: a table cell.
fields-sgf-PL = Player to move

# The C property.
# Room: a table cell.
fields-sgf-C = Comment

# The N property.
# Room: a table cell.
fields-sgf-N = Node name

# The V property.
# Room: a table cell.
fields-sgf-V = Value

# The LB property.
# Room: a table cell.
fields-sgf-LB = Labels

# The L property.
# Room: a table cell.
fields-sgf-L = Letters (old form)

# The AR property.
# Room: a table cell.
fields-sgf-AR = Arrows

# The LN property.
# Room: a table cell.
fields-sgf-LN = Lines

# The FG property.
# Room: a table cell.
fields-sgf-FG = Figure

# The AP property.
# Room: a table cell.
fields-sgf-AP = Application

# The DT property.
# Room: a table cell.
fields-sgf-DT = Date

# The RE property.
# Room: a table cell.
fields-sgf-RE = Result

# The GC property.
# Room: a table cell.
fields-sgf-GC = Game comment

# The DD property.
# Room: a table cell.
fields-sgf-DD = Dimmed points

# The VW property.
# Room: a table cell.
fields-sgf-VW = Visible area

# The TVD property.
# Room: a table cell.
fields-sgf-TVD = Drawings

# The TVA property.
# Room: a table cell.
fields-sgf-TVA = Analysis data

# The TVN property.
# Room: a table cell.
fields-sgf-TVN = Analysis notes

# The SBKV property.
# Room: a table cell.
fields-sgf-SBKV = Win rate (Sabaki)

# The SBKS property.
# Room: a table cell.
fields-sgf-SBKS = Score (Sabaki)

# The KT property.
# Room: a table cell.
fields-sgf-KT = KataGo data

# The KTV property.
# Room: a table cell.
fields-sgf-KTV = KataGo version

# The LZ property.
# Room: a table cell.
fields-sgf-LZ = Leela Zero data

# The LZOP property.
# Room: a table cell.
fields-sgf-LZOP = Leela Zero options

# The CR property.
# Room: a table cell.
fields-sgf-CR = Circles

# The MA property.
# Room: a table cell.
fields-sgf-MA = Crosses

# The SL property.
# Room: a table cell.
fields-sgf-SL = Selected points

# The SQ property.
# Room: a table cell.
fields-sgf-SQ = Squares

# The TR property.
# Room: a table cell.
fields-sgf-TR = Triangles

# The DM property.
# Room: a table cell.
fields-sgf-DM = Even position

# The GB property.
# Room: a table cell.
fields-sgf-GB = Good for Black

# The GW property.
# Room: a table cell.
fields-sgf-GW = Good for White

# The HO property.
# Room: a table cell.
fields-sgf-HO = Hotspot

# The UC property.
# Room: a table cell.
fields-sgf-UC = Unclear position

# The BM property.
# Room: a table cell.
fields-sgf-BM = Bad move

# The TE property.
# Room: a table cell.
fields-sgf-TE = Good move

# The DO property.
# Room: a table cell.
fields-sgf-DO = Doubtful move

# The IT property.
# Room: a table cell.
fields-sgf-IT = Interesting move

# The FF property.
# Room: a table cell.
fields-sgf-FF = File format

# The GM property.
# Room: a table cell.
fields-sgf-GM = Game type

# The ST property.
# Room: a table cell.
fields-sgf-ST = Variation display

# The CA property.
# Room: a table cell.
fields-sgf-CA = Character set

# The PM property.
# Room: a table cell.
fields-sgf-PM = Move number display

# The OB property.
# Room: a table cell.
fields-sgf-OB = Black moves left

# The OW property.
# Room: a table cell.
fields-sgf-OW = White moves left

# The BL property.
# Room: a table cell.
fields-sgf-BL = Black time left

# The WL property.
# Room: a table cell.
fields-sgf-WL = White time left

# The TM property.
# Room: a table cell.
fields-sgf-TM = Time limit

# The KM property.
# Room: a table cell.
fields-sgf-KM = Komi

# The HA property.
# Room: a table cell.
fields-sgf-HA = Handicap

# The TB property.
# Room: a table cell.
fields-sgf-TB = Black territory

# The TW property.
# Room: a table cell.
fields-sgf-TW = White territory

# The AN property.
# Room: a table cell.
fields-sgf-AN = Annotator

# The BR property.
# Room: a table cell.
fields-sgf-BR = Black rank

# The BT property.
# Room: a table cell.
fields-sgf-BT = Black team

# The CP property.
# Room: a table cell.
fields-sgf-CP = Copyright

# The EV property.
# Room: a table cell.
fields-sgf-EV = Event

# The GN property.
# Room: a table cell.
fields-sgf-GN = Game name

# The ON property.
# Room: a table cell.
fields-sgf-ON = Opening

# The OT property.
# Room: a table cell.
fields-sgf-OT = Overtime

# The PB property.
# Room: a table cell.
fields-sgf-PB = Black player

# The PC property.
# Room: a table cell.
fields-sgf-PC = Place

# The PW property.
# Room: a table cell.
fields-sgf-PW = White player

# The RO property.
# Room: a table cell.
fields-sgf-RO = Round

# The RU property.
# Room: a table cell.
fields-sgf-RU = Rules

# The SO property.
# Room: a table cell.
fields-sgf-SO = Source

# The US property.
# Room: a table cell.
fields-sgf-US = User

# The WR property.
# Room: a table cell.
fields-sgf-WR = White rank

# The WT property.
# Room: a table cell.
fields-sgf-WT = White team
