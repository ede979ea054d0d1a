### Scenes: katago
### The engine's configuration options: the sections and options of the Advanced KataGo configuration tab.


## Sections

# @source dd1bbc28560a
# @by machine
katago-section-analysis = 분석
# @source ff046e257257
# @by machine
katago-section-limits = 탐색 한도
# @source 6bf691f95742
# @by machine
katago-section-threads = 탐색 스레드
# @source c3df3d0a51e7
# @by machine
katago-section-exploration = 탐색 폭
# @source 577054f11a2c
# @by machine
katago-section-root = 루트와 노이즈
# @source 88e8ddab2663
# @by machine
katago-section-ranking = 수 순위
# @source 4ff6b48f5edf
# @by machine
katago-section-utility = 집 수와 효용
# @source b03dd1247974
# @by machine
katago-section-passing = 패스
# @source 26e7094759a5
# @by machine
katago-section-symmetry = 대칭
# @source 127485284b14
# @by machine
katago-section-tree = 트리 탐색
# @source c82f020ee299
# @by machine
katago-section-neural-net = 신경망과 캐시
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
katago-section-human-sl = 사람 흉내
# @source af6a1e9ae4e7
# @by machine
katago-section-logging = 로그
# @source f532cb9908a0
# @by machine
katago-section-misc = 기타

## Options: Analysis

# @source 65e008356716
# @by machine
katago-numAnalysisThreads =
    .name = 동시에 탐색하는 국면 수
    .summary = 엔진이 병렬로 탐색하는 국면의 수입니다. 국면마다 자체 탐색 스레드가 있습니다.
# @source 443771ff8ac9
# @by machine
katago-numSearchThreadsPerAnalysisThread =
    .name = 국면당 스레드 수
    .summary = 동시에 탐색하는 각 국면에 주는 탐색 스레드의 수입니다.
# @source 451c1e598e71
# @by machine
katago-numSearchThreads =
    .name = 탐색 스레드 수
    .summary = 한 국면을 함께 탐색하는 스레드의 수입니다. 강력한 GPU에서는 많을수록 빠릅니다.
    .default = 연속 분석 중에는 32, 그 외에는 국면당 스레드 수
# @source 29ad21a72b03
# @by machine
katago-analysisPVLen =
    .name = 변화도 길이
    .summary = 각 후보 수의 최선 변화도를 몇 수까지 보고할지 정합니다.
# @source 1e62b66bd8fc
# @by machine
katago-warnUnusedFields =
    .name = 사용하지 않는 키 경고
    .summary = 엔진이 사용하지 않는 설정 키에 대해 엔진 로그에 경고를 씁니다.
# @source 8470ebfdf36d
# @by machine
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = 처음의 연속된 흑 수는 접바둑
    .summary = 흑이 여러 수를 연달아 두며 시작하는 기보를 접바둑으로 읽습니다.
# @source bece482bfae0
# @by machine
katago-preventCleanupPhase =
    .name = 정리 단계 없음
    .summary = 양쪽이 모두 패스한 뒤 대국이 정리 단계로 넘어가지 않게 합니다.
# @source 6e53b7a17649
# @by machine
katago-ignorePreRootHistory =
    .name = 이전 수순 무시
    .summary = 국면에 이른 수순 없이 국면을 탐색합니다. 패 판정에는 사용합니다.
# @source 053101d97cce
# @by machine
katago-ignoreAllHistory =
    .name = 모든 기록 무시
    .summary = 이전에 아무 수도 두지 않은 것처럼 국면을 탐색합니다. 패 판정에도 사용하지 않습니다.

## Options: Search limits

# @source 6498874587e2
# @by machine
katago-maxVisits =
    .name = 최대 방문 수
    .summary = 엔진이 한 번의 탐색에 쓰는 방문 수의 상한입니다.
    .default = 설정 › 분석 › 탐색량에서 빠른 방문 수와 최대 방문 수를 바꾸세요
# @source 595a9afd782f
# @by machine
katago-maxPlayouts =
    .name = 최대 플레이아웃 수
    .summary = 한 번의 탐색에서 새로 하는 플레이아웃의 상한입니다. 이전 탐색에서 이어받은 방문은 세지 않습니다.
    .default = 제한 없음
# @source 3f70fddf1919
# @by machine
katago-searchFactorAfterOnePass =
    .name = 한 번 패스 후 탐색
    .summary = 한쪽이 패스한 뒤 탐색을 이 배율만큼 줄입니다.
# @source 8a19cea3802b
# @by machine
katago-searchFactorAfterTwoPass =
    .name = 두 번 패스 후 탐색
    .summary = 연속 두 번 패스한 뒤 탐색을 이 배율만큼 줄입니다.
# @source 0eaa8268855f
# @by machine
katago-futileVisitsThreshold =
    .name = 헛된 방문 기준
    .summary = 더 이상 최선의 수를 따라잡을 수 없는 수는 방문하지 않습니다.
    .default = 끔

## Options: Search threads

