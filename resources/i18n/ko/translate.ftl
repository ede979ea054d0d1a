### Scenes: translate
### The Help Translate window: its editor's checks and messages.

# @source e9ec511edc15
# @by machine
translate-none-selected = 먼저 편집할 메시지를 고르세요.
# @source e35a6136dd2f
# @by machine
translate-error-empty = 번역이 비어 있습니다.
# @source ca5546a236b8
# @by machine
translate-error-parse = 번역이 올바른 Fluent 텍스트가 아닙니다. 중괄호와 변형을 확인하세요.
# @source da428add52af
# @by machine
translate-error-missing-variables = 영어 텍스트에 있는 자리 표시자가 번역에 없습니다: { $names }
# @source 16e93b138f30
# @by machine
translate-error-extra-variables = 영어 텍스트에 없는 자리 표시자가 번역에 있습니다: { $names }
# @source 71de78ce960c
# @by machine
translate-error-missing-attributes = 영어 메시지의 일부가 번역에 없습니다: { $names }
# @source effa3840230b
# @by machine
translate-error-extra-attributes = 영어 메시지에 없는 부분이 번역에 있습니다: { $names }
# @source 1d188f0ffecc
# @by machine
translate-error-write = 번역을 파일에 저장할 수 없습니다.
