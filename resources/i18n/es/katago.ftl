### Scenes: katago
### The engine's configuration options: the sections and options of the Advanced KataGo configuration tab.


## Sections

# @source dd1bbc28560a
# @by machine
katago-section-analysis = Análisis
# @source ff046e257257
# @by machine
katago-section-limits = Límites de búsqueda
# @source 6bf691f95742
# @by machine
katago-section-threads = Hilos de búsqueda
# @source c3df3d0a51e7
# @by machine
katago-section-exploration = Exploración
# @source 577054f11a2c
# @by machine
katago-section-root = Raíz y ruido
# @source 88e8ddab2663
# @by machine
katago-section-ranking = Clasificación de jugadas
# @source 4ff6b48f5edf
# @by machine
katago-section-utility = Puntuación y utilidad
# @source b03dd1247974
# @by machine
katago-section-passing = Pasar
# @source 26e7094759a5
# @by machine
katago-section-symmetry = Simetría
# @source 127485284b14
# @by machine
katago-section-tree = Búsqueda en árbol
# @source c82f020ee299
# @by machine
katago-section-neural-net = Red neuronal y caché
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
katago-section-human-sl = Imitación humana
# @source af6a1e9ae4e7
# @by machine
katago-section-logging = Registro
# @source f532cb9908a0
# @by machine
katago-section-misc = Otros

## Options: Analysis

# @source 65e008356716
# @by machine
katago-numAnalysisThreads =
    .name = Posiciones analizadas a la vez
    .summary = Cuántas posiciones busca el motor en paralelo, cada una con sus propios hilos de búsqueda.
# @source 443771ff8ac9
# @by machine
katago-numSearchThreadsPerAnalysisThread =
    .name = Hilos por posición
    .summary = Cuántos hilos de búsqueda recibe cada una de las posiciones analizadas a la vez.
# @source 451c1e598e71
# @by machine
katago-numSearchThreads =
    .name = Hilos de búsqueda
    .summary = Cuántos hilos buscan juntos una posición; más es más rápido en una GPU potente.
    .default = 32 en análisis continuo, si no, los hilos por posición
# @source 29ad21a72b03
# @by machine
katago-analysisPVLen =
    .name = Longitud de la variante
    .summary = Cuántas jugadas de la mejor variante de cada candidata informa el motor.
# @source 1e62b66bd8fc
# @by machine
katago-warnUnusedFields =
    .name = Avisar de claves sin usar
    .summary = Escribe un aviso en el registro del motor por cada clave de configuración que no usa.
# @source 8470ebfdf36d
# @by machine
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = Varias jugadas negras iniciales son hándicap
    .summary = Lee una partida que empieza con varias jugadas negras seguidas como partida con hándicap.
# @source bece482bfae0
# @by machine
katago-preventCleanupPhase =
    .name = Sin fase de limpieza
    .summary = Nunca deja que una partida pase a una fase de limpieza tras pasar ambos jugadores.
# @source 6e53b7a17649
# @by machine
katago-ignorePreRootHistory =
    .name = Ignorar las jugadas anteriores
    .summary = Busca la posición sin las jugadas que llevaron a ella, salvo para el ko.
# @source 053101d97cce
# @by machine
katago-ignoreAllHistory =
    .name = Ignorar todo el historial
    .summary = Busca la posición como si antes no se hubiera jugado nada, ni siquiera para el ko.

## Options: Search limits

# @source 6498874587e2
# @by machine
katago-maxVisits =
    .name = Visitas máximas
    .summary = El máximo de visitas que el motor dedica a una búsqueda.
    .default = Cambia Visitas rápidas y Visitas máximas en Ajustes › Análisis › Presupuesto de búsqueda
# @source 595a9afd782f
# @by machine
katago-maxPlayouts =
    .name = Simulaciones máximas
    .summary = El máximo de simulaciones nuevas de una búsqueda; las visitas conservadas de una búsqueda anterior no cuentan.
    .default = sin límite
# @source 3f70fddf1919
# @by machine
katago-searchFactorAfterOnePass =
    .name = Búsqueda tras un pase
    .summary = Acorta la búsqueda por este factor después de que un jugador pase.
# @source 8a19cea3802b
# @by machine
katago-searchFactorAfterTwoPass =
    .name = Búsqueda tras dos pases
    .summary = Acorta la búsqueda por este factor tras dos pases seguidos.
# @source 0eaa8268855f
# @by machine
katago-futileVisitsThreshold =
    .name = Umbral de visitas inútiles
    .summary = Deja de visitar jugadas que ya no pueden alcanzar a la mejor.
    .default = desactivado