# @source a03f13b5e1b9
# @by machine
katago-minPlayoutsPerThread =
    .name = 스레드당 최소 플레이아웃
    .summary = 작은 탐색에서는 스레드를 줄여 각 스레드가 적어도 이만큼 플레이아웃을 하게 합니다.
# @source c0616b45b42f
# @by machine
katago-numVirtualLossesPerThread =
    .name = 스레드당 가상 손실
    .summary = 탐색 중인 변화에서 다른 스레드를 얼마나 강하게 떼어 놓을지 정합니다.

## Options: Exploration

# @source 12a66e7e673a
# @by machine
katago-cpuctExploration =
    .name = 탐색 폭
    .summary = 현재 최선의 수보다 방문이 적은 수를 얼마나 우선할지 정합니다.
# @source a363305f8151
# @by machine
katago-cpuctExplorationLog =
    .name = 탐색 폭의 증가
    .summary = 방문 수에 따라 탐색 폭이 얼마나 늘어날지 정합니다.
# @source 5dc3ffc7ec57
# @by machine
katago-cpuctExplorationBase =
    .name = 탐색 폭 증가의 기준
    .summary = 탐색 폭이 늘어나기 시작하는 방문 수입니다.
# @source 256a0f508646
# @by machine
katago-cpuctUtilityStdevPrior =
    .name = 가정한 평가값 분산
    .summary = 탐색하기 전의 수에 가정하는 평가값의 분산입니다.
# @source 35ba7f1e9ae5
# @by machine
katago-cpuctUtilityStdevPriorWeight =
    .name = 가정한 분산의 가중치
    .summary = 가정한 평가값 분산을 방문 몇 번으로 볼지 정합니다.
# @source 7c32b3f40b66
# @by machine
katago-cpuctUtilityStdevScale =
    .name = 분산에 따른 탐색 조정
    .summary = 측정한 평가값 분산으로 탐색 폭을 얼마나 조정할지 정합니다. 0이면 끕니다.
# @source 289e8d907ea5
# @by machine
katago-fpuReductionMax =
    .name = 미방문 수 감점
    .summary = 방문하지 않은 수를 그 국면보다 얼마나 나쁘다고 가정할지 정합니다.
# @source 43fae2b9d008
# @by machine
katago-fpuLossProp =
    .name = 미방문 수의 패배 쪽 비율
    .summary = 방문하지 않은 수에 가정하는 평가값을 이 비율만큼 패배 쪽으로 옮깁니다.
# @source af6f74369c26
# @by machine
katago-fpuParentWeightByVisitedPolicy =
    .name = 방문한 정책에 따른 부모 가중치
    .summary = 방문하지 않은 수에 쓰는 국면 자체의 평가값을 이미 방문한 정책의 비율로 가중합니다.
# @source 7a9e974ce2a9
# @by machine
katago-fpuParentWeightByVisitedPolicyPow =
    .name = 부모 가중치 지수
    .summary = 그 가중치에 쓰는 방문한 정책 비율의 거듭제곱 지수입니다.
# @source 63d7d7f5c7d2
# @by machine
katago-fpuParentWeight =
    .name = 부모 평가값 가중치
    .summary = 방문하지 않은 수에 가정하는 평가값에 국면 자체의 평가값을 얼마나 섞을지 정합니다.
# @source d20b41fbe42b
# @by machine
katago-policyOptimism =
    .name = 정책 낙관도
    .summary = 네트워크의 낙관적 정책을 수의 사전 확률에 얼마나 섞을지 정합니다.
# @source a0aaaf2f5aa4
# @by machine
katago-valueWeightExponent =
    .name = 평가값 가중치 지수
    .summary = 평가값을 평균할 때 확실히 판단된 수를 얼마나 더 무겁게 셀지 정합니다.
# @source 1f3f62e4809a
# @by machine
katago-useNoisePruning =
    .name = 노이즈 가지치기
    .summary = 평가값을 평균할 때 우연히 약한 수로 간 방문을 빼고 계산합니다.
# @source 56c74936acd7
# @by machine
katago-noisePruneUtilityScale =
    .name = 노이즈 가지치기 척도
    .summary = 방문을 빼기 전에 수가 최선의 평가값보다 얼마나 낮아야 하는지 정합니다.
# @source 7dcd214ce780
# @by machine
katago-noisePruningCap =
    .name = 노이즈 가지치기 상한
    .summary = 노이즈 가지치기가 한 수에서 뺄 수 있는 방문 수의 상한입니다.
    .default = 제한 없음
# @source c2f464b5e2fa
# @by machine
katago-useUncertainty =
    .name = 불확실성 사용
    .summary = 네트워크 자체의 불확실성 추정으로 수의 평가값을 가중합니다.
# @source 1254abf7252e
# @by machine
katago-uncertaintyCoeff =
    .name = 불확실성 계수
    .summary = 불확실성이 평가값의 가중치를 얼마나 낮출지 정합니다.
