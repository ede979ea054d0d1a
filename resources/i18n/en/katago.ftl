### Scenes: katago
### The engine's configuration options: the sections and options of the Advanced KataGo configuration tab.

## Sections

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-analysis = Analysis

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-limits = Search limits

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-threads = Search threads

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-exploration = Exploration

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-root = Root and noise

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-ranking = Move ranking

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-utility = Score and utility

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-passing = Passing

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-symmetry = Symmetry

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-tree = Tree search

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-neural-net = Neural net and cache

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-gpu = GPU

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-cuda = CUDA

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-tensor-rt = TensorRT

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-open-cl = OpenCL

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-metal = Metal

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-rocm = ROCm

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-onnx = ONNX Runtime

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-eigen = CPU

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-human-sl = Human imitation

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-logging = Logging

# A section heading of the Advanced KataGo configuration tab.
# Room: a heading in a narrow column.
katago-section-misc = Other

## Options: Analysis

# The engine option numAnalysisThreads of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-numAnalysisThreads =
    .name = Positions searched at once
    .summary = How many positions the engine searches in parallel, each with its own search threads.

# The engine option numSearchThreadsPerAnalysisThread of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-numSearchThreadsPerAnalysisThread =
    .name = Threads per position
    .summary = How many search threads each of the positions searched at once gets.

# The engine option numSearchThreads of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-numSearchThreads =
    .name = Search threads
    .summary = How many threads search one position together; more is faster on a strong GPU.
    .default = 32 while analysing continuously, else the threads per position

# The engine option analysisPVLen of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-analysisPVLen =
    .name = Line length
    .summary = How many moves of each candidate's best line the engine reports.

# The engine option warnUnusedFields of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-warnUnusedFields =
    .name = Warn about unused keys
    .summary = Writes a warning to the engine's log for configuration keys it does not use.

# The engine option assumeMultipleStartingBlackMovesAreHandicap of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = Several opening black moves are handicap
    .summary = Reads a game that starts with several black moves in a row as a handicap game.

# The engine option preventCleanupPhase of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-preventCleanupPhase =
    .name = No cleanup phase
    .summary = Never lets a game go on into a cleanup phase after both players have passed.

# The engine option ignorePreRootHistory of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-ignorePreRootHistory =
    .name = Ignore the moves before
    .summary = Searches the position without the moves that led to it, except for ko.

# The engine option ignoreAllHistory of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-ignoreAllHistory =
    .name = Ignore all history
    .summary = Searches the position as if no move had been played before it, not even for ko.

## Options: Search limits

# The engine option maxVisits of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-maxVisits =
    .name = Max visits
    .summary = The most visits the engine spends on one search.
    .default = Change Fast visits and Max visits under Settings › Analysis › Search budget

# The engine option maxPlayouts of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-maxPlayouts =
    .name = Max playouts
    .summary = The most new playouts one search makes; visits kept from an earlier search do not count.
    .default = no limit

# The engine option searchFactorAfterOnePass of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-searchFactorAfterOnePass =
    .name = Search after one pass
    .summary = Shortens the search by this factor after a player has passed.

# The engine option searchFactorAfterTwoPass of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-searchFactorAfterTwoPass =
    .name = Search after two passes
    .summary = Shortens the search by this factor after two passes in a row.

# The engine option futileVisitsThreshold of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-futileVisitsThreshold =
    .name = Futile visits threshold
    .summary = Stops visiting moves that can no longer catch up with the best one.
    .default = off

## Options: Search threads

# The engine option minPlayoutsPerThread of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-minPlayoutsPerThread =
    .name = Least playouts per thread
    .summary = Uses fewer threads for a small search, so that each thread makes at least this many playouts.

# The engine option numVirtualLossesPerThread of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-numVirtualLossesPerThread =
    .name = Virtual losses per thread
    .summary = How strongly a thread steers the other threads away from the line it is searching.

## Options: Exploration

# The engine option cpuctExploration of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cpuctExploration =
    .name = Exploration
    .summary = How much the search favours moves it has visited little over its current best.

# The engine option cpuctExplorationLog of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cpuctExplorationLog =
    .name = Exploration growth
    .summary = How much exploration grows with the number of visits.

# The engine option cpuctExplorationBase of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cpuctExplorationBase =
    .name = Exploration growth base
    .summary = The number of visits from which exploration starts to grow.

