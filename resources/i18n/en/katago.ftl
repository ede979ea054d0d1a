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
