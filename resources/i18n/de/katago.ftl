### Scenes: katago
### The engine's configuration options: the sections and options of the Advanced KataGo configuration tab.


## Sections

# @source dd1bbc28560a
# @by machine
katago-section-analysis = Analyse
# @source ff046e257257
# @by machine
katago-section-limits = Suchgrenzen
# @source 6bf691f95742
# @by machine
katago-section-threads = Such-Threads
# @source c3df3d0a51e7
# @by machine
katago-section-exploration = Erkundung
# @source 577054f11a2c
# @by machine
katago-section-root = Wurzel und Rauschen
# @source 88e8ddab2663
# @by machine
katago-section-ranking = Zugrangfolge
# @source 4ff6b48f5edf
# @by machine
katago-section-utility = Punkte und Nutzen
# @source b03dd1247974
# @by machine
katago-section-passing = Passen
# @source 26e7094759a5
# @by machine
katago-section-symmetry = Symmetrie
# @source 127485284b14
# @by machine
katago-section-tree = Baumsuche
# @source c82f020ee299
# @by machine
katago-section-neural-net = Neuronales Netz und Cache
# @source 2e23fc91df05
# @by machine
katago-section-gpu = GPU
# @source cc51b699a5f0
# @by machine
katago-section-cuda = CUDA
# @source e8d4dbd35760
# @by machine
katago-section-tensor-rt = TensorRT
# @source 7b0719663c2a
# @by machine
katago-section-open-cl = OpenCL
# @source 7639ea25ea36
# @by machine
katago-section-metal = Metal
# @source b39af5616b15
# @by machine
katago-section-rocm = ROCm
# @source f0ffbbdaa05e
# @by machine
katago-section-onnx = ONNX Runtime
# @source 2c95aa80456b
# @by machine
katago-section-eigen = CPU
# @source b1b16b873b33
# @by machine
katago-section-human-sl = Menschliche Spielweise
# @source af6a1e9ae4e7
# @by machine
katago-section-logging = Protokoll
# @source f532cb9908a0
# @by machine
katago-section-misc = Sonstiges

## Options: Analysis

# @source 65e008356716
# @by machine
katago-numAnalysisThreads =
    .name = Gleichzeitig durchsuchte Stellungen
    .summary = Wie viele Stellungen die Engine parallel durchsucht, jede mit eigenen Such-Threads.
# @source 443771ff8ac9
# @by machine
katago-numSearchThreadsPerAnalysisThread =
    .name = Threads pro Stellung
    .summary = Wie viele Such-Threads jede der gleichzeitig durchsuchten Stellungen erhält.
# @source 451c1e598e71
# @by machine
katago-numSearchThreads =
    .name = Such-Threads
    .summary = Wie viele Threads gemeinsam eine Stellung durchsuchen; mehr ist auf einer starken GPU schneller.
    .default = 32 bei fortlaufender Analyse, sonst die Threads pro Stellung
# @source 29ad21a72b03
# @by machine
katago-analysisPVLen =
    .name = Länge der Variante
    .summary = Wie viele Züge der besten Variante jedes Kandidaten die Engine meldet.
# @source 1e62b66bd8fc
# @by machine
katago-warnUnusedFields =
    .name = Vor ungenutzten Schlüsseln warnen
    .summary = Schreibt eine Warnung ins Engine-Protokoll für Konfigurationsschlüssel, die sie nicht verwendet.
# @source 8470ebfdf36d
# @by machine
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = Mehrere schwarze Eröffnungszüge sind Vorgabe
    .summary = Liest eine Partie, die mit mehreren schwarzen Zügen hintereinander beginnt, als Vorgabepartie.
# @source bece482bfae0
# @by machine
katago-preventCleanupPhase =
    .name = Keine Aufräumphase
    .summary = Lässt eine Partie nach zwei Passzügen nie in eine Aufräumphase übergehen.
# @source 6e53b7a17649
# @by machine
katago-ignorePreRootHistory =
    .name = Vorherige Züge ignorieren
    .summary = Durchsucht die Stellung ohne die Züge, die zu ihr geführt haben, außer für Ko.
# @source 053101d97cce
# @by machine
katago-ignoreAllHistory =
    .name = Gesamten Verlauf ignorieren
    .summary = Durchsucht die Stellung, als wäre zuvor kein Zug gespielt worden, auch nicht für Ko.

## Options: Search limits

# @source 6498874587e2
# @by machine
katago-maxVisits =
    .name = Max. Besuche
    .summary = Die meisten Besuche, die die Engine für eine Suche aufwendet.
    .default = Schnelle Besuche und Max. Besuche unter Einstellungen › Analyse › Suchbudget ändern
# @source 595a9afd782f
# @by machine
katago-maxPlayouts =
    .name = Max. Playouts
    .summary = Die meisten neuen Playouts einer Suche; aus einer früheren Suche behaltene Besuche zählen nicht.
    .default = keine Grenze
# @source 3f70fddf1919
# @by machine
katago-searchFactorAfterOnePass =
    .name = Suche nach einem Passzug
    .summary = Verkürzt die Suche um diesen Faktor, nachdem ein Spieler gepasst hat.