# The engine option cpuctUtilityStdevPrior of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cpuctUtilityStdevPrior =
    .name = Assumed value spread
    .summary = The spread of values assumed for a move before it has been searched.

# The engine option cpuctUtilityStdevPriorWeight of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cpuctUtilityStdevPriorWeight =
    .name = Weight of the assumed spread
    .summary = How many visits the assumed spread of values counts as.

# The engine option cpuctUtilityStdevScale of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cpuctUtilityStdevScale =
    .name = Exploration by value spread
    .summary = How much the measured spread of values scales exploration; 0 turns it off.

# The engine option fpuReductionMax of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-fpuReductionMax =
    .name = Unvisited-move reduction
    .summary = How much worse than its position an unvisited move is assumed to be.

# The engine option fpuLossProp of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-fpuLossProp =
    .name = Unvisited-move loss share
    .summary = Moves the value assumed for unvisited moves towards a loss by this share.

# The engine option fpuParentWeightByVisitedPolicy of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-fpuParentWeightByVisitedPolicy =
    .name = Parent weight by visited moves
    .summary = Weights the position's own value for unvisited moves by how much of the policy is already visited.

# The engine option fpuParentWeightByVisitedPolicyPow of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-fpuParentWeightByVisitedPolicyPow =
    .name = Parent weight exponent
    .summary = The power taken of the visited share of the policy for that weight.

# The engine option fpuParentWeight of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-fpuParentWeight =
    .name = Parent value weight
    .summary = How much of the position's own value goes into the value assumed for unvisited moves.

# The engine option policyOptimism of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-policyOptimism =
    .name = Policy optimism
    .summary = How much of the network's optimistic policy is mixed into the move priors.

# The engine option valueWeightExponent of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-valueWeightExponent =
    .name = Value weight exponent
    .summary = How much more surely judged moves count when values are averaged.

# The engine option useNoisePruning of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-useNoisePruning =
    .name = Noise pruning
    .summary = Discounts visits that went to weaker moves only by chance when values are averaged.

# The engine option noisePruneUtilityScale of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-noisePruneUtilityScale =
    .name = Noise pruning scale
    .summary = How far below the best value a move must be before its visits are discounted.

# The engine option noisePruningCap of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-noisePruningCap =
    .name = Noise pruning cap
    .summary = The most visits noise pruning may discount from one move.
    .default = no limit

# The engine option useUncertainty of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-useUncertainty =
    .name = Use uncertainty
    .summary = Lets the network's own estimate of its uncertainty weight the values of moves.

# The engine option uncertaintyCoeff of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-uncertaintyCoeff =
    .name = Uncertainty coefficient
    .summary = How much uncertainty lowers the weight of a value.

# The engine option uncertaintyExponent of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-uncertaintyExponent =
    .name = Uncertainty exponent
    .summary = The power taken of the uncertainty for that weight.

# The engine option uncertaintyMaxWeight of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-uncertaintyMaxWeight =
    .name = Uncertainty maximum weight
    .summary = The most weight a sure value can have over an uncertain one.

# The engine option nnPolicyTemperature of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-nnPolicyTemperature =
    .name = Policy temperature
    .summary = Flattens the network's move priors above 1 and sharpens them below 1.

# The engine option subtreeValueBiasFactor of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-subtreeValueBiasFactor =
    .name = Subtree value correction
    .summary = Corrects the network's values by the errors seen for the same shape elsewhere in the search.

# The engine option subtreeValueBiasFreeProp of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-subtreeValueBiasFreeProp =
    .name = Subtree correction share
    .summary = The share of that correction applied before any visits back it.

# The engine option subtreeValueBiasWeightExponent of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-subtreeValueBiasWeightExponent =
    .name = Subtree correction exponent
    .summary = How fast that correction gains weight with the visits behind it.

## Options: Root and noise

# The engine option rootNoiseEnabled of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rootNoiseEnabled =
    .name = Root noise
    .summary = Adds random noise to the move priors of the position searched, so that other moves are tried.

# The engine option rootDirichletNoiseTotalConcentration of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rootDirichletNoiseTotalConcentration =
    .name = Noise concentration
    .summary = How evenly the noise spreads over the moves; lower puts it on fewer moves.

# The engine option rootDirichletNoiseWeight of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rootDirichletNoiseWeight =
    .name = Noise weight
    .summary = How much of the move priors the noise replaces.

