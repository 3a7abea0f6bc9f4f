#pragma once

#include "data/model/board_sub_rate.h"

struct RemittancesKind;
// The remittance rates of a board row.
using Remittances = BoardSubRate<RemittancesKind>;
