// The benchmark takes of the tests' support only what it shares with them,
// which the layer check must find.
#include "support/HookFixture.h"