# The engine option rootPolicyTemperature of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rootPolicyTemperature =
    .name = Root policy temperature
    .summary = Flattens the move priors of the position searched above 1 and sharpens them below 1.

# The engine option rootPolicyTemperatureEarly of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rootPolicyTemperatureEarly =
    .name = Opening root policy temperature
    .summary = The root policy temperature of the opening, easing into the normal one as the game goes on.
    .default = the root policy temperature

# The engine option rootFpuReductionMax of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rootFpuReductionMax =
    .name = Root unvisited-move reduction
    .summary = How much worse an unvisited move of the position searched is assumed to be.

# The engine option rootFpuLossProp of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rootFpuLossProp =
    .name = Root unvisited-move loss share
    .summary = Moves the value assumed for unvisited moves of the position searched towards a loss.
    .default = the unvisited-move loss share

# The engine option rootDesiredPerChildVisitsCoeff of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rootDesiredPerChildVisitsCoeff =
    .name = Root visits for every move
    .summary = Gives every move of the position searched some visits by its prior; 0 turns it off.

# The engine option rootPolicyOptimism of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rootPolicyOptimism =
    .name = Root policy optimism
    .summary = How much of the optimistic policy is mixed into the priors of the position searched.

## Options: Move ranking

# The engine option useLcbForSelection of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-useLcbForSelection =
    .name = Choose by confidence bound
    .summary = Picks the move whose value is best with high confidence, not simply the most visited one.

# The engine option lcbStdevs of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-lcbStdevs =
    .name = Confidence width
    .summary = How many standard deviations the confidence bound lies below the value.

# The engine option minVisitPropForLCB of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-minVisitPropForLCB =
    .name = Least visits for the bound
    .summary = The share of the best move's visits a move needs to be picked by its bound.

# The engine option useNonBuggyLcb of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-useNonBuggyLcb =
    .name = Corrected confidence bound
    .summary = Uses the corrected calculation of the confidence bound.

# The engine option chosenMoveSubtract of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-chosenMoveSubtract =
    .name = Visits taken off for the choice
    .summary = Takes this many visits off every move before the move is picked.

# The engine option chosenMovePrune of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-chosenMovePrune =
    .name = Least visits for the choice
    .summary = Leaves out moves with fewer visits than this when the move is picked.

## Options: Score and utility

# The engine option winLossUtilityFactor of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-winLossUtilityFactor =
    .name = Weight of winning
    .summary = How much winning or losing counts in the value the search maximises.

# The engine option staticScoreUtilityFactor of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-staticScoreUtilityFactor =
    .name = Weight of the score
    .summary = How much the expected score counts in that value.

# The engine option dynamicScoreUtilityFactor of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-dynamicScoreUtilityFactor =
    .name = Weight of the score around the expected result
    .summary = How much the score counts, measured from the result the position is expected to reach.

# The engine option dynamicScoreCenterZeroWeight of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-dynamicScoreCenterZeroWeight =
    .name = Pull towards an even score
    .summary = How far the centre of that measure is pulled towards an even result.

# The engine option dynamicScoreCenterScale of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-dynamicScoreCenterScale =
    .name = Dynamic score scale
    .summary = How many points the dynamic score measure spans.

# The engine option noResultUtilityForWhite of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-noResultUtilityForWhite =
    .name = Value of no result for White
    .summary = How good a game without a result is for White, from -1, a loss, to 1, a win.

# The engine option drawEquivalentWinsForWhite of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-drawEquivalentWinsForWhite =
    .name = Value of a draw for White
    .summary = How many wins a draw is worth to White, from 0 to 1.

# The engine option playoutDoublingAdvantage of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-playoutDoublingAdvantage =
    .name = Playout doubling advantage
    .summary = Plays as if one side searched 2 to this power times as much as the other.

# The engine option playoutDoublingAdvantagePla of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-playoutDoublingAdvantagePla =
    .name = Side with the advantage
    .summary = The player the playout doubling advantage is for.
    .default = the side to move

## Options: Passing

# The engine option conservativePass of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-conservativePass =
    .name = Careful passing
    .summary = Does not pass while a pass could end the game before everything is settled.

# The engine option fillDameBeforePass of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-fillDameBeforePass =
    .name = Fill neutral points first
    .summary = Fills the neutral points before passing.

# The engine option enablePassingHacks of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-enablePassingHacks =
    .name = Passing safeguards
    .summary = Checks the pass more carefully, so that the engine neither passes too early nor too late.