# @source 8a19cea3802b
# @by machine
katago-searchFactorAfterTwoPass =
    .name = Suche nach zwei Passzügen
    .summary = Verkürzt die Suche um diesen Faktor nach zwei Passzügen hintereinander.
# @source 0eaa8268855f
# @by machine
katago-futileVisitsThreshold =
    .name = Schwelle für aussichtslose Besuche
    .summary = Besucht keine Züge mehr, die den besten nicht mehr einholen können.
    .default = aus

## Options: Search threads

# @source a03f13b5e1b9
# @by machine
katago-minPlayoutsPerThread =
    .name = Mindest-Playouts pro Thread
    .summary = Nutzt für eine kleine Suche weniger Threads, damit jeder mindestens so viele Playouts macht.
# @source c0616b45b42f
# @by machine
katago-numVirtualLossesPerThread =
    .name = Virtuelle Verluste pro Thread
    .summary = Wie stark ein Thread die anderen von der Variante fernhält, die er gerade durchsucht.

## Options: Exploration

# @source 12a66e7e673a
# @by machine
katago-cpuctExploration =
    .name = Erkundung
    .summary = Wie sehr die Suche wenig besuchte Züge gegenüber dem bisher besten bevorzugt.
# @source a363305f8151
# @by machine
katago-cpuctExplorationLog =
    .name = Wachstum der Erkundung
    .summary = Wie stark die Erkundung mit der Zahl der Besuche wächst.
# @source 5dc3ffc7ec57
# @by machine
katago-cpuctExplorationBase =
    .name = Basis des Erkundungswachstums
    .summary = Die Zahl der Besuche, ab der die Erkundung zu wachsen beginnt.
# @source 256a0f508646
# @by machine
katago-cpuctUtilityStdevPrior =
    .name = Angenommene Wertstreuung
    .summary = Die Streuung der Werte, die für einen Zug angenommen wird, bevor er durchsucht ist.
# @source 35ba7f1e9ae5
# @by machine
katago-cpuctUtilityStdevPriorWeight =
    .name = Gewicht der angenommenen Streuung
    .summary = Wie vielen Besuchen die angenommene Wertstreuung entspricht.
# @source 7c32b3f40b66
# @by machine
katago-cpuctUtilityStdevScale =
    .name = Erkundung nach Wertstreuung
    .summary = Wie stark die gemessene Wertstreuung die Erkundung skaliert; 0 schaltet es ab.
# @source 289e8d907ea5
# @by machine
katago-fpuReductionMax =
    .name = Abschlag für unbesuchte Züge
    .summary = Um wie viel schlechter als seine Stellung ein unbesuchter Zug angenommen wird.
# @source 43fae2b9d008
# @by machine
katago-fpuLossProp =
    .name = Verlustanteil unbesuchter Züge
    .summary = Verschiebt den angenommenen Wert unbesuchter Züge um diesen Anteil in Richtung Niederlage.
# @source af6f74369c26
# @by machine
katago-fpuParentWeightByVisitedPolicy =
    .name = Elterngewicht nach besuchten Zügen
    .summary = Gewichtet den eigenen Wert der Stellung für unbesuchte Züge danach, wie viel der Policy schon besucht ist.
# @source 7a9e974ce2a9
# @by machine
katago-fpuParentWeightByVisitedPolicyPow =
    .name = Exponent des Elterngewichts
    .summary = Die Potenz des besuchten Policy-Anteils für dieses Gewicht.
# @source 63d7d7f5c7d2
# @by machine
katago-fpuParentWeight =
    .name = Gewicht des Elternwerts
    .summary = Wie viel vom eigenen Wert der Stellung in den angenommenen Wert unbesuchter Züge eingeht.
# @source d20b41fbe42b
# @by machine
katago-policyOptimism =
    .name = Policy-Optimismus
    .summary = Wie viel der optimistischen Policy des Netzes den Zug-Prioren beigemischt wird.
# @source a0aaaf2f5aa4
# @by machine
katago-valueWeightExponent =
    .name = Exponent der Wertgewichtung
    .summary = Wie viel mehr sicher beurteilte Züge beim Mitteln der Werte zählen.
# @source 1f3f62e4809a
# @by machine
katago-useNoisePruning =
    .name = Rauschbereinigung
    .summary = Rechnet Besuche ab, die nur zufällig an schwächere Züge gingen, wenn Werte gemittelt werden.
# @source 56c74936acd7
# @by machine
katago-noisePruneUtilityScale =
    .name = Maßstab der Rauschbereinigung
    .summary = Wie weit unter dem besten Wert ein Zug liegen muss, bevor seine Besuche abgerechnet werden.
# @source 7dcd214ce780
# @by machine
katago-noisePruningCap =
    .name = Obergrenze der Rauschbereinigung
    .summary = Die meisten Besuche, die die Rauschbereinigung von einem Zug abrechnen darf.
    .default = keine Grenze
# @source c2f464b5e2fa
# @by machine
katago-useUncertainty =
    .name = Unsicherheit nutzen
    .summary = Lässt die Werte der Züge nach der eigenen Unsicherheitsschätzung des Netzes gewichten.