# @source d85b1eff1799
# @by machine
katago-uncertaintyExponent =
    .name = 불확실성 지수
    .summary = 그 가중치에 쓰는 불확실성의 거듭제곱 지수입니다.
# @source 8718d2fa6ac8
# @by machine
katago-uncertaintyMaxWeight =
    .name = 불확실성 최대 가중치
    .summary = 확실한 평가값이 불확실한 평가값에 대해 가질 수 있는 최대 가중치입니다.
# @source 968f20d7282a
# @by machine
katago-nnPolicyTemperature =
    .name = 정책 온도
    .summary = 네트워크의 사전 확률을 1보다 크면 평평하게, 1보다 작으면 뾰족하게 만듭니다.
# @source 6b956b72c8e7
# @by machine
katago-subtreeValueBiasFactor =
    .name = 하위 트리 평가값 보정
    .summary = 탐색의 다른 곳에서 같은 모양에 나타난 오차로 네트워크의 평가값을 보정합니다.
# @source 2094c37d9c6d
# @by machine
katago-subtreeValueBiasFreeProp =
    .name = 하위 트리 보정의 즉시 비율
    .summary = 방문의 뒷받침 없이도 적용하는 보정의 비율입니다.
# @source 94c2fcb07759
# @by machine
katago-subtreeValueBiasWeightExponent =
    .name = 하위 트리 보정 지수
    .summary = 뒷받침하는 방문에 따라 보정이 가중치를 얻는 속도입니다.

## Options: Root and noise

# @source f29251f2f603
# @by machine
katago-rootNoiseEnabled =
    .name = 루트 노이즈
    .summary = 탐색하는 국면의 사전 확률에 무작위 노이즈를 더해 다른 수도 시도하게 합니다.
# @source 56203ccf760b
# @by machine
katago-rootDirichletNoiseTotalConcentration =
    .name = 노이즈 집중도
    .summary = 노이즈를 수들에 얼마나 고르게 나눌지 정합니다. 낮을수록 적은 수에 몰립니다.
# @source 0a16281d8ba2
# @by machine
katago-rootDirichletNoiseWeight =
    .name = 노이즈 가중치
    .summary = 사전 확률 중 노이즈로 바꾸는 비율입니다.
# @source 0d55bab52de2
# @by machine
katago-rootPolicyTemperature =
    .name = 루트 정책 온도
    .summary = 탐색하는 국면의 사전 확률을 1보다 크면 평평하게, 1보다 작으면 뾰족하게 만듭니다.
# @source 24501a6eb69b
# @by machine
katago-rootPolicyTemperatureEarly =
    .name = 초반 루트 정책 온도
    .summary = 초반의 루트 정책 온도로, 대국이 진행되면서 보통 온도로 바뀝니다.
    .default = 루트 정책 온도와 같음
# @source 85ce3df861b5
# @by machine
katago-rootFpuReductionMax =
    .name = 루트 미방문 수 감점
    .summary = 탐색하는 국면에서 방문하지 않은 수를 얼마나 나쁘다고 가정할지 정합니다.
# @source 8d7e9a8384c4
# @by machine
katago-rootFpuLossProp =
    .name = 루트 미방문 수의 패배 쪽 비율
    .summary = 탐색하는 국면에서 방문하지 않은 수에 가정하는 평가값을 패배 쪽으로 옮깁니다.
    .default = 미방문 수의 패배 쪽 비율과 같음
# @source 978cdc170a1d
# @by machine
katago-rootDesiredPerChildVisitsCoeff =
    .name = 루트의 모든 수에 방문
    .summary = 탐색하는 국면의 모든 수에 사전 확률에 따라 약간의 방문을 줍니다. 0이면 끕니다.
# @source bea4ec7e871f
# @by machine
katago-rootPolicyOptimism =
    .name = 루트 정책 낙관도
    .summary = 탐색하는 국면의 사전 확률에 낙관적 정책을 얼마나 섞을지 정합니다.

## Options: Move ranking

# @source 5b1bd49c16cc
# @by machine
katago-useLcbForSelection =
    .name = 신뢰 하한으로 선택
    .summary = 단순히 가장 많이 방문한 수가 아니라, 높은 확신으로 평가값이 가장 좋은 수를 고릅니다.
# @source 199e2d208566
# @by machine
katago-lcbStdevs =
    .name = 신뢰 폭
    .summary = 신뢰 하한이 평가값보다 표준편차 몇 개만큼 아래에 있는지 정합니다.
# @source 752a30bc2b8f
# @by machine
katago-minVisitPropForLCB =
    .name = 하한에 필요한 방문
    .summary = 신뢰 하한으로 선택되려면 최선의 수의 방문 수 대비 필요한 비율입니다.
# @source ef0df1047b04
# @by machine
katago-useNonBuggyLcb =
    .name = 수정된 신뢰 하한
    .summary = 신뢰 하한의 수정된 계산을 사용합니다.
# @source 78b309476f31
# @by machine
katago-chosenMoveSubtract =
    .name = 선택 시 빼는 방문
    .summary = 수를 고르기 전에 각 수에서 이만큼 방문을 뺍니다.