# The engine option enableMorePassingHacks of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-enableMorePassingHacks =
    .name = More passing safeguards
    .summary = Further checks that keep the engine from passing at the wrong moment.

# The engine option rootEndingBonusPoints of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rootEndingBonusPoints =
    .name = Ending bonus
    .summary = A bonus in points for moves that finish the game cleanly.

# The engine option rootPruneUselessMoves of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rootPruneUselessMoves =
    .name = Leave out useless moves
    .summary = Leaves out moves of the position searched that can only lose points.

# The engine option alwaysComputePassAliveUnderSuicideRules of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = Safe groups under suicide rules
    .summary = Whether groups that cannot be captured are worked out when suicide is allowed.

# The engine option excludeTerritoryAdjacentToAtari of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-excludeTerritoryAdjacentToAtari =
    .name = No territory next to atari
    .summary = Whether points next to stones in atari are left out of territory.

## Options: Symmetry

# The engine option rootNumSymmetriesToSample of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rootNumSymmetriesToSample =
    .name = Root symmetries
    .summary = In how many of the board's eight symmetries the position searched is evaluated, averaged.

# The engine option rootSymmetryPruning of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rootSymmetryPruning =
    .name = Leave out symmetric moves
    .summary = Searches only one of several moves that are the same by a symmetry of the position.

# The engine option nnRandomize of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-nnRandomize =
    .name = Random symmetry
    .summary = Evaluates each position in a randomly chosen symmetry.

# The engine option nnRandSeed of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-nnRandSeed =
    .name = Random seed
    .summary = The seed of the network's random choices.
    .default = a new seed at every start

# The engine option nnForcedSymmetry of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-nnForcedSymmetry =
    .name = Forced symmetry
    .summary = Evaluates every position in this one symmetry, 0 to 7.
    .default = not forced

## Options: Tree search

# The engine option useGraphSearch of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-useGraphSearch =
    .name = Graph search
    .summary = Shares the search of a position reached by different move orders.

# The engine option graphSearchRepBound of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-graphSearchRepBound =
    .name = Graph search repetition bound
    .summary = How far back repeated positions are told apart in graph search.

# The engine option graphSearchCatchUpLeakProb of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-graphSearchCatchUpLeakProb =
    .name = Graph search catch-up chance
    .summary = The chance that a shared position's value is brought up to date when it is reached again.

# The engine option nodeTableShardsPowerOfTwo of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-nodeTableShardsPowerOfTwo =
    .name = Node table parts (power of two)
    .summary = Splits the table of searched positions into 2 to this power parts, so that threads wait less.

# The engine option useEvalCache of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-useEvalCache =
    .name = Evaluation cache
    .summary = Keeps the results of well-searched positions for later searches to start from.

# The engine option evalCacheMinVisits of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-evalCacheMinVisits =
    .name = Evaluation cache least visits
    .summary = The visits a position needs before its result is kept.

## Options: Neural net and cache

# The engine option nnCacheSizePowerOfTwo of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-nnCacheSizePowerOfTwo =
    .name = Cache size (power of two)
    .summary = Keeps 2 to this power network evaluations, so that positions seen again cost nothing.
    .default = set by Memory on the Engine tab

# The engine option nnMutexPoolSizePowerOfTwo of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-nnMutexPoolSizePowerOfTwo =
    .name = Cache locks (power of two)
    .summary = How many locks, as a power of two, guard the cache.

# The engine option maxBoardSizeForNNBuffer of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-maxBoardSizeForNNBuffer =
    .name = Largest board
    .summary = The largest board the network's buffers are made for.

# The engine option maxBoardXSizeForNNBuffer of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-maxBoardXSizeForNNBuffer =
    .name = Largest board width
    .summary = The widest board the network's buffers are made for.

# The engine option maxBoardYSizeForNNBuffer of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-maxBoardYSizeForNNBuffer =
    .name = Largest board height
    .summary = The tallest board the network's buffers are made for.

# The engine option requireMaxBoardSize of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-requireMaxBoardSize =
    .name = Only the largest board
    .summary = Evaluates only boards of the largest size, which is a little faster.

# The engine option inputsUseNHWC of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-inputsUseNHWC =
    .name = Channels-last inputs
    .summary = Lays out the network's inputs with the channels last, which suits some backends better.
    .default = decided by the backend

# The engine option useFP16 of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-useFP16 =
    .name = Half precision
    .summary = Computes in 16-bit floating point, which is faster on GPUs that support it.