# @source 1254abf7252e
# @by machine
katago-uncertaintyCoeff =
    .name = Unsicherheitskoeffizient
    .summary = Wie stark Unsicherheit das Gewicht eines Werts senkt.
# @source d85b1eff1799
# @by machine
katago-uncertaintyExponent =
    .name = Unsicherheitsexponent
    .summary = Die Potenz der Unsicherheit für dieses Gewicht.
# @source 8718d2fa6ac8
# @by machine
katago-uncertaintyMaxWeight =
    .name = Höchstgewicht der Unsicherheit
    .summary = Das größte Gewicht, das ein sicherer Wert gegenüber einem unsicheren haben kann.
# @source 968f20d7282a
# @by machine
katago-nnPolicyTemperature =
    .name = Policy-Temperatur
    .summary = Glättet die Zug-Prioren des Netzes über 1 und schärft sie unter 1.
# @source 6b956b72c8e7
# @by machine
katago-subtreeValueBiasFactor =
    .name = Wertkorrektur im Teilbaum
    .summary = Korrigiert die Werte des Netzes um die Fehler, die für dieselbe Form anderswo in der Suche auftraten.
# @source 2094c37d9c6d
# @by machine
katago-subtreeValueBiasFreeProp =
    .name = Anteil der Teilbaumkorrektur
    .summary = Der Anteil dieser Korrektur, der gilt, bevor Besuche sie stützen.
# @source 94c2fcb07759
# @by machine
katago-subtreeValueBiasWeightExponent =
    .name = Exponent der Teilbaumkorrektur
    .summary = Wie schnell diese Korrektur mit den Besuchen dahinter an Gewicht gewinnt.

## Options: Root and noise

# @source f29251f2f603
# @by machine
katago-rootNoiseEnabled =
    .name = Wurzelrauschen
    .summary = Fügt den Zug-Prioren der durchsuchten Stellung Zufallsrauschen hinzu, damit andere Züge probiert werden.
# @source 56203ccf760b
# @by machine
katago-rootDirichletNoiseTotalConcentration =
    .name = Rauschkonzentration
    .summary = Wie gleichmäßig sich das Rauschen auf die Züge verteilt; niedriger legt es auf weniger Züge.
# @source 0a16281d8ba2
# @by machine
katago-rootDirichletNoiseWeight =
    .name = Rauschgewicht
    .summary = Wie viel der Zug-Prioren das Rauschen ersetzt.
# @source 0d55bab52de2
# @by machine
katago-rootPolicyTemperature =
    .name = Policy-Temperatur der Wurzel
    .summary = Glättet die Zug-Prioren der durchsuchten Stellung über 1 und schärft sie unter 1.
# @source 24501a6eb69b
# @by machine
katago-rootPolicyTemperatureEarly =
    .name = Policy-Temperatur der Wurzel in der Eröffnung
    .summary = Die Policy-Temperatur der Wurzel in der Eröffnung, die im Partieverlauf in die normale übergeht.
    .default = die Policy-Temperatur der Wurzel
# @source 85ce3df861b5
# @by machine
katago-rootFpuReductionMax =
    .name = Abschlag unbesuchter Züge an der Wurzel
    .summary = Um wie viel schlechter ein unbesuchter Zug der durchsuchten Stellung angenommen wird.
# @source 8d7e9a8384c4
# @by machine
katago-rootFpuLossProp =
    .name = Verlustanteil unbesuchter Züge an der Wurzel
    .summary = Verschiebt den angenommenen Wert unbesuchter Züge der durchsuchten Stellung in Richtung Niederlage.
    .default = der Verlustanteil unbesuchter Züge
# @source 978cdc170a1d
# @by machine
katago-rootDesiredPerChildVisitsCoeff =
    .name = Besuche für jeden Wurzelzug
    .summary = Gibt jedem Zug der durchsuchten Stellung einige Besuche nach seinem Prior; 0 schaltet es ab.
# @source bea4ec7e871f
# @by machine
katago-rootPolicyOptimism =
    .name = Policy-Optimismus der Wurzel
    .summary = Wie viel der optimistischen Policy den Prioren der durchsuchten Stellung beigemischt wird.

## Options: Move ranking

# @source 5b1bd49c16cc
# @by machine
katago-useLcbForSelection =
    .name = Nach Konfidenzgrenze wählen
    .summary = Wählt den Zug, dessen Wert mit hoher Sicherheit am besten ist, nicht einfach den meistbesuchten.
# @source 199e2d208566
# @by machine
katago-lcbStdevs =
    .name = Konfidenzbreite
    .summary = Wie viele Standardabweichungen die Konfidenzgrenze unter dem Wert liegt.
# @source 752a30bc2b8f
# @by machine
katago-minVisitPropForLCB =
    .name = Mindestbesuche für die Grenze
    .summary = Der Anteil an den Besuchen des besten Zugs, den ein Zug braucht, um nach seiner Grenze gewählt zu werden.
# @source ef0df1047b04
# @by machine
katago-useNonBuggyLcb =
    .name = Korrigierte Konfidenzgrenze
    .summary = Verwendet die korrigierte Berechnung der Konfidenzgrenze.