# @source 113cd485eceb
# @by machine
katago-chosenMovePrune =
    .name = 선택에 필요한 최소 방문
    .summary = 수를 고를 때 방문이 이보다 적은 수는 제외합니다.

## Options: Score and utility

# @source da503bb65f93
# @by machine
katago-winLossUtilityFactor =
    .name = 승패의 가중치
    .summary = 탐색이 최대화하는 평가에서 이기고 지는 것이 얼마나 중요한지 정합니다.
# @source 7546581ddab3
# @by machine
katago-staticScoreUtilityFactor =
    .name = 집 수의 가중치
    .summary = 그 평가에서 예상 집 수가 얼마나 중요한지 정합니다.
# @source 790cec0ef5b2
# @by machine
katago-dynamicScoreUtilityFactor =
    .name = 예상 결과 기준 집 수의 가중치
    .summary = 국면에서 예상되는 결과를 기준으로 잰 집 수가 얼마나 중요한지 정합니다.
# @source 64ce280eb849
# @by machine
katago-dynamicScoreCenterZeroWeight =
    .name = 비긴 결과 쪽으로 당기기
    .summary = 그 기준을 대등한 결과 쪽으로 얼마나 당길지 정합니다.
# @source ce41c56eedb3
# @by machine
katago-dynamicScoreCenterScale =
    .name = 동적 집 수 척도
    .summary = 동적 집 수 평가가 몇 집의 폭을 갖는지 정합니다.
# @source e69063caa713
# @by machine
katago-noResultUtilityForWhite =
    .name = 무결과의 백 가치
    .summary = 결과 없는 대국이 백에게 얼마나 좋은지입니다. -1은 패배, 1은 승리입니다.
# @source cad00856339b
# @by machine
katago-drawEquivalentWinsForWhite =
    .name = 비김의 백 가치
    .summary = 비김이 백에게 몇 승에 해당하는지입니다. 0부터 1까지입니다.
# @source cf0e5a6b07e3
# @by machine
katago-playoutDoublingAdvantage =
    .name = 플레이아웃 배가 우위
    .summary = 한쪽이 다른 쪽보다 2의 이 값 제곱배 더 탐색하는 것처럼 둡니다.
# @source 3a24f608af8c
# @by machine
katago-playoutDoublingAdvantagePla =
    .name = 우위를 가진 쪽
    .summary = 플레이아웃 배가 우위를 받는 대국자입니다.
    .default = 둘 차례인 쪽

## Options: Passing

# @source 289cfb26178c
# @by machine
katago-conservativePass =
    .name = 신중한 패스
    .summary = 모든 것이 정리되기 전에 대국이 끝날 수 있는 동안에는 패스하지 않습니다.
# @source 82c21d3d82bc
# @by machine
katago-fillDameBeforePass =
    .name = 공배 먼저 메우기
    .summary = 패스하기 전에 공배를 메웁니다.
# @source 9ffaf9a0403c
# @by machine
katago-enablePassingHacks =
    .name = 패스 안전장치
    .summary = 패스를 더 신중하게 확인해 엔진이 너무 이르지도 늦지도 않게 패스하게 합니다.
# @source 853995d3777d
# @by machine
katago-enableMorePassingHacks =
    .name = 추가 패스 안전장치
    .summary = 엔진이 엉뚱한 때에 패스하지 않도록 하는 추가 확인입니다.
# @source 9c307defa6d6
# @by machine
katago-rootEndingBonusPoints =
    .name = 종국 보너스
    .summary = 대국을 깔끔하게 끝내는 수에 주는 집 단위의 보너스입니다.
# @source de0c489d1bd7
# @by machine
katago-rootPruneUselessMoves =
    .name = 쓸모없는 수 제외
    .summary = 탐색하는 국면에서 집을 잃기만 하는 수를 제외합니다.
# @source 758f629b4989
# @by machine
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = 자살수 허용 규칙의 안전한 돌
    .summary = 자살수가 허용될 때 잡히지 않는 돌을 계산할지 정합니다.
# @source f8aaa02e7a17
# @by machine
katago-excludeTerritoryAdjacentToAtari =
    .name = 단수 옆은 집이 아님
    .summary = 단수인 돌 옆의 점을 집에서 뺄지 정합니다.

## Options: Symmetry

# @source 474a7d1d1e9e
# @by machine
katago-rootNumSymmetriesToSample =
    .name = 루트 대칭
    .summary = 탐색하는 국면을 판의 대칭 8가지 중 몇 가지로 평가해 평균할지 정합니다.
# @source 05fb10c2c940
# @by machine
katago-rootSymmetryPruning =
    .name = 대칭인 수 제외
    .summary = 국면의 대칭으로 같은 여러 수 중 하나만 탐색합니다.
# @source 8e8407801453
# @by machine
katago-nnRandomize =
    .name = 무작위 대칭
    .summary = 각 국면을 무작위로 고른 대칭으로 평가합니다.