## Options: Search threads

# @source a03f13b5e1b9
# @by machine
katago-minPlayoutsPerThread =
    .name = Mínimo de simulaciones por hilo
    .summary = Usa menos hilos en una búsqueda pequeña, para que cada hilo haga al menos estas simulaciones.
# @source c0616b45b42f
# @by machine
katago-numVirtualLossesPerThread =
    .name = Pérdidas virtuales por hilo
    .summary = Con qué fuerza un hilo aparta a los demás de la variante que está buscando.

## Options: Exploration

# @source 12a66e7e673a
# @by machine
katago-cpuctExploration =
    .name = Exploración
    .summary = Cuánto favorece la búsqueda las jugadas poco visitadas frente a la mejor actual.
# @source a363305f8151
# @by machine
katago-cpuctExplorationLog =
    .name = Crecimiento de la exploración
    .summary = Cuánto crece la exploración con el número de visitas.
# @source 5dc3ffc7ec57
# @by machine
katago-cpuctExplorationBase =
    .name = Base del crecimiento de la exploración
    .summary = El número de visitas a partir del cual la exploración empieza a crecer.
# @source 256a0f508646
# @by machine
katago-cpuctUtilityStdevPrior =
    .name = Dispersión supuesta del valor
    .summary = La dispersión de valores que se supone para una jugada antes de buscarla.
# @source 35ba7f1e9ae5
# @by machine
katago-cpuctUtilityStdevPriorWeight =
    .name = Peso de la dispersión supuesta
    .summary = A cuántas visitas equivale la dispersión supuesta de valores.
# @source 7c32b3f40b66
# @by machine
katago-cpuctUtilityStdevScale =
    .name = Exploración según la dispersión
    .summary = Cuánto escala la exploración la dispersión medida de valores; 0 lo desactiva.
# @source 289e8d907ea5
# @by machine
katago-fpuReductionMax =
    .name = Reducción de jugadas no visitadas
    .summary = Cuánto peor que su posición se supone una jugada no visitada.
# @source 43fae2b9d008
# @by machine
katago-fpuLossProp =
    .name = Parte de derrota de jugadas no visitadas
    .summary = Acerca el valor supuesto de las jugadas no visitadas a una derrota en esta proporción.
# @source af6f74369c26
# @by machine
katago-fpuParentWeightByVisitedPolicy =
    .name = Peso del padre según lo visitado
    .summary = Pondera el valor propio de la posición para jugadas no visitadas según cuánta política ya se ha visitado.
# @source 7a9e974ce2a9
# @by machine
katago-fpuParentWeightByVisitedPolicyPow =
    .name = Exponente del peso del padre
    .summary = La potencia de la parte visitada de la política para ese peso.
# @source 63d7d7f5c7d2
# @by machine
katago-fpuParentWeight =
    .name = Peso del valor del padre
    .summary = Cuánto del valor propio de la posición entra en el valor supuesto de las jugadas no visitadas.
# @source d20b41fbe42b
# @by machine
katago-policyOptimism =
    .name = Optimismo de la política
    .summary = Cuánto de la política optimista de la red se mezcla en las probabilidades previas de las jugadas.
# @source a0aaaf2f5aa4
# @by machine
katago-valueWeightExponent =
    .name = Exponente del peso del valor
    .summary = Cuánto más cuentan las jugadas juzgadas con seguridad al promediar los valores.
# @source 1f3f62e4809a
# @by machine
katago-useNoisePruning =
    .name = Poda de ruido
    .summary = Descuenta las visitas que fueron a jugadas más débiles solo por azar al promediar los valores.
# @source 56c74936acd7
# @by machine
katago-noisePruneUtilityScale =
    .name = Escala de la poda de ruido
    .summary = Cuánto por debajo del mejor valor debe estar una jugada para que se descuenten sus visitas.
# @source 7dcd214ce780
# @by machine
katago-noisePruningCap =
    .name = Tope de la poda de ruido
    .summary = El máximo de visitas que la poda de ruido puede descontar de una jugada.
    .default = sin límite
# @source c2f464b5e2fa
# @by machine
katago-useUncertainty =
    .name = Usar la incertidumbre
    .summary = Deja que la propia estimación de incertidumbre de la red pondere los valores de las jugadas.
# @source 1254abf7252e
# @by machine
katago-uncertaintyCoeff =
    .name = Coeficiente de incertidumbre
    .summary = Cuánto reduce la incertidumbre el peso de un valor.
# @source d85b1eff1799
# @by machine
katago-uncertaintyExponent =
    .name = Exponente de incertidumbre
    .summary = La potencia de la incertidumbre para ese peso.