# @source 78b309476f31
# @by machine
katago-chosenMoveSubtract =
    .name = Abzug an Besuchen für die Wahl
    .summary = Zieht jedem Zug so viele Besuche ab, bevor der Zug gewählt wird.
# @source 113cd485eceb
# @by machine
katago-chosenMovePrune =
    .name = Mindestbesuche für die Wahl
    .summary = Lässt bei der Wahl des Zugs Züge mit weniger Besuchen aus.

## Options: Score and utility

# @source da503bb65f93
# @by machine
katago-winLossUtilityFactor =
    .name = Gewicht des Siegs
    .summary = Wie viel Sieg oder Niederlage in dem Wert zählt, den die Suche maximiert.
# @source 7546581ddab3
# @by machine
katago-staticScoreUtilityFactor =
    .name = Gewicht der Punkte
    .summary = Wie viel der erwartete Punktestand in diesem Wert zählt.
# @source 790cec0ef5b2
# @by machine
katago-dynamicScoreUtilityFactor =
    .name = Gewicht der Punkte um das erwartete Ergebnis
    .summary = Wie viel der Punktestand zählt, gemessen vom Ergebnis, das die Stellung erwarten lässt.
# @source 64ce280eb849
# @by machine
katago-dynamicScoreCenterZeroWeight =
    .name = Zug zum ausgeglichenen Stand
    .summary = Wie weit die Mitte dieses Maßes zu einem ausgeglichenen Ergebnis gezogen wird.
# @source ce41c56eedb3
# @by machine
katago-dynamicScoreCenterScale =
    .name = Maßstab der dynamischen Punkte
    .summary = Wie viele Punkte das dynamische Punktemaß umfasst.
# @source e69063caa713
# @by machine
katago-noResultUtilityForWhite =
    .name = Wert von „kein Ergebnis“ für Weiß
    .summary = Wie gut eine Partie ohne Ergebnis für Weiß ist, von -1, Niederlage, bis 1, Sieg.
# @source cad00856339b
# @by machine
katago-drawEquivalentWinsForWhite =
    .name = Wert eines Remis für Weiß
    .summary = Wie viele Siege ein Remis für Weiß wert ist, von 0 bis 1.
# @source cf0e5a6b07e3
# @by machine
katago-playoutDoublingAdvantage =
    .name = Playout-Verdopplungsvorteil
    .summary = Spielt, als durchsuchte eine Seite 2 hoch diesen Wert mal so viel wie die andere.
# @source 3a24f608af8c
# @by machine
katago-playoutDoublingAdvantagePla =
    .name = Seite mit dem Vorteil
    .summary = Der Spieler, für den der Playout-Verdopplungsvorteil gilt.
    .default = die Seite am Zug

## Options: Passing

# @source 289cfb26178c
# @by machine
katago-conservativePass =
    .name = Vorsichtiges Passen
    .summary = Passt nicht, solange ein Passzug die Partie beenden könnte, bevor alles geklärt ist.
# @source 82c21d3d82bc
# @by machine
katago-fillDameBeforePass =
    .name = Neutrale Punkte zuerst füllen
    .summary = Füllt die neutralen Punkte, bevor gepasst wird.
# @source 9ffaf9a0403c
# @by machine
katago-enablePassingHacks =
    .name = Absicherung beim Passen
    .summary = Prüft den Passzug sorgfältiger, damit die Engine weder zu früh noch zu spät passt.
# @source 853995d3777d
# @by machine
katago-enableMorePassingHacks =
    .name = Weitere Absicherung beim Passen
    .summary = Weitere Prüfungen, die die Engine davon abhalten, im falschen Moment zu passen.
# @source 9c307defa6d6
# @by machine
katago-rootEndingBonusPoints =
    .name = Bonus fürs Partieende
    .summary = Ein Bonus in Punkten für Züge, die die Partie sauber beenden.
# @source de0c489d1bd7
# @by machine
katago-rootPruneUselessMoves =
    .name = Nutzlose Züge auslassen
    .summary = Lässt Züge der durchsuchten Stellung aus, die nur Punkte verlieren können.
# @source 758f629b4989
# @by machine
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = Sichere Gruppen bei Selbstmordregeln
    .summary = Ob uneinnehmbare Gruppen ermittelt werden, wenn Selbstmord erlaubt ist.
# @source f8aaa02e7a17
# @by machine
katago-excludeTerritoryAdjacentToAtari =
    .name = Kein Gebiet neben Atari
    .summary = Ob Punkte neben Steinen im Atari aus dem Gebiet ausgenommen werden.

## Options: Symmetry

# @source 474a7d1d1e9e
# @by machine
katago-rootNumSymmetriesToSample =
    .name = Symmetrien der Wurzel
    .summary = In wie vielen der acht Symmetrien des Bretts die durchsuchte Stellung bewertet und gemittelt wird.
# @source 05fb10c2c940
# @by machine
katago-rootSymmetryPruning =
    .name = Symmetrische Züge auslassen
    .summary = Durchsucht nur einen von mehreren Zügen, die durch eine Symmetrie der Stellung gleich sind.