# @source c8d8e6585fb6
# @by machine
katago-nnRandSeed =
    .name = 난수 시드
    .summary = 네트워크의 무작위 선택에 쓰는 시드입니다.
    .default = 시작할 때마다 새 시드
# @source c83e00cecb37
# @by machine
katago-nnForcedSymmetry =
    .name = 고정 대칭
    .summary = 모든 국면을 이 한 가지 대칭으로 평가합니다. 0부터 7까지입니다.
    .default = 고정하지 않음

## Options: Tree search

# @source 05cb8db131da
# @by machine
katago-useGraphSearch =
    .name = 그래프 탐색
    .summary = 다른 수순으로 도달한 같은 국면의 탐색을 공유합니다.
# @source 20acba5146f0
# @by machine
katago-graphSearchRepBound =
    .name = 그래프 탐색 반복 범위
    .summary = 그래프 탐색에서 반복된 국면을 얼마나 거슬러 올라가 구별할지 정합니다.
# @source 9a846710bba8
# @by machine
katago-graphSearchCatchUpLeakProb =
    .name = 그래프 탐색 갱신 확률
    .summary = 공유하는 국면에 다시 도달했을 때 그 평가값을 갱신할 확률입니다.
# @source 1503a8835b58
# @by machine
katago-nodeTableShardsPowerOfTwo =
    .name = 노드 표 분할 수(2의 거듭제곱)
    .summary = 탐색한 국면의 표를 2의 이 값 제곱개로 나눠 스레드의 대기를 줄입니다.
# @source 839974e9dded
# @by machine
katago-useEvalCache =
    .name = 평가 캐시
    .summary = 잘 탐색한 국면의 결과를 보관해 이후 탐색의 출발점으로 씁니다.
# @source f4fc4b9cc1a3
# @by machine
katago-evalCacheMinVisits =
    .name = 평가 캐시 최소 방문
    .summary = 결과를 보관하기 전에 국면에 필요한 방문 수입니다.

## Options: Neural net and cache

# @source 5fd33e90f125
# @by machine
katago-nnCacheSizePowerOfTwo =
    .name = 캐시 크기(2의 거듭제곱)
    .summary = 네트워크 평가를 2의 이 값 제곱개 보관해 다시 나온 국면은 비용이 들지 않게 합니다.
    .default = 엔진 탭의 메모리에서 정함
# @source 259e7bda6114
# @by machine
katago-nnMutexPoolSizePowerOfTwo =
    .name = 캐시 잠금 수(2의 거듭제곱)
    .summary = 캐시를 보호하는 잠금의 수를 2의 거듭제곱으로 정합니다.
# @source 5903f01a54f3
# @by machine
katago-maxBoardSizeForNNBuffer =
    .name = 최대 바둑판
    .summary = 네트워크 버퍼를 준비하는 가장 큰 바둑판입니다.
# @source f2e19bdc14f1
# @by machine
katago-maxBoardXSizeForNNBuffer =
    .name = 최대 바둑판 너비
    .summary = 네트워크 버퍼를 준비하는 가장 넓은 바둑판입니다.
# @source 315932f4249e
# @by machine
katago-maxBoardYSizeForNNBuffer =
    .name = 최대 바둑판 높이
    .summary = 네트워크 버퍼를 준비하는 가장 높은 바둑판입니다.
# @source b0d173b10a0a
# @by machine
katago-requireMaxBoardSize =
    .name = 가장 큰 바둑판만
    .summary = 가장 큰 크기의 바둑판만 평가합니다. 조금 더 빠릅니다.
# @source d58617b3e054
# @by machine
katago-inputsUseNHWC =
    .name = 채널 후치 입력
    .summary = 네트워크 입력을 채널을 마지막에 두어 배치합니다. 일부 백엔드에 더 잘 맞습니다.
    .default = 백엔드가 결정
# @source ede7c53fb732
# @by machine
katago-useFP16 =
    .name = 반정밀도
    .summary = 16비트 부동소수점으로 계산합니다. 지원하는 GPU에서는 더 빠릅니다.

## Options: GPU

# @source fc7823406e2f
# @by machine
katago-nnMaxBatchSize =
    .name = 최대 배치 크기
    .summary = 네트워크가 한 배치에서 평가하는 국면의 상한입니다.
# @source 99053602efb2
# @by machine
katago-numNNServerThreadsPerModel =
    .name = 네트워크 스레드 수
    .summary = 네트워크에 국면을 보내는 스레드의 수입니다. 보통 GPU마다 하나입니다.
# @source b3d05898e16e
# @by machine
katago-deviceToUse =
    .name = 장치
    .summary = 네트워크를 실행할 GPU의 번호입니다.
    .default = 장치 0

## Options: CUDA

# @source fb321ef98343
# @by machine
katago-cudaDeviceToUse =
    .name = CUDA 장치
    .summary = 네트워크를 실행할 CUDA GPU의 번호입니다.
    .default = 장치 0