# @source 8718d2fa6ac8
# @by machine
katago-uncertaintyMaxWeight =
    .name = Peso máximo por incertidumbre
    .summary = El mayor peso que un valor seguro puede tener frente a uno incierto.
# @source 968f20d7282a
# @by machine
katago-nnPolicyTemperature =
    .name = Temperatura de la política
    .summary = Aplana las probabilidades previas de la red por encima de 1 y las afina por debajo de 1.
# @source 6b956b72c8e7
# @by machine
katago-subtreeValueBiasFactor =
    .name = Corrección del valor por subárbol
    .summary = Corrige los valores de la red con los errores vistos para la misma forma en otras partes de la búsqueda.
# @source 2094c37d9c6d
# @by machine
katago-subtreeValueBiasFreeProp =
    .name = Parte libre de la corrección
    .summary = La parte de esa corrección que se aplica antes de que la respalden visitas.
# @source 94c2fcb07759
# @by machine
katago-subtreeValueBiasWeightExponent =
    .name = Exponente de la corrección por subárbol
    .summary = Con qué rapidez gana peso esa corrección con las visitas que la respaldan.

## Options: Root and noise

# @source f29251f2f603
# @by machine
katago-rootNoiseEnabled =
    .name = Ruido en la raíz
    .summary = Añade ruido aleatorio a las probabilidades previas de la posición buscada, para que se prueben otras jugadas.
# @source 56203ccf760b
# @by machine
katago-rootDirichletNoiseTotalConcentration =
    .name = Concentración del ruido
    .summary = Con qué igualdad se reparte el ruido entre las jugadas; menor lo pone en menos jugadas.
# @source 0a16281d8ba2
# @by machine
katago-rootDirichletNoiseWeight =
    .name = Peso del ruido
    .summary = Cuánto de las probabilidades previas sustituye el ruido.
# @source 0d55bab52de2
# @by machine
katago-rootPolicyTemperature =
    .name = Temperatura de la política en la raíz
    .summary = Aplana las probabilidades previas de la posición buscada por encima de 1 y las afina por debajo de 1.
# @source 24501a6eb69b
# @by machine
katago-rootPolicyTemperatureEarly =
    .name = Temperatura de la raíz en la apertura
    .summary = La temperatura de la política en la raíz durante la apertura, que pasa a la normal a lo largo de la partida.
    .default = la temperatura de la política en la raíz
# @source 85ce3df861b5
# @by machine
katago-rootFpuReductionMax =
    .name = Reducción de no visitadas en la raíz
    .summary = Cuánto peor se supone una jugada no visitada de la posición buscada.
# @source 8d7e9a8384c4
# @by machine
katago-rootFpuLossProp =
    .name = Parte de derrota de no visitadas en la raíz
    .summary = Acerca a una derrota el valor supuesto de las jugadas no visitadas de la posición buscada.
    .default = la parte de derrota de las jugadas no visitadas
# @source 978cdc170a1d
# @by machine
katago-rootDesiredPerChildVisitsCoeff =
    .name = Visitas para cada jugada de la raíz
    .summary = Da a cada jugada de la posición buscada algunas visitas según su probabilidad previa; 0 lo desactiva.
# @source bea4ec7e871f
# @by machine
katago-rootPolicyOptimism =
    .name = Optimismo de la política en la raíz
    .summary = Cuánto de la política optimista se mezcla en las probabilidades previas de la posición buscada.

## Options: Move ranking

# @source 5b1bd49c16cc
# @by machine
katago-useLcbForSelection =
    .name = Elegir por cota de confianza
    .summary = Elige la jugada cuyo valor es el mejor con alta confianza, no simplemente la más visitada.
# @source 199e2d208566
# @by machine
katago-lcbStdevs =
    .name = Anchura de la confianza
    .summary = Cuántas desviaciones típicas está la cota de confianza por debajo del valor.
# @source 752a30bc2b8f
# @by machine
katago-minVisitPropForLCB =
    .name = Mínimo de visitas para la cota
    .summary = La parte de las visitas de la mejor jugada que necesita una jugada para elegirse por su cota.
# @source ef0df1047b04
# @by machine
katago-useNonBuggyLcb =
    .name = Cota de confianza corregida
    .summary = Usa el cálculo corregido de la cota de confianza.
# @source 78b309476f31
# @by machine
katago-chosenMoveSubtract =
    .name = Visitas restadas para la elección
    .summary = Resta estas visitas a cada jugada antes de elegir la jugada.