# @source 8e8407801453
# @by machine
katago-nnRandomize =
    .name = Zufällige Symmetrie
    .summary = Bewertet jede Stellung in einer zufällig gewählten Symmetrie.
# @source c8d8e6585fb6
# @by machine
katago-nnRandSeed =
    .name = Zufallsstartwert
    .summary = Der Startwert der Zufallsentscheidungen des Netzes.
    .default = bei jedem Start ein neuer Startwert
# @source c83e00cecb37
# @by machine
katago-nnForcedSymmetry =
    .name = Erzwungene Symmetrie
    .summary = Bewertet jede Stellung in dieser einen Symmetrie, 0 bis 7.
    .default = nicht erzwungen

## Options: Tree search

# @source 05cb8db131da
# @by machine
katago-useGraphSearch =
    .name = Graphsuche
    .summary = Teilt die Suche einer Stellung, die über verschiedene Zugfolgen erreicht wird.
# @source 20acba5146f0
# @by machine
katago-graphSearchRepBound =
    .name = Wiederholungsgrenze der Graphsuche
    .summary = Wie weit zurück wiederholte Stellungen in der Graphsuche unterschieden werden.
# @source 9a846710bba8
# @by machine
katago-graphSearchCatchUpLeakProb =
    .name = Aufholchance der Graphsuche
    .summary = Die Chance, dass der Wert einer geteilten Stellung aufgefrischt wird, wenn sie erneut erreicht wird.
# @source 1503a8835b58
# @by machine
katago-nodeTableShardsPowerOfTwo =
    .name = Teile der Knotentabelle (Zweierpotenz)
    .summary = Teilt die Tabelle der durchsuchten Stellungen in 2 hoch diesen Wert Teile, damit Threads weniger warten.
# @source 839974e9dded
# @by machine
katago-useEvalCache =
    .name = Bewertungscache
    .summary = Behält die Ergebnisse gut durchsuchter Stellungen, damit spätere Suchen darauf aufbauen.
# @source f4fc4b9cc1a3
# @by machine
katago-evalCacheMinVisits =
    .name = Mindestbesuche des Bewertungscaches
    .summary = Die Besuche, die eine Stellung braucht, bevor ihr Ergebnis behalten wird.

## Options: Neural net and cache

# @source 5fd33e90f125
# @by machine
katago-nnCacheSizePowerOfTwo =
    .name = Cachegröße (Zweierpotenz)
    .summary = Behält 2 hoch diesen Wert Netzbewertungen, damit wiederkehrende Stellungen nichts kosten.
    .default = über Speicher im Tab Engine festgelegt
# @source 259e7bda6114
# @by machine
katago-nnMutexPoolSizePowerOfTwo =
    .name = Cache-Sperren (Zweierpotenz)
    .summary = Wie viele Sperren, als Zweierpotenz, den Cache schützen.
# @source 5903f01a54f3
# @by machine
katago-maxBoardSizeForNNBuffer =
    .name = Größtes Brett
    .summary = Das größte Brett, für das die Puffer des Netzes angelegt werden.
# @source f2e19bdc14f1
# @by machine
katago-maxBoardXSizeForNNBuffer =
    .name = Größte Brettbreite
    .summary = Das breiteste Brett, für das die Puffer des Netzes angelegt werden.
# @source 315932f4249e
# @by machine
katago-maxBoardYSizeForNNBuffer =
    .name = Größte Bretthöhe
    .summary = Das höchste Brett, für das die Puffer des Netzes angelegt werden.
# @source b0d173b10a0a
# @by machine
katago-requireMaxBoardSize =
    .name = Nur das größte Brett
    .summary = Bewertet nur Bretter der größten Größe, was etwas schneller ist.
# @source d58617b3e054
# @by machine
katago-inputsUseNHWC =
    .name = Eingaben mit Kanälen zuletzt
    .summary = Legt die Eingaben des Netzes mit den Kanälen zuletzt an, was manchen Backends besser liegt.
    .default = vom Backend bestimmt
# @source ede7c53fb732
# @by machine
katago-useFP16 =
    .name = Halbe Genauigkeit
    .summary = Rechnet mit 16-Bit-Gleitkommazahlen, was auf GPUs, die das können, schneller ist.

## Options: GPU

# @source fc7823406e2f
# @by machine
katago-nnMaxBatchSize =
    .name = Max. Stapelgröße
    .summary = Die meisten Stellungen, die das Netz in einem Stapel bewertet.
# @source 99053602efb2
# @by machine
katago-numNNServerThreadsPerModel =
    .name = Netz-Threads
    .summary = Wie viele Threads das Netz versorgen; meist einer pro GPU.
# @source b3d05898e16e
# @by machine
katago-deviceToUse =
    .name = Gerät
    .summary = Die Nummer der GPU, auf der das Netz läuft.
    .default = Gerät 0

## Options: CUDA

# @source fb321ef98343
# @by machine
katago-cudaDeviceToUse =
    .name = CUDA-Gerät
    .summary = Die Nummer der CUDA-GPU, auf der das Netz läuft.
    .default = Gerät 0
