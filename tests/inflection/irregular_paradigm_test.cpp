#include "paradigm_table.h"