## Options: GPU

# The engine option nnMaxBatchSize of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-nnMaxBatchSize =
    .name = Max batch size
    .summary = The most positions the network evaluates in one batch.

# The engine option numNNServerThreadsPerModel of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-numNNServerThreadsPerModel =
    .name = Network threads
    .summary = How many threads feed the network; usually one per GPU.

# The engine option deviceToUse of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-deviceToUse =
    .name = Device
    .summary = The number of the GPU the network runs on.
    .default = device 0

## Options: CUDA

# The engine option cudaDeviceToUse of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cudaDeviceToUse =
    .name = CUDA device
    .summary = The number of the CUDA GPU the network runs on.
    .default = device 0

# The engine option cudaUseFP16 of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cudaUseFP16 =
    .name = CUDA half precision
    .summary = Computes in 16-bit floating point on the CUDA GPU.

# The engine option cudaUseNHWC of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cudaUseNHWC =
    .name = CUDA channels-last layout
    .summary = Lays out the network's data with the channels last on the CUDA GPU.

# The engine option cudaUse1x1Matmul of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1 as matrix product
    .summary = Computes 1×1 convolutions as matrix products.

# The engine option cudaDisableGraphSDPA of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cudaDisableGraphSDPA =
    .name = No CUDA graph attention
    .summary = Turns off the fused attention step of the CUDA graph.

# The engine option cudaUseMmaAttention of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cudaUseMmaAttention =
    .name = CUDA matrix-unit attention
    .summary = Computes attention with the GPU's matrix units.

# The engine option cudaShareModelWeights of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cudaShareModelWeights =
    .name = Share CUDA weights
    .summary = Keeps one copy of the network's weights for all threads on a GPU.

# The engine option cudaFuseResidualNorm of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cudaFuseResidualNorm =
    .name = Fuse CUDA residual and norm
    .summary = Computes the residual sum and the normalisation after it in one step.

# The engine option cudaCombineQKV of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cudaCombineQKV =
    .name = Combine CUDA query, key and value
    .summary = Computes the query, key and value of attention in one matrix product.

# The engine option cudaUseFusedFFN of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-cudaUseFusedFFN =
    .name = Fused CUDA feed-forward
    .summary = Computes the feed-forward block in one fused step.

## Options: TensorRT

# The engine option trtDeviceToUse of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-trtDeviceToUse =
    .name = TensorRT device
    .summary = The number of the GPU TensorRT runs on.
    .default = device 0

# The engine option trtUseFP16 of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-trtUseFP16 =
    .name = TensorRT half precision
    .summary = Builds the TensorRT engine in 16-bit floating point.

# The engine option trtTransformerNHWC of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-trtTransformerNHWC =
    .name = TensorRT channels-last transformer
    .summary = Lays out the transformer's data with the channels last in TensorRT.

# The engine option trtDisableOnnx of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-trtDisableOnnx =
    .name = TensorRT without ONNX
    .summary = Builds the TensorRT network directly instead of through ONNX.

# The engine option trtDumpDebugPlanToDir of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-trtDumpDebugPlanToDir =
    .name = TensorRT debug plan folder
    .summary = Writes the built TensorRT plan into this folder for inspection.
    .default = no plan is written

## Options: OpenCL

# The engine option openclDeviceToUse of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-openclDeviceToUse =
    .name = OpenCL device
    .summary = The number of the OpenCL device the network runs on.
    .default = the best device

# The engine option openclUseFP16 of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-openclUseFP16 =
    .name = OpenCL half precision
    .summary = Computes in 16-bit floating point on the OpenCL device.

# The engine option openclTunerFile of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-openclTunerFile =
    .name = OpenCL tuning file
    .summary = The file that holds the tuning results for this device.
    .default = chosen by the engine

# The engine option openclReTunePerBoardSize of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-openclReTunePerBoardSize =
    .name = Tune for each board size
    .summary = Tunes the OpenCL kernels anew for every board size.

## Options: Metal

# The engine option metalDeviceToUse of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-metalDeviceToUse =
    .name = Metal device
    .summary = Where the network runs: 0 on the GPU, 100 on the Neural Engine.

# The engine option metalUseFP16 of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-metalUseFP16 =
    .name = Metal half precision
    .summary = Computes in 16-bit floating point on the Metal device.

## Options: ROCm