# @source 113cd485eceb
# @by machine
katago-chosenMovePrune =
    .name = Mínimo de visitas para la elección
    .summary = Descarta las jugadas con menos visitas que esto al elegir la jugada.

## Options: Score and utility

# @source da503bb65f93
# @by machine
katago-winLossUtilityFactor =
    .name = Peso de ganar
    .summary = Cuánto cuenta ganar o perder en el valor que maximiza la búsqueda.
# @source 7546581ddab3
# @by machine
katago-staticScoreUtilityFactor =
    .name = Peso de la puntuación
    .summary = Cuánto cuenta la puntuación esperada en ese valor.
# @source 790cec0ef5b2
# @by machine
katago-dynamicScoreUtilityFactor =
    .name = Peso de la puntuación en torno al resultado esperado
    .summary = Cuánto cuenta la puntuación, medida desde el resultado que se espera de la posición.
# @source 64ce280eb849
# @by machine
katago-dynamicScoreCenterZeroWeight =
    .name = Atracción hacia el empate
    .summary = Cuánto se acerca el centro de esa medida a un resultado igualado.
# @source ce41c56eedb3
# @by machine
katago-dynamicScoreCenterScale =
    .name = Escala de la puntuación dinámica
    .summary = Cuántos puntos abarca la medida dinámica de la puntuación.
# @source e69063caa713
# @by machine
katago-noResultUtilityForWhite =
    .name = Valor de sin resultado para Blanco
    .summary = Cuán buena es para Blanco una partida sin resultado, de -1, derrota, a 1, victoria.
# @source cad00856339b
# @by machine
katago-drawEquivalentWinsForWhite =
    .name = Valor de un empate para Blanco
    .summary = Cuántas victorias vale un empate para Blanco, de 0 a 1.
# @source cf0e5a6b07e3
# @by machine
katago-playoutDoublingAdvantage =
    .name = Ventaja de simulaciones dobladas
    .summary = Juega como si un lado buscara 2 elevado a este valor veces más que el otro.
# @source 3a24f608af8c
# @by machine
katago-playoutDoublingAdvantagePla =
    .name = Lado con la ventaja
    .summary = El jugador para el que vale la ventaja de simulaciones dobladas.
    .default = el lado que juega

## Options: Passing

# @source 289cfb26178c
# @by machine
katago-conservativePass =
    .name = Pase prudente
    .summary = No pasa mientras un pase pueda terminar la partida antes de que todo esté resuelto.
# @source 82c21d3d82bc
# @by machine
katago-fillDameBeforePass =
    .name = Llenar primero los puntos neutrales
    .summary = Llena los puntos neutrales antes de pasar.
# @source 9ffaf9a0403c
# @by machine
katago-enablePassingHacks =
    .name = Salvaguardas del pase
    .summary = Comprueba el pase con más cuidado, para que el motor no pase ni demasiado pronto ni demasiado tarde.
# @source 853995d3777d
# @by machine
katago-enableMorePassingHacks =
    .name = Más salvaguardas del pase
    .summary = Más comprobaciones que evitan que el motor pase en el momento equivocado.
# @source 9c307defa6d6
# @by machine
katago-rootEndingBonusPoints =
    .name = Bonificación de final
    .summary = Una bonificación en puntos para las jugadas que terminan la partida limpiamente.
# @source de0c489d1bd7
# @by machine
katago-rootPruneUselessMoves =
    .name = Descartar jugadas inútiles
    .summary = Descarta las jugadas de la posición buscada que solo pueden perder puntos.
# @source 758f629b4989
# @by machine
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = Grupos seguros con reglas de suicidio
    .summary = Si se calculan los grupos que no pueden capturarse cuando se permite el suicidio.
# @source f8aaa02e7a17
# @by machine
katago-excludeTerritoryAdjacentToAtari =
    .name = Sin territorio junto a un atari
    .summary = Si los puntos junto a piedras en atari quedan fuera del territorio.

## Options: Symmetry

# @source 474a7d1d1e9e
# @by machine
katago-rootNumSymmetriesToSample =
    .name = Simetrías de la raíz
    .summary = En cuántas de las ocho simetrías del tablero se evalúa y promedia la posición buscada.
# @source 05fb10c2c940
# @by machine
katago-rootSymmetryPruning =
    .name = Descartar jugadas simétricas
    .summary = Busca solo una de varias jugadas iguales por una simetría de la posición.
# @source 8e8407801453
# @by machine
katago-nnRandomize =
    .name = Simetría aleatoria
    .summary = Evalúa cada posición en una simetría elegida al azar.
