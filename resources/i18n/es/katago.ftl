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