# The engine option rocmDeviceToUse of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rocmDeviceToUse =
    .name = ROCm device
    .summary = The number of the ROCm GPU the network runs on.
    .default = device 0

# The engine option rocmUseFP16 of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rocmUseFP16 =
    .name = ROCm half precision
    .summary = Computes in 16-bit floating point on the ROCm GPU.

# The engine option rocmUseNHWC of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rocmUseNHWC =
    .name = ROCm channels-last layout
    .summary = Lays out the network's data with the channels last on the ROCm GPU.

# The engine option rocmUse1x1Matmul of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1 as matrix product
    .summary = Computes 1×1 convolutions as matrix products.

# The engine option rocmDisableFusedAttention of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rocmDisableFusedAttention =
    .name = No ROCm fused attention
    .summary = Turns off the fused attention step on the ROCm GPU.

# The engine option rocmShareModelWeights of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rocmShareModelWeights =
    .name = Share ROCm weights
    .summary = Keeps one copy of the network's weights for all threads on a GPU.

# The engine option rocmFuseResidualNorm of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-rocmFuseResidualNorm =
    .name = Fuse ROCm residual and norm
    .summary = Computes the residual sum and the normalisation after it in one step.

## Options: ONNX Runtime

# The engine option onnxDeviceToUse of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-onnxDeviceToUse =
    .name = ONNX device
    .summary = The number of the device ONNX Runtime runs the network on.
    .default = device 0

# The engine option onnxUseFP16 of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-onnxUseFP16 =
    .name = ONNX half precision
    .summary = Computes in 16-bit floating point with ONNX Runtime.

# The engine option onnxProvider of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-onnxProvider =
    .name = ONNX execution provider
    .summary = Which ONNX Runtime provider runs the network.
    .default = chosen by the build

# The engine option onnxOpenVINODeviceType of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-onnxOpenVINODeviceType =
    .name = OpenVINO device type
    .summary = The kind of device OpenVINO runs the network on, such as GPU or CPU.

# The engine option onnxOpenVINOCacheDir of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-onnxOpenVINOCacheDir =
    .name = OpenVINO cache folder
    .summary = The folder where OpenVINO keeps the networks it has compiled.
    .default = nothing is kept

# The engine option onnxOpenVINOPrecision of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-onnxOpenVINOPrecision =
    .name = OpenVINO precision
    .summary = The precision of the numbers OpenVINO computes with.
    .default = the provider's choice

# The engine option onnxOpenVINONumStreams of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-onnxOpenVINONumStreams =
    .name = OpenVINO streams
    .summary = How many streams OpenVINO runs side by side.
    .default = the provider's choice

# The engine option onnxPadBatch of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-onnxPadBatch =
    .name = Pad ONNX batches
    .summary = Fills every batch up to the full batch size.

# The engine option onnxSkipScale8 of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-onnxSkipScale8 =
    .name = Skip the ONNX scale-8 step
    .summary = Leaves out the scaling by 8 in the network's first layer.

# The engine option onnxTransformerNHWC of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-onnxTransformerNHWC =
    .name = ONNX channels-last transformer
    .summary = Lays out the transformer's data with the channels last with ONNX Runtime.

## Options: CPU

# The engine option numEigenThreadsPerModel of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-numEigenThreadsPerModel =
    .name = CPU threads
    .summary = How many processor threads compute the network.
    .default = one per core

# The engine option eigenUseFP16 of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-eigenUseFP16 =
    .name = CPU half precision
    .summary = Computes in 16-bit floating point on the processor.

## Options: Human imitation

# The engine option humanSLProfile of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does, .default the words shown while no value is set.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-humanSLProfile =
    .name = Human profile
    .summary = Which players a human-imitation model imitates, such as rank_5k.
    .default = none

# The engine option humanSLCpuctExploration of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-humanSLCpuctExploration =
    .name = Human-move exploration
    .summary = How much the search explores the moves a human would play.

# The engine option humanSLCpuctPermanent of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-humanSLCpuctPermanent =
    .name = Lasting human-move exploration
    .summary = Exploration of human moves that does not fade with more visits.

# The engine option humanSLRootExploreProbWeightless of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-humanSLRootExploreProbWeightless =
    .name = Root human moves, not counted
    .summary = The chance of trying a human move of the position searched without it counting in the value.

# The engine option humanSLRootExploreProbWeightful of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-humanSLRootExploreProbWeightful =
    .name = Root human moves, counted
    .summary = The chance of trying a human move of the position searched, counting in the value.