# @source c8d8e6585fb6
# @by machine
katago-nnRandSeed =
    .name = Semilla aleatoria
    .summary = La semilla de las elecciones aleatorias de la red.
    .default = una semilla nueva en cada inicio
# @source c83e00cecb37
# @by machine
katago-nnForcedSymmetry =
    .name = Simetría forzada
    .summary = Evalúa cada posición en esta única simetría, de 0 a 7.
    .default = sin forzar

## Options: Tree search

# @source 05cb8db131da
# @by machine
katago-useGraphSearch =
    .name = Búsqueda en grafo
    .summary = Comparte la búsqueda de una posición alcanzada por distintos órdenes de jugadas.
# @source 20acba5146f0
# @by machine
katago-graphSearchRepBound =
    .name = Límite de repetición del grafo
    .summary = Hasta dónde se distinguen las posiciones repetidas en la búsqueda en grafo.
# @source 9a846710bba8
# @by machine
katago-graphSearchCatchUpLeakProb =
    .name = Probabilidad de actualización del grafo
    .summary = La probabilidad de que el valor de una posición compartida se actualice al alcanzarla de nuevo.
# @source 1503a8835b58
# @by machine
katago-nodeTableShardsPowerOfTwo =
    .name = Partes de la tabla de nodos (potencia de dos)
    .summary = Divide la tabla de posiciones buscadas en 2 elevado a este valor partes, para que los hilos esperen menos.
# @source 839974e9dded
# @by machine
katago-useEvalCache =
    .name = Caché de evaluaciones
    .summary = Guarda los resultados de posiciones bien buscadas para que búsquedas posteriores partan de ellos.
# @source f4fc4b9cc1a3
# @by machine
katago-evalCacheMinVisits =
    .name = Mínimo de visitas de la caché
    .summary = Las visitas que necesita una posición antes de guardar su resultado.

## Options: Neural net and cache

# @source 5fd33e90f125
# @by machine
katago-nnCacheSizePowerOfTwo =
    .name = Tamaño de la caché (potencia de dos)
    .summary = Guarda 2 elevado a este valor evaluaciones de la red, para que las posiciones repetidas no cuesten nada.
    .default = lo fija Memoria en la pestaña Motor
# @source 259e7bda6114
# @by machine
katago-nnMutexPoolSizePowerOfTwo =
    .name = Bloqueos de la caché (potencia de dos)
    .summary = Cuántos bloqueos, como potencia de dos, protegen la caché.
# @source 5903f01a54f3
# @by machine
katago-maxBoardSizeForNNBuffer =
    .name = Tablero más grande
    .summary = El tablero más grande para el que se crean los búferes de la red.
# @source f2e19bdc14f1
# @by machine
katago-maxBoardXSizeForNNBuffer =
    .name = Anchura máxima del tablero
    .summary = El tablero más ancho para el que se crean los búferes de la red.
# @source 315932f4249e
# @by machine
katago-maxBoardYSizeForNNBuffer =
    .name = Altura máxima del tablero
    .summary = El tablero más alto para el que se crean los búferes de la red.
# @source b0d173b10a0a
# @by machine
katago-requireMaxBoardSize =
    .name = Solo el tablero más grande
    .summary = Evalúa solo tableros del tamaño máximo, lo que es algo más rápido.
# @source d58617b3e054
# @by machine
katago-inputsUseNHWC =
    .name = Entradas con canales al final
    .summary = Dispone las entradas de la red con los canales al final, lo que conviene a algunos backends.
    .default = lo decide el backend
# @source ede7c53fb732
# @by machine
katago-useFP16 =
    .name = Media precisión
    .summary = Calcula en coma flotante de 16 bits, más rápido en las GPU que lo admiten.

## Options: GPU

# @source fc7823406e2f
# @by machine
katago-nnMaxBatchSize =
    .name = Tamaño máximo de lote
    .summary = El máximo de posiciones que la red evalúa en un lote.
# @source 99053602efb2
# @by machine
katago-numNNServerThreadsPerModel =
    .name = Hilos de la red
    .summary = Cuántos hilos alimentan la red; normalmente uno por GPU.
# @source b3d05898e16e
# @by machine
katago-deviceToUse =
    .name = Dispositivo
    .summary = El número de la GPU en la que se ejecuta la red.
    .default = dispositivo 0

## Options: CUDA

# @source fb321ef98343
# @by machine
katago-cudaDeviceToUse =
    .name = Dispositivo CUDA
    .summary = El número de la GPU CUDA en la que se ejecuta la red.
    .default = dispositivo 0