# @source 5fbfb1b76114
# @by machine
katago-cudaUseFP16 =
    .name = CUDA halbe Genauigkeit
    .summary = Rechnet auf der CUDA-GPU mit 16-Bit-Gleitkommazahlen.
# @source 780402c6657e
# @by machine
katago-cudaUseNHWC =
    .name = CUDA mit Kanälen zuletzt
    .summary = Legt die Daten des Netzes auf der CUDA-GPU mit den Kanälen zuletzt an.
# @source bd5acdd8cb86
# @by machine
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1 als Matrixprodukt
    .summary = Berechnet 1×1-Faltungen als Matrixprodukte.
# @source 132b83af4d44
# @by machine
katago-cudaDisableGraphSDPA =
    .name = Keine CUDA-Graph-Attention
    .summary = Schaltet den fusionierten Attention-Schritt des CUDA-Graphen ab.
# @source b78a10e60001
# @by machine
katago-cudaUseMmaAttention =
    .name = CUDA-Attention mit Matrixeinheiten
    .summary = Berechnet Attention mit den Matrixeinheiten der GPU.
# @source fb691e2f2a51
# @by machine
katago-cudaShareModelWeights =
    .name = CUDA-Gewichte teilen
    .summary = Behält eine Kopie der Gewichte des Netzes für alle Threads auf einer GPU.
# @source 64abcad3bcfd
# @by machine
katago-cudaFuseResidualNorm =
    .name = CUDA Residuum und Norm fusionieren
    .summary = Berechnet die Residualsumme und die folgende Normalisierung in einem Schritt.
# @source bb28fbe75213
# @by machine
katago-cudaCombineQKV =
    .name = CUDA Query, Key und Value kombinieren
    .summary = Berechnet Query, Key und Value der Attention in einem Matrixprodukt.
# @source 987a664df9d3
# @by machine
katago-cudaUseFusedFFN =
    .name = Fusioniertes CUDA-Feed-Forward
    .summary = Berechnet den Feed-Forward-Block in einem fusionierten Schritt.

## Options: TensorRT

# @source 0bb84f61b0df
# @by machine
katago-trtDeviceToUse =
    .name = TensorRT-Gerät
    .summary = Die Nummer der GPU, auf der TensorRT läuft.
    .default = Gerät 0
# @source 97f85c145ca6
# @by machine
katago-trtUseFP16 =
    .name = TensorRT halbe Genauigkeit
    .summary = Baut die TensorRT-Engine mit 16-Bit-Gleitkommazahlen.
# @source 0e4703496c77
# @by machine
katago-trtTransformerNHWC =
    .name = TensorRT-Transformer mit Kanälen zuletzt
    .summary = Legt die Daten des Transformers in TensorRT mit den Kanälen zuletzt an.
# @source 88f2dc093b88
# @by machine
katago-trtDisableOnnx =
    .name = TensorRT ohne ONNX
    .summary = Baut das TensorRT-Netz direkt statt über ONNX.
# @source 9121cdcbf5b1
# @by machine
katago-trtDumpDebugPlanToDir =
    .name = Ordner für den TensorRT-Debugplan
    .summary = Schreibt den gebauten TensorRT-Plan zur Prüfung in diesen Ordner.
    .default = es wird kein Plan geschrieben

## Options: OpenCL

# @source 32eb6faccbf6
# @by machine
katago-openclDeviceToUse =
    .name = OpenCL-Gerät
    .summary = Die Nummer des OpenCL-Geräts, auf dem das Netz läuft.
    .default = das beste Gerät
# @source 1f02b2be1995
# @by machine
katago-openclUseFP16 =
    .name = OpenCL halbe Genauigkeit
    .summary = Rechnet auf dem OpenCL-Gerät mit 16-Bit-Gleitkommazahlen.
# @source 2b81c3465ba8
# @by machine
katago-openclTunerFile =
    .name = OpenCL-Tuning-Datei
    .summary = Die Datei mit den Tuning-Ergebnissen für dieses Gerät.
    .default = von der Engine gewählt
# @source 15904071f097
# @by machine
katago-openclReTunePerBoardSize =
    .name = Für jede Brettgröße tunen
    .summary = Stimmt die OpenCL-Kernel für jede Brettgröße neu ab.

## Options: Metal

# @source 7879ae0cd6e8
# @by machine
katago-metalDeviceToUse =
    .name = Metal-Gerät
    .summary = Wo das Netz läuft: 0 auf der GPU, 100 auf der Neural Engine.
# @source 4f239aecc125
# @by machine
katago-metalUseFP16 =
    .name = Metal halbe Genauigkeit
    .summary = Rechnet auf dem Metal-Gerät mit 16-Bit-Gleitkommazahlen.

## Options: ROCm

# @source ed568c132962
# @by machine
katago-rocmDeviceToUse =
    .name = ROCm-Gerät
    .summary = Die Nummer der ROCm-GPU, auf der das Netz läuft.
    .default = Gerät 0
