// Library start-up and shut-down around this binary's tests.
#include "support/moduleenv.h"

OV_TEST_MODULE_ENVIRONMENT();