# @source 5fbfb1b76114
# @by machine
katago-cudaUseFP16 =
    .name = Media precisión CUDA
    .summary = Calcula en coma flotante de 16 bits en la GPU CUDA.
# @source 780402c6657e
# @by machine
katago-cudaUseNHWC =
    .name = CUDA con canales al final
    .summary = Dispone los datos de la red con los canales al final en la GPU CUDA.
# @source bd5acdd8cb86
# @by machine
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1 como producto de matrices
    .summary = Calcula las convoluciones 1×1 como productos de matrices.
# @source 132b83af4d44
# @by machine
katago-cudaDisableGraphSDPA =
    .name = Sin atención del grafo CUDA
    .summary = Desactiva el paso de atención fusionado del grafo CUDA.
# @source b78a10e60001
# @by machine
katago-cudaUseMmaAttention =
    .name = Atención CUDA con unidades matriciales
    .summary = Calcula la atención con las unidades matriciales de la GPU.
# @source fb691e2f2a51
# @by machine
katago-cudaShareModelWeights =
    .name = Compartir los pesos CUDA
    .summary = Mantiene una copia de los pesos de la red para todos los hilos de una GPU.
# @source 64abcad3bcfd
# @by machine
katago-cudaFuseResidualNorm =
    .name = Fusionar residuo y norma CUDA
    .summary = Calcula la suma residual y la normalización siguiente en un solo paso.
# @source bb28fbe75213
# @by machine
katago-cudaCombineQKV =
    .name = Combinar consulta, clave y valor CUDA
    .summary = Calcula la consulta, la clave y el valor de la atención en un solo producto de matrices.
# @source 987a664df9d3
# @by machine
katago-cudaUseFusedFFN =
    .name = Feed-forward CUDA fusionado
    .summary = Calcula el bloque feed-forward en un solo paso fusionado.

## Options: TensorRT

# @source 0bb84f61b0df
# @by machine
katago-trtDeviceToUse =
    .name = Dispositivo TensorRT
    .summary = El número de la GPU en la que se ejecuta TensorRT.
    .default = dispositivo 0
# @source 97f85c145ca6
# @by machine
katago-trtUseFP16 =
    .name = Media precisión TensorRT
    .summary = Construye el motor TensorRT en coma flotante de 16 bits.
# @source 0e4703496c77
# @by machine
katago-trtTransformerNHWC =
    .name = Transformer TensorRT con canales al final
    .summary = Dispone los datos del transformer con los canales al final en TensorRT.
# @source 88f2dc093b88
# @by machine
katago-trtDisableOnnx =
    .name = TensorRT sin ONNX
    .summary = Construye la red TensorRT directamente en lugar de a través de ONNX.
# @source 9121cdcbf5b1
# @by machine
katago-trtDumpDebugPlanToDir =
    .name = Carpeta del plan de depuración TensorRT
    .summary = Escribe el plan TensorRT construido en esta carpeta para examinarlo.
    .default = no se escribe ningún plan

## Options: OpenCL

# @source 32eb6faccbf6
# @by machine
katago-openclDeviceToUse =
    .name = Dispositivo OpenCL
    .summary = El número del dispositivo OpenCL en el que se ejecuta la red.
    .default = el mejor dispositivo
# @source 1f02b2be1995
# @by machine
katago-openclUseFP16 =
    .name = Media precisión OpenCL
    .summary = Calcula en coma flotante de 16 bits en el dispositivo OpenCL.
# @source 2b81c3465ba8
# @by machine
katago-openclTunerFile =
    .name = Archivo de ajuste OpenCL
    .summary = El archivo con los resultados del ajuste para este dispositivo.
    .default = lo elige el motor
# @source 15904071f097
# @by machine
katago-openclReTunePerBoardSize =
    .name = Ajustar para cada tamaño de tablero
    .summary = Vuelve a ajustar los núcleos OpenCL para cada tamaño de tablero.

## Options: Metal

# @source 7879ae0cd6e8
# @by machine
katago-metalDeviceToUse =
    .name = Dispositivo Metal
    .summary = Dónde se ejecuta la red: 0 en la GPU, 100 en el Neural Engine.
# @source 4f239aecc125
# @by machine
katago-metalUseFP16 =
    .name = Media precisión Metal
    .summary = Calcula en coma flotante de 16 bits en el dispositivo Metal.

## Options: ROCm

# @source ed568c132962
# @by machine
katago-rocmDeviceToUse =
    .name = Dispositivo ROCm
    .summary = El número de la GPU ROCm en la que se ejecuta la red.
    .default = dispositivo 0
# @source 40f42d991907
# @by machine
katago-rocmUseFP16 =
    .name = Media precisión ROCm
    .summary = Calcula en coma flotante de 16 bits en la GPU ROCm.
