### Scenes: main, properties
### The display names of record fields, shown in the SGF Properties area and in the
### warnings about one field. Room: each a table cell.

## SGF properties

# The SGF property B.
fields-sgf-B = Black move
# The SGF property W.
fields-sgf-W = White move
# The SGF property KO.
fields-sgf-KO = Forced move
# The SGF property MN.
fields-sgf-MN = Move number
# The SGF property AB.
fields-sgf-AB = Add Black
# The SGF property AW.
fields-sgf-AW = Add White
# The SGF property AE.
fields-sgf-AE = Add Empty
# The SGF property PL.
fields-sgf-PL = Player to play
# The SGF property C.
fields-sgf-C = Comment
# The SGF property N.
fields-sgf-N = Node name
# The SGF property V.
fields-sgf-V = Value
# The SGF property LB.
fields-sgf-LB = Label
# The SGF property L.
fields-sgf-L = Letters
# The SGF property AR.
fields-sgf-AR = Arrow
# The SGF property LN.
fields-sgf-LN = Line
# The SGF property SZ.
fields-sgf-SZ = Board size
# The SGF property FG.
fields-sgf-FG = Figure
# The SGF property AP.
fields-sgf-AP = Application
# The SGF property DT.
fields-sgf-DT = Date
# The SGF property RE.
fields-sgf-RE = Result
# The SGF property GC.
fields-sgf-GC = Game comment
# The SGF property DD.
fields-sgf-DD = Dimmed points
# The SGF property VW.
fields-sgf-VW = View
# The SGF property TVD.
fields-sgf-TVD = Drawings
# The SGF property TVA.
fields-sgf-TVA = Analysis
# The SGF property TVN.
fields-sgf-TVN = Analysis models
# The SGF property SBKV.
fields-sgf-SBKV = Win rate (Sabaki)
# The SGF property SBKS.
fields-sgf-SBKS = Score lead (Sabaki)
# The SGF property KT.
fields-sgf-KT = Analysis (KaTrain)
# The SGF property KTV.
fields-sgf-KTV = KaTrain version
# The SGF property LZ.
fields-sgf-LZ = Analysis (Lizzie)
# The SGF property LZOP.
fields-sgf-LZOP = Lizzie options
# The SGF property CR.
fields-sgf-CR = Circle
# The SGF property MA.
fields-sgf-MA = Cross
# The SGF property SL.
fields-sgf-SL = Selected
# The SGF property SQ.
fields-sgf-SQ = Square
# The SGF property TR.
fields-sgf-TR = Triangle
# The SGF property DM.
fields-sgf-DM = Even position
# The SGF property GB.
fields-sgf-GB = Good for Black
# The SGF property GW.
fields-sgf-GW = Good for White
# The SGF property HO.
fields-sgf-HO = Hotspot
# The SGF property UC.
fields-sgf-UC = Unclear position
# The SGF property BM.
fields-sgf-BM = Bad move
# The SGF property TE.
fields-sgf-TE = Good move
# The SGF property DO.
fields-sgf-DO = Doubtful move
# The SGF property IT.
fields-sgf-IT = Interesting move
# The SGF property FF.
fields-sgf-FF = File format
# The SGF property GM.
fields-sgf-GM = Game
# The SGF property ST.
fields-sgf-ST = Variation style
# The SGF property CA.
fields-sgf-CA = Character set
# The SGF property PM.
fields-sgf-PM = Move numbering
# The SGF property OB.
fields-sgf-OB = Black stones left
# The SGF property OW.
fields-sgf-OW = White stones left
# The SGF property BL.
fields-sgf-BL = Black time left
# The SGF property WL.
fields-sgf-WL = White time left
# The SGF property TM.
fields-sgf-TM = Time limit
# The SGF property KM.
fields-sgf-KM = Komi
# The SGF property HA.
fields-sgf-HA = Handicap
# The SGF property TB.
fields-sgf-TB = Black territory
# The SGF property TW.
fields-sgf-TW = White territory
# The SGF property AN.
fields-sgf-AN = Annotator
# The SGF property BR.
fields-sgf-BR = Black rank
# The SGF property BT.
fields-sgf-BT = Black team
# The SGF property CP.
fields-sgf-CP = Copyright
# The SGF property EV.
fields-sgf-EV = Event
# The SGF property GN.
fields-sgf-GN = Game name
# The SGF property ON.
fields-sgf-ON = Opening
# The SGF property OT.
fields-sgf-OT = Overtime
# The SGF property PB.
fields-sgf-PB = Black
# The SGF property PC.
fields-sgf-PC = Place
# The SGF property PW.
fields-sgf-PW = White
# The SGF property RO.
fields-sgf-RO = Round
# The SGF property RU.
fields-sgf-RU = Rules
# The SGF property SO.
fields-sgf-SO = Source
# The SGF property US.
fields-sgf-US = Recorded by
# The SGF property WR.
fields-sgf-WR = White rank
# The SGF property WT.
fields-sgf-WT = White team

## GIB header fields and move lines

# The GIB field GIBOKIND.
fields-gib-GIBOKIND = Record kind
# The GIB field GAMEBLACKNAME.
fields-gib-GAMEBLACKNAME = Black
# The GIB field GAMEWHITENAME.
fields-gib-GAMEWHITENAME = White
# The GIB field GAMEPLACE.
fields-gib-GAMEPLACE = Place
# The GIB field GAMEDATE.
fields-gib-GAMEDATE = Date
# The GIB field GAMEINFOMAIN.
fields-gib-GAMEINFOMAIN = Game information
# The GIB field GAMETAG.
fields-gib-GAMETAG = Game tag
# The GIB field GAMECOMMENT.
fields-gib-GAMECOMMENT = Game comment
# The GIB field GAMERESULT.
fields-gib-GAMERESULT = Result
# The GIB field INI.
fields-gib-INI = Handicap
# The GIB field STO.
fields-gib-STO = Move
# The GIB field GRLT.
fields-gib-GRLT = Result code
# The GIB field ZIPSU.
fields-gib-ZIPSU = Margin
# The GIB field GONGJE.
fields-gib-GONGJE = Komi

## NGF lines

# The NGF field size.
fields-ngf-size = Board size
# The NGF field white.
fields-ngf-white = White
# The NGF field black.
fields-ngf-black = Black
# The NGF field handicap.
fields-ngf-handicap = Handicap
# The NGF field komi.
fields-ngf-komi = Komi
# The NGF field date.
fields-ngf-date = Date
# The NGF field result.
fields-ngf-result = Result
# The NGF field PM.
fields-ngf-PM = Move

## UGF header fields and moves

# The UGF field Size.
fields-ugf-Size = Board size
# The UGF field Hdcp.
fields-ugf-Hdcp = Handicap
# The UGF field Winner.
fields-ugf-Winner = Result
# The UGF field Komi.
fields-ugf-Komi = Komi
# The UGF field PlayerB.
fields-ugf-PlayerB = Black
# The UGF field PlayerW.
fields-ugf-PlayerW = White
# The UGF field Date.
fields-ugf-Date = Date
# The UGF field Place.
fields-ugf-Place = Place
# The UGF field Title.
fields-ugf-Title = Title
# The UGF field Rule.
fields-ugf-Rule = Rules
# The UGF field Copyright.
fields-ugf-Copyright = Copyright
# The UGF field vertex.
fields-ugf-vertex = Point
# The UGF field color.
fields-ugf-color = Colour
# The UGF field node.
fields-ugf-node = Move number
# The UGF field time.
fields-ugf-time = Time
# The UGF field comment.
fields-ugf-comment = Comment
