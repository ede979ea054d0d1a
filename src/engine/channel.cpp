#include "engine/channel.h"