# @source e6b4b5a60cc4
# @by machine
katago-rocmUseNHWC =
    .name = ROCm con canales al final
    .summary = Dispone los datos de la red con los canales al final en la GPU ROCm.
# @source 5641c5e9dcc4
# @by machine
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1 como producto de matrices
    .summary = Calcula las convoluciones 1×1 como productos de matrices.
# @source 8edb68619ca1
# @by machine
katago-rocmDisableFusedAttention =
    .name = Sin atención fusionada ROCm
    .summary = Desactiva el paso de atención fusionado en la GPU ROCm.
# @source 471c4c686e07
# @by machine
katago-rocmShareModelWeights =
    .name = Compartir los pesos ROCm
    .summary = Mantiene una copia de los pesos de la red para todos los hilos de una GPU.
# @source 5dfed1d6b4ae
# @by machine
katago-rocmFuseResidualNorm =
    .name = Fusionar residuo y norma ROCm
    .summary = Calcula la suma residual y la normalización siguiente en un solo paso.

## Options: ONNX Runtime

# @source 88e59c77557b
# @by machine
katago-onnxDeviceToUse =
    .name = Dispositivo ONNX
    .summary = El número del dispositivo en el que ONNX Runtime ejecuta la red.
    .default = dispositivo 0
# @source 33786e74cf26
# @by machine
katago-onnxUseFP16 =
    .name = Media precisión ONNX
    .summary = Calcula en coma flotante de 16 bits con ONNX Runtime.
# @source d86befe03402
# @by machine
katago-onnxProvider =
    .name = Proveedor de ejecución ONNX
    .summary = Qué proveedor de ONNX Runtime ejecuta la red.
    .default = lo elige la compilación
# @source 0406b915bde8
# @by machine
katago-onnxOpenVINODeviceType =
    .name = Tipo de dispositivo OpenVINO
    .summary = El tipo de dispositivo en el que OpenVINO ejecuta la red, como GPU o CPU.
# @source c4a2c5461f93
# @by machine
katago-onnxOpenVINOCacheDir =
    .name = Carpeta de caché de OpenVINO
    .summary = La carpeta donde OpenVINO guarda las redes que ha compilado.
    .default = no se guarda nada
# @source faaca58dab91
# @by machine
katago-onnxOpenVINOPrecision =
    .name = Precisión de OpenVINO
    .summary = La precisión de los números con los que calcula OpenVINO.
    .default = la elección del proveedor
# @source e44d43436f3b
# @by machine
katago-onnxOpenVINONumStreams =
    .name = Flujos de OpenVINO
    .summary = Cuántos flujos ejecuta OpenVINO en paralelo.
    .default = la elección del proveedor
# @source 1467654dc483
# @by machine
katago-onnxPadBatch =
    .name = Rellenar lotes ONNX
    .summary = Rellena cada lote hasta el tamaño de lote completo.
# @source af828f374f78
# @by machine
katago-onnxSkipScale8 =
    .name = Omitir el escalado por 8 de ONNX
    .summary = Omite el escalado por 8 de la primera capa de la red.
# @source fdcc473161e3
# @by machine
katago-onnxTransformerNHWC =
    .name = Transformer ONNX con canales al final
    .summary = Dispone los datos del transformer con los canales al final con ONNX Runtime.

## Options: CPU

# @source af183dace304
# @by machine
katago-numEigenThreadsPerModel =
    .name = Hilos de CPU
    .summary = Cuántos hilos del procesador calculan la red.
    .default = uno por núcleo
# @source e66adca6c10e
# @by machine
katago-eigenUseFP16 =
    .name = Media precisión en CPU
    .summary = Calcula en coma flotante de 16 bits en el procesador.

## Options: Human imitation

# @source 7285091170bc
# @by machine
katago-humanSLProfile =
    .name = Perfil humano
    .summary = A qué jugadores imita un modelo de imitación humana, como rank_5k.
    .default = ninguno
# @source 17b158531c95
# @by machine
katago-humanSLCpuctExploration =
    .name = Exploración de jugadas humanas
    .summary = Cuánto explora la búsqueda las jugadas que haría un humano.
# @source 26f983f5ebf0
# @by machine
katago-humanSLCpuctPermanent =
    .name = Exploración humana permanente
    .summary = Exploración de jugadas humanas que no disminuye con más visitas.
# @source d7367d8b566b
# @by machine
katago-humanSLRootExploreProbWeightless =
    .name = Jugadas humanas en la raíz, sin contar
    .summary = La probabilidad de probar una jugada humana de la posición buscada sin que cuente en el valor.
