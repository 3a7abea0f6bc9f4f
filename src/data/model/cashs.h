#pragma once

#include "data/model/board_sub_rate.h"

struct CashsKind;
// The cash rates of a board row.
using Cashs = BoardSubRate<CashsKind>;