# @source 40f42d991907
# @by machine
katago-rocmUseFP16 =
    .name = ROCm halbe Genauigkeit
    .summary = Rechnet auf der ROCm-GPU mit 16-Bit-Gleitkommazahlen.
# @source e6b4b5a60cc4
# @by machine
katago-rocmUseNHWC =
    .name = ROCm mit Kanälen zuletzt
    .summary = Legt die Daten des Netzes auf der ROCm-GPU mit den Kanälen zuletzt an.
# @source 5641c5e9dcc4
# @by machine
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1 als Matrixprodukt
    .summary = Berechnet 1×1-Faltungen als Matrixprodukte.
# @source 8edb68619ca1
# @by machine
katago-rocmDisableFusedAttention =
    .name = Keine fusionierte ROCm-Attention
    .summary = Schaltet den fusionierten Attention-Schritt auf der ROCm-GPU ab.
# @source 471c4c686e07
# @by machine
katago-rocmShareModelWeights =
    .name = ROCm-Gewichte teilen
    .summary = Behält eine Kopie der Gewichte des Netzes für alle Threads auf einer GPU.
# @source 5dfed1d6b4ae
# @by machine
katago-rocmFuseResidualNorm =
    .name = ROCm Residuum und Norm fusionieren
    .summary = Berechnet die Residualsumme und die folgende Normalisierung in einem Schritt.

## Options: ONNX Runtime

# @source 88e59c77557b
# @by machine
katago-onnxDeviceToUse =
    .name = ONNX-Gerät
    .summary = Die Nummer des Geräts, auf dem ONNX Runtime das Netz ausführt.
    .default = Gerät 0
# @source 33786e74cf26
# @by machine
katago-onnxUseFP16 =
    .name = ONNX halbe Genauigkeit
    .summary = Rechnet mit ONNX Runtime mit 16-Bit-Gleitkommazahlen.
# @source d86befe03402
# @by machine
katago-onnxProvider =
    .name = ONNX-Ausführungsanbieter
    .summary = Welcher Anbieter von ONNX Runtime das Netz ausführt.
    .default = vom Build gewählt
# @source 0406b915bde8
# @by machine
katago-onnxOpenVINODeviceType =
    .name = OpenVINO-Gerätetyp
    .summary = Die Art des Geräts, auf dem OpenVINO das Netz ausführt, etwa GPU oder CPU.
# @source c4a2c5461f93
# @by machine
katago-onnxOpenVINOCacheDir =
    .name = OpenVINO-Cacheordner
    .summary = Der Ordner, in dem OpenVINO die kompilierten Netze behält.
    .default = es wird nichts behalten
# @source faaca58dab91
# @by machine
katago-onnxOpenVINOPrecision =
    .name = OpenVINO-Genauigkeit
    .summary = Die Genauigkeit der Zahlen, mit denen OpenVINO rechnet.
    .default = die Wahl des Anbieters
# @source e44d43436f3b
# @by machine
katago-onnxOpenVINONumStreams =
    .name = OpenVINO-Streams
    .summary = Wie viele Streams OpenVINO nebeneinander ausführt.
    .default = die Wahl des Anbieters
# @source 1467654dc483
# @by machine
katago-onnxPadBatch =
    .name = ONNX-Stapel auffüllen
    .summary = Füllt jeden Stapel bis zur vollen Stapelgröße auf.
# @source af828f374f78
# @by machine
katago-onnxSkipScale8 =
    .name = ONNX-Skalierung um 8 überspringen
    .summary = Lässt die Skalierung um 8 in der ersten Schicht des Netzes aus.
# @source fdcc473161e3
# @by machine
katago-onnxTransformerNHWC =
    .name = ONNX-Transformer mit Kanälen zuletzt
    .summary = Legt die Daten des Transformers mit ONNX Runtime mit den Kanälen zuletzt an.

## Options: CPU

# @source af183dace304
# @by machine
katago-numEigenThreadsPerModel =
    .name = CPU-Threads
    .summary = Wie viele Prozessor-Threads das Netz berechnen.
    .default = einer pro Kern
# @source e66adca6c10e
# @by machine
katago-eigenUseFP16 =
    .name = CPU halbe Genauigkeit
    .summary = Rechnet auf dem Prozessor mit 16-Bit-Gleitkommazahlen.

## Options: Human imitation

# @source 7285091170bc
# @by machine
katago-humanSLProfile =
    .name = Menschliches Profil
    .summary = Welche Spieler ein Modell zur Nachahmung von Menschen nachahmt, etwa rank_5k.
    .default = keines
# @source 17b158531c95
# @by machine
katago-humanSLCpuctExploration =
    .name = Erkundung menschlicher Züge
    .summary = Wie sehr die Suche die Züge erkundet, die ein Mensch spielen würde.
# @source 26f983f5ebf0
# @by machine
katago-humanSLCpuctPermanent =
    .name = Dauerhafte Erkundung menschlicher Züge
    .summary = Erkundung menschlicher Züge, die mit mehr Besuchen nicht nachlässt.
# @source d7367d8b566b
# @by machine
katago-humanSLRootExploreProbWeightless =
    .name = Menschliche Wurzelzüge, nicht gezählt
    .summary = Die Chance, einen menschlichen Zug der durchsuchten Stellung zu probieren, ohne dass er im Wert zählt.
