### Scenes: main
### The notice shown when no engine could be started.

# @source a7deba8428ff
# @by machine
wizard-no-engine-available = 사용할 수 있는 엔진이 없습니다({ $reason }). 분석 없이 기보를 검토할 수 있습니다