# @source 5fbfb1b76114
# @by machine
katago-cudaUseFP16 =
    .name = CUDA 반정밀도
    .summary = CUDA GPU에서 16비트 부동소수점으로 계산합니다.
# @source 780402c6657e
# @by machine
katago-cudaUseNHWC =
    .name = CUDA 채널 후치 배치
    .summary = CUDA GPU에서 네트워크 데이터를 채널을 마지막에 두어 배치합니다.
# @source bd5acdd8cb86
# @by machine
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1을 행렬곱으로
    .summary = 1×1 합성곱을 행렬곱으로 계산합니다.
# @source 132b83af4d44
# @by machine
katago-cudaDisableGraphSDPA =
    .name = CUDA 그래프 어텐션 끄기
    .summary = CUDA 그래프의 융합 어텐션 단계를 끕니다.
# @source b78a10e60001
# @by machine
katago-cudaUseMmaAttention =
    .name = CUDA 행렬 유닛 어텐션
    .summary = GPU의 행렬 유닛으로 어텐션을 계산합니다.
# @source fb691e2f2a51
# @by machine
katago-cudaShareModelWeights =
    .name = CUDA 가중치 공유
    .summary = 한 GPU의 모든 스레드가 네트워크 가중치를 한 벌만 씁니다.
# @source 64abcad3bcfd
# @by machine
katago-cudaFuseResidualNorm =
    .name = CUDA 잔차와 정규화 융합
    .summary = 잔차 덧셈과 그 뒤의 정규화를 한 단계로 계산합니다.
# @source bb28fbe75213
# @by machine
katago-cudaCombineQKV =
    .name = CUDA 쿼리·키·값 결합
    .summary = 어텐션의 쿼리, 키, 값을 하나의 행렬곱으로 계산합니다.
# @source 987a664df9d3
# @by machine
katago-cudaUseFusedFFN =
    .name = CUDA 융합 피드포워드
    .summary = 피드포워드 블록을 하나의 융합 단계로 계산합니다.

## Options: TensorRT

# @source 0bb84f61b0df
# @by machine
katago-trtDeviceToUse =
    .name = TensorRT 장치
    .summary = TensorRT를 실행할 GPU의 번호입니다.
    .default = 장치 0
# @source 97f85c145ca6
# @by machine
katago-trtUseFP16 =
    .name = TensorRT 반정밀도
    .summary = TensorRT 엔진을 16비트 부동소수점으로 빌드합니다.
# @source 0e4703496c77
# @by machine
katago-trtTransformerNHWC =
    .name = TensorRT 트랜스포머 채널 후치
    .summary = TensorRT에서 트랜스포머 데이터를 채널을 마지막에 두어 배치합니다.
# @source 88f2dc093b88
# @by machine
katago-trtDisableOnnx =
    .name = ONNX 없는 TensorRT
    .summary = ONNX를 거치지 않고 TensorRT 네트워크를 직접 빌드합니다.
# @source 9121cdcbf5b1
# @by machine
katago-trtDumpDebugPlanToDir =
    .name = TensorRT 디버그 플랜 폴더
    .summary = 빌드한 TensorRT 플랜을 검사용으로 이 폴더에 씁니다.
    .default = 플랜을 쓰지 않음

## Options: OpenCL

# @source 32eb6faccbf6
# @by machine
katago-openclDeviceToUse =
    .name = OpenCL 장치
    .summary = 네트워크를 실행할 OpenCL 장치의 번호입니다.
    .default = 가장 좋은 장치
# @source 1f02b2be1995
# @by machine
katago-openclUseFP16 =
    .name = OpenCL 반정밀도
    .summary = OpenCL 장치에서 16비트 부동소수점으로 계산합니다.
# @source 2b81c3465ba8
# @by machine
katago-openclTunerFile =
    .name = OpenCL 튜닝 파일
    .summary = 이 장치의 튜닝 결과를 담는 파일입니다.
    .default = 엔진이 선택
# @source 15904071f097
# @by machine
katago-openclReTunePerBoardSize =
    .name = 바둑판 크기마다 튜닝
    .summary = 바둑판 크기마다 OpenCL 커널을 다시 튜닝합니다.

## Options: Metal

# @source 7879ae0cd6e8
# @by machine
katago-metalDeviceToUse =
    .name = Metal 장치
    .summary = 네트워크를 실행할 곳입니다. 0은 GPU, 100은 Neural Engine입니다.
# @source 4f239aecc125
# @by machine
katago-metalUseFP16 =
    .name = Metal 반정밀도
    .summary = Metal 장치에서 16비트 부동소수점으로 계산합니다.

## Options: ROCm

# @source ed568c132962
# @by machine
katago-rocmDeviceToUse =
    .name = ROCm 장치
    .summary = 네트워크를 실행할 ROCm GPU의 번호입니다.
    .default = 장치 0
# @source 40f42d991907
# @by machine
katago-rocmUseFP16 =
    .name = ROCm 반정밀도
    .summary = ROCm GPU에서 16비트 부동소수점으로 계산합니다.