# @source d6bcf8f2233f
# @by machine
katago-humanSLRootExploreProbWeightful =
    .name = Menschliche Wurzelzüge, gezählt
    .summary = Die Chance, einen menschlichen Zug der durchsuchten Stellung zu probieren, der im Wert zählt.
# @source 4b1627cfc07b
# @by machine
katago-humanSLPlaExploreProbWeightless =
    .name = Eigene menschliche Züge, nicht gezählt
    .summary = Die Chance, tiefer in der Suche einen menschlichen Zug der Seite am Zug zu probieren, ohne dass er im Wert zählt.
# @source 04f50f2614d9
# @by machine
katago-humanSLPlaExploreProbWeightful =
    .name = Eigene menschliche Züge, gezählt
    .summary = Die Chance, tiefer in der Suche einen menschlichen Zug der Seite am Zug zu probieren, der im Wert zählt.
# @source 6a448930f206
# @by machine
katago-humanSLOppExploreProbWeightless =
    .name = Menschliche Züge des Gegners, nicht gezählt
    .summary = Die Chance, tiefer in der Suche einen menschlichen Zug des Gegners zu probieren, ohne dass er im Wert zählt.
# @source 13e82a4935c2
# @by machine
katago-humanSLOppExploreProbWeightful =
    .name = Menschliche Züge des Gegners, gezählt
    .summary = Die Chance, tiefer in der Suche einen menschlichen Zug des Gegners zu probieren, der im Wert zählt.

## Options: Logging

# @source 0515643479cb
# @by machine
katago-logToStderr =
    .name = In die Fehlerausgabe protokollieren
    .summary = Kopiert das Protokoll der Engine in ihre Fehlerausgabe, die Hilfe › Protokoll zeigt.
# @source 0042380f959a
# @by machine
katago-logTimeStamp =
    .name = Zeitstempel
    .summary = Beginnt jede Protokollzeile mit der Uhrzeit.
# @source 9be9ce3e2120
# @by machine
katago-logConfigContents =
    .name = Konfiguration protokollieren
    .summary = Schreibt beim Start die ganze Konfiguration ins Protokoll.
# @source 77c4ed1ea4af
# @by machine
katago-logAllRequests =
    .name = Jede Anfrage protokollieren
    .summary = Schreibt jede Anfrage, die die Engine erhält, ins Protokoll.
# @source 7973d7084acf
# @by machine
katago-logAllResponses =
    .name = Jede Antwort protokollieren
    .summary = Schreibt jede Antwort, die die Engine sendet, ins Protokoll.
# @source 0dd0d3011864
# @by machine
katago-logErrorsAndWarnings =
    .name = Fehler und Warnungen protokollieren
    .summary = Schreibt die Fehler und Warnungen zu Anfragen ins Protokoll.
# @source 05c8d635bf90
# @by machine
katago-logSearchInfo =
    .name = Suchdetails protokollieren
    .summary = Schreibt die Details jeder Suche ins Protokoll.

## Options: Other

# @source 349fa4521ff4
# @by machine
katago-antiMirror =
    .name = Gegen Spiegelspiel
    .summary = Spielt gegen einen Gegner, der jeden Zug spiegelbildlich nachmacht.
# @source 0cd03ebca517
# @by machine
katago-avoidRepeatedPatternUtility =
    .name = Wiederholte Formen meiden
    .summary = Senkt den Wert von Zügen, die Formen vom Brett wiederholen; unter 0 bevorzugt sie.
# @source b895b93ca999
# @by machine
katago-forDeterministicTesting =
    .name = Wiederholbare Suchen
    .summary = Lässt jede Suche gleich ausgehen, zum Testen; langsamer.

## Availability and checks

# @source 9d2c5f04f49d
# @by machine
katago-unavailable-human-sl = Benötigt ein Modell zur Nachahmung menschlichen Spiels, das Tavro.AI nicht lädt.
# @source 50e1908a6c94
# @by machine
katago-unavailable-mac-only = Nur unter macOS.
# @source 5da2589ab2f4
# @by machine
katago-unavailable-nvidia-on-mac = Benötigt eine NVIDIA-GPU, die ein Mac nicht hat.
# @source 379b8f3575d5
# @by machine
katago-unavailable-no-nvidia = Benötigt eine NVIDIA-GPU, aber keine wurde gefunden.
# @source 2bf6e300f884
# @by machine
katago-unavailable-wrong-build = Nur für den { $build }-Build; diese Engine ist der { $have }-Build.
# @source f7e6632e7fe4
# @by machine
katago-unavailable-gpu-build = Nur für einen GPU-Build; diese Engine ist der { $have }-Build.
# @source cc7112011ac1
# @by machine
katago-must-be =
    { $kind ->
        [between] muss zwischen { $min } und { $max } liegen
        [whole] muss eine ganze Zahl sein
        [number] muss eine Zahl sein
        [bool] muss true oder false sein
        [one-of] muss eines von { $choices } sein
       *[text] darf nicht leer sein
    }
