#include "anrufquelle.h"