# @source d6bcf8f2233f
# @by machine
katago-humanSLRootExploreProbWeightful =
    .name = Jugadas humanas en la raíz, contadas
    .summary = La probabilidad de probar una jugada humana de la posición buscada que cuenta en el valor.
# @source 4b1627cfc07b
# @by machine
katago-humanSLPlaExploreProbWeightless =
    .name = Jugadas humanas propias, sin contar
    .summary = La probabilidad de probar, más adentro de la búsqueda, una jugada humana del lado que juega sin que cuente en el valor.
# @source 04f50f2614d9
# @by machine
katago-humanSLPlaExploreProbWeightful =
    .name = Jugadas humanas propias, contadas
    .summary = La probabilidad de probar, más adentro de la búsqueda, una jugada humana del lado que juega que cuenta en el valor.
# @source 6a448930f206
# @by machine
katago-humanSLOppExploreProbWeightless =
    .name = Jugadas humanas del rival, sin contar
    .summary = La probabilidad de probar, más adentro de la búsqueda, una jugada humana del rival sin que cuente en el valor.
# @source 13e82a4935c2
# @by machine
katago-humanSLOppExploreProbWeightful =
    .name = Jugadas humanas del rival, contadas
    .summary = La probabilidad de probar, más adentro de la búsqueda, una jugada humana del rival que cuenta en el valor.

## Options: Logging

# @source 0515643479cb
# @by machine
katago-logToStderr =
    .name = Registrar en la salida de errores
    .summary = Copia el registro del motor en su salida de errores, que muestra Ayuda › Registros.
# @source 0042380f959a
# @by machine
katago-logTimeStamp =
    .name = Marcas de tiempo
    .summary = Empieza cada línea del registro con la hora.
# @source 9be9ce3e2120
# @by machine
katago-logConfigContents =
    .name = Registrar la configuración
    .summary = Escribe toda la configuración en el registro al iniciar.
# @source 77c4ed1ea4af
# @by machine
katago-logAllRequests =
    .name = Registrar cada consulta
    .summary = Escribe en el registro cada consulta que recibe el motor.
# @source 7973d7084acf
# @by machine
katago-logAllResponses =
    .name = Registrar cada respuesta
    .summary = Escribe en el registro cada respuesta que envía el motor.
# @source 0dd0d3011864
# @by machine
katago-logErrorsAndWarnings =
    .name = Registrar errores y avisos
    .summary = Escribe en el registro los errores y avisos sobre las consultas.
# @source 05c8d635bf90
# @by machine
katago-logSearchInfo =
    .name = Registrar detalles de la búsqueda
    .summary = Escribe en el registro los detalles de cada búsqueda.

## Options: Other

# @source 349fa4521ff4
# @by machine
katago-antiMirror =
    .name = Contra el juego en espejo
    .summary = Juega para vencer a un rival que copia cada jugada por simetría.
# @source 0cd03ebca517
# @by machine
katago-avoidRepeatedPatternUtility =
    .name = Evitar formas repetidas
    .summary = Reduce el valor de las jugadas que repiten formas del tablero; por debajo de 0 las favorece.
# @source b895b93ca999
# @by machine
katago-forDeterministicTesting =
    .name = Búsquedas repetibles
    .summary = Hace que cada búsqueda salga igual, para pruebas; más lento.

## Availability and checks

# @source 9d2c5f04f49d
# @by machine
katago-unavailable-human-sl = Necesita un modelo de imitación humana, que Tavro.AI no carga.
# @source 50e1908a6c94
# @by machine
katago-unavailable-mac-only = Solo en macOS.
# @source 5da2589ab2f4
# @by machine
katago-unavailable-nvidia-on-mac = Necesita una GPU NVIDIA, que un Mac no tiene.
# @source 379b8f3575d5
# @by machine
katago-unavailable-no-nvidia = Necesita una GPU NVIDIA y no se encontró ninguna.
# @source 2bf6e300f884
# @by machine
katago-unavailable-wrong-build = Solo para la versión { $build }; este motor es la versión { $have }.
# @source f7e6632e7fe4
# @by machine
katago-unavailable-gpu-build = Solo para una versión de GPU; este motor es la versión { $have }.
# @source cc7112011ac1
# @by machine
katago-must-be =
    { $kind ->
        [between] debe estar entre { $min } y { $max }
        [whole] debe ser un número entero
        [number] debe ser un número
        [bool] debe ser true o false
        [one-of] debe ser uno de { $choices }
       *[text] no puede estar vacío
    }