# @source e6b4b5a60cc4
# @by machine
katago-rocmUseNHWC =
    .name = ROCm 채널 후치 배치
    .summary = ROCm GPU에서 네트워크 데이터를 채널을 마지막에 두어 배치합니다.
# @source 5641c5e9dcc4
# @by machine
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1을 행렬곱으로
    .summary = 1×1 합성곱을 행렬곱으로 계산합니다.
# @source 8edb68619ca1
# @by machine
katago-rocmDisableFusedAttention =
    .name = ROCm 융합 어텐션 끄기
    .summary = ROCm GPU에서 융합 어텐션 단계를 끕니다.
# @source 471c4c686e07
# @by machine
katago-rocmShareModelWeights =
    .name = ROCm 가중치 공유
    .summary = 한 GPU의 모든 스레드가 네트워크 가중치를 한 벌만 씁니다.
# @source 5dfed1d6b4ae
# @by machine
katago-rocmFuseResidualNorm =
    .name = ROCm 잔차와 정규화 융합
    .summary = 잔차 덧셈과 그 뒤의 정규화를 한 단계로 계산합니다.

## Options: ONNX Runtime

# @source 88e59c77557b
# @by machine
katago-onnxDeviceToUse =
    .name = ONNX 장치
    .summary = ONNX Runtime이 네트워크를 실행할 장치의 번호입니다.
    .default = 장치 0
# @source 33786e74cf26
# @by machine
katago-onnxUseFP16 =
    .name = ONNX 반정밀도
    .summary = ONNX Runtime에서 16비트 부동소수점으로 계산합니다.
# @source d86befe03402
# @by machine
katago-onnxProvider =
    .name = ONNX 실행 공급자
    .summary = 네트워크를 실행할 ONNX Runtime 공급자입니다.
    .default = 빌드가 선택
# @source 0406b915bde8
# @by machine
katago-onnxOpenVINODeviceType =
    .name = OpenVINO 장치 종류
    .summary = OpenVINO가 네트워크를 실행할 장치의 종류입니다. GPU나 CPU 등입니다.
# @source c4a2c5461f93
# @by machine
katago-onnxOpenVINOCacheDir =
    .name = OpenVINO 캐시 폴더
    .summary = OpenVINO가 컴파일한 네트워크를 보관하는 폴더입니다.
    .default = 아무것도 보관하지 않음
# @source faaca58dab91
# @by machine
katago-onnxOpenVINOPrecision =
    .name = OpenVINO 정밀도
    .summary = OpenVINO가 계산에 쓰는 숫자의 정밀도입니다.
    .default = 공급자의 선택
# @source e44d43436f3b
# @by machine
katago-onnxOpenVINONumStreams =
    .name = OpenVINO 스트림 수
    .summary = OpenVINO가 나란히 실행하는 스트림의 수입니다.
    .default = 공급자의 선택
# @source 1467654dc483
# @by machine
katago-onnxPadBatch =
    .name = ONNX 배치 채우기
    .summary = 각 배치를 최대 배치 크기까지 채웁니다.
# @source af828f374f78
# @by machine
katago-onnxSkipScale8 =
    .name = ONNX 8배 스케일 생략
    .summary = 네트워크 첫 층의 8배 스케일링을 생략합니다.
# @source fdcc473161e3
# @by machine
katago-onnxTransformerNHWC =
    .name = ONNX 트랜스포머 채널 후치
    .summary = ONNX Runtime에서 트랜스포머 데이터를 채널을 마지막에 두어 배치합니다.

## Options: CPU

# @source af183dace304
# @by machine
katago-numEigenThreadsPerModel =
    .name = CPU 스레드 수
    .summary = 네트워크를 계산하는 프로세서 스레드의 수입니다.
    .default = 코어마다 하나
# @source e66adca6c10e
# @by machine
katago-eigenUseFP16 =
    .name = CPU 반정밀도
    .summary = 프로세서에서 16비트 부동소수점으로 계산합니다.

## Options: Human imitation

# @source 7285091170bc
# @by machine
katago-humanSLProfile =
    .name = 사람 프로필
    .summary = 사람 모방 모델이 흉내 내는 기사들입니다. 예: rank_5k.
    .default = 없음
# @source 17b158531c95
# @by machine
katago-humanSLCpuctExploration =
    .name = 사람 수 탐색
    .summary = 사람이 둘 만한 수를 탐색이 얼마나 살펴볼지 정합니다.
# @source 26f983f5ebf0
# @by machine
katago-humanSLCpuctPermanent =
    .name = 지속적인 사람 수 탐색
    .summary = 방문이 늘어도 줄지 않는 사람 수의 탐색입니다.
# @source d7367d8b566b
# @by machine
katago-humanSLRootExploreProbWeightless =
    .name = 루트의 사람 수(평가에 미포함)
    .summary = 탐색하는 국면에서 사람의 수를 평가값에 넣지 않고 시도할 확률입니다.