# The engine option humanSLPlaExploreProbWeightless of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-humanSLPlaExploreProbWeightless =
    .name = Own human moves, not counted
    .summary = The chance of trying a human move of the side to move deeper in the search, not counting in the value.

# The engine option humanSLPlaExploreProbWeightful of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-humanSLPlaExploreProbWeightful =
    .name = Own human moves, counted
    .summary = The chance of trying a human move of the side to move deeper in the search, counting in the value.

# The engine option humanSLOppExploreProbWeightless of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-humanSLOppExploreProbWeightless =
    .name = Opponent's human moves, not counted
    .summary = The chance of trying a human move of the opponent deeper in the search, not counting in the value.

# The engine option humanSLOppExploreProbWeightful of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-humanSLOppExploreProbWeightful =
    .name = Opponent's human moves, counted
    .summary = The chance of trying a human move of the opponent deeper in the search, counting in the value.

## Options: Logging

# The engine option logToStderr of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-logToStderr =
    .name = Log to the error output
    .summary = Copies the engine's log to its error output, which Help › Logs shows.

# The engine option logTimeStamp of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-logTimeStamp =
    .name = Time stamps
    .summary = Starts every log line with the time.

# The engine option logConfigContents of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-logConfigContents =
    .name = Log the configuration
    .summary = Writes the whole configuration into the log at start.

# The engine option logAllRequests of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-logAllRequests =
    .name = Log every query
    .summary = Writes every query the engine receives into the log.

# The engine option logAllResponses of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-logAllResponses =
    .name = Log every answer
    .summary = Writes every answer the engine sends into the log.

# The engine option logErrorsAndWarnings of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-logErrorsAndWarnings =
    .name = Log errors and warnings
    .summary = Writes the errors and warnings about queries into the log.

# The engine option logSearchInfo of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-logSearchInfo =
    .name = Log search details
    .summary = Writes the details of every search into the log.

## Options: Other

# The engine option antiMirror of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-antiMirror =
    .name = Against mirror play
    .summary = Plays to beat an opponent who copies every move by symmetry.

# The engine option avoidRepeatedPatternUtility of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-avoidRepeatedPatternUtility =
    .name = Avoid repeated shapes
    .summary = Lowers the value of moves that repeat shapes already on the board; below 0 favours them.

# The engine option forDeterministicTesting of the Advanced KataGo configuration tab: .name is its row's name, .summary one line on what it does.
# Room: the name about 40 characters in a narrow column; the summary one line of a tooltip.
katago-forDeterministicTesting =
    .name = Repeatable searches
    .summary = Makes every search come out the same, for testing; slower.

## Availability and checks

# Why the Human imitation section of the Advanced KataGo configuration tab never applies.
# Room: one line in the warning colour.
katago-unavailable-human-sl = Needs a human-imitation model, which Tavro.AI does not load.

# Why a section of the Advanced KataGo configuration tab does not apply here.
# Room: one line in the warning colour.
katago-unavailable-mac-only = Only on macOS.

# Why a section of the Advanced KataGo configuration tab does not apply on a Mac.
# Room: one line in the warning colour.
katago-unavailable-nvidia-on-mac = Needs an NVIDIA GPU, which a Mac does not have.

# Why a section of the Advanced KataGo configuration tab does not apply without an NVIDIA driver.
# Room: one line in the warning colour.
katago-unavailable-no-nvidia = Needs an NVIDIA GPU, and none was found.

# Why a section of the Advanced KataGo configuration tab does not apply to this build. $build: the build it is for; $have: this engine's build (CUDA, OpenCL, CPU, ...).
# Room: one line in the warning colour.
katago-unavailable-wrong-build = Only for the { $build } build; this engine is the { $have } build.

# Why the GPU section of the Advanced KataGo configuration tab does not apply to a processor build. $have: this engine's build.
# Room: one line in the warning colour.
katago-unavailable-gpu-build = Only for a GPU build; this engine is the { $have } build.

# Under a KataGo option whose stored value is refused: what it must be. $kind: between, whole, number, bool, one-of or text; $min, $max: the range; $choices: KataGo's own words.
# Room: one line in small text.
katago-must-be =
    { $kind ->
        [between] must be between { $min } and { $max }
        [whole] must be a whole number
        [number] must be a number
        [bool] must be true or false
        [one-of] must be one of { $choices }
       *[text] must be some text
    }
