#pragma once

#include "core/json/json_value.h"

// A deep copy of a JSON value in which every object's keys are unique ignoring case: a later
// member whose key differs from an earlier one only in case replaces the earlier value in the
// earlier place, under the earlier key text. Lists of objects are copied element by element;
// other values (lists of other values included) are copied unchanged. Lookups on JsonObject
// already ignore case; the copy settles which of two case-variants of a key is meant.
[[nodiscard]] JsonValue caseInsensitiveCopy(const JsonValue &value);