# @source d6bcf8f2233f
# @by machine
katago-humanSLRootExploreProbWeightful =
    .name = 루트의 사람 수(평가에 포함)
    .summary = 탐색하는 국면에서 사람의 수를 평가값에 넣어 시도할 확률입니다.
# @source 4b1627cfc07b
# @by machine
katago-humanSLPlaExploreProbWeightless =
    .name = 자신의 사람 수(평가에 미포함)
    .summary = 탐색 깊은 곳에서 둘 차례인 쪽의 사람 수를 평가값에 넣지 않고 시도할 확률입니다.
# @source 04f50f2614d9
# @by machine
katago-humanSLPlaExploreProbWeightful =
    .name = 자신의 사람 수(평가에 포함)
    .summary = 탐색 깊은 곳에서 둘 차례인 쪽의 사람 수를 평가값에 넣어 시도할 확률입니다.
# @source 6a448930f206
# @by machine
katago-humanSLOppExploreProbWeightless =
    .name = 상대의 사람 수(평가에 미포함)
    .summary = 탐색 깊은 곳에서 상대의 사람 수를 평가값에 넣지 않고 시도할 확률입니다.
# @source 13e82a4935c2
# @by machine
katago-humanSLOppExploreProbWeightful =
    .name = 상대의 사람 수(평가에 포함)
    .summary = 탐색 깊은 곳에서 상대의 사람 수를 평가값에 넣어 시도할 확률입니다.

## Options: Logging

# @source 0515643479cb
# @by machine
katago-logToStderr =
    .name = 오류 출력에 로그
    .summary = 엔진 로그를 오류 출력에도 복사합니다. 도움말 › 로그에서 볼 수 있습니다.
# @source 0042380f959a
# @by machine
katago-logTimeStamp =
    .name = 타임스탬프
    .summary = 로그의 각 줄을 시각으로 시작합니다.
# @source 9be9ce3e2120
# @by machine
katago-logConfigContents =
    .name = 설정 로그
    .summary = 시작할 때 전체 설정을 로그에 씁니다.
# @source 77c4ed1ea4af
# @by machine
katago-logAllRequests =
    .name = 모든 쿼리 로그
    .summary = 엔진이 받는 모든 쿼리를 로그에 씁니다.
# @source 7973d7084acf
# @by machine
katago-logAllResponses =
    .name = 모든 응답 로그
    .summary = 엔진이 보내는 모든 응답을 로그에 씁니다.
# @source 0dd0d3011864
# @by machine
katago-logErrorsAndWarnings =
    .name = 오류와 경고 로그
    .summary = 쿼리에 관한 오류와 경고를 로그에 씁니다.
# @source 05c8d635bf90
# @by machine
katago-logSearchInfo =
    .name = 탐색 세부 정보 로그
    .summary = 각 탐색의 세부 정보를 로그에 씁니다.

## Options: Other

# @source 349fa4521ff4
# @by machine
katago-antiMirror =
    .name = 흉내 바둑 대책
    .summary = 모든 수를 대칭으로 따라 두는 상대를 이기도록 둡니다.
# @source 0cd03ebca517
# @by machine
katago-avoidRepeatedPatternUtility =
    .name = 같은 모양 반복 피하기
    .summary = 판 위의 모양을 반복하는 수의 평가를 낮춥니다. 0보다 작으면 오히려 선호합니다.
# @source b895b93ca999
# @by machine
katago-forDeterministicTesting =
    .name = 재현 가능한 탐색
    .summary = 테스트용으로 모든 탐색이 같은 결과가 되게 합니다. 느려집니다.

## Availability and checks

# @source 9d2c5f04f49d
# @by machine
katago-unavailable-human-sl = 사람 모방 모델이 필요하지만 Tavro.AI는 이를 불러오지 않습니다.
# @source 50e1908a6c94
# @by machine
katago-unavailable-mac-only = macOS 전용입니다.
# @source 5da2589ab2f4
# @by machine
katago-unavailable-nvidia-on-mac = NVIDIA GPU가 필요하지만 Mac에는 없습니다.
# @source 379b8f3575d5
# @by machine
katago-unavailable-no-nvidia = NVIDIA GPU가 필요하지만 찾지 못했습니다.
# @source 2bf6e300f884
# @by machine
katago-unavailable-wrong-build = { $build } 빌드 전용입니다. 이 엔진은 { $have } 빌드입니다.
# @source f7e6632e7fe4
# @by machine
katago-unavailable-gpu-build = GPU 빌드 전용입니다. 이 엔진은 { $have } 빌드입니다.
# @source cc7112011ac1
# @by machine
katago-must-be =
    { $kind ->
        [between] { $min }에서 { $max } 사이여야 합니다
        [whole] 정수여야 합니다
        [number] 숫자여야 합니다
        [bool] true 또는 false여야 합니다
        [one-of] { $choices } 중 하나여야 합니다
       *[text] 비워 둘 수 없습니다
    }
