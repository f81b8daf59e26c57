#include <benchmark/benchmark.h>

#include "platform/Engine.h"
