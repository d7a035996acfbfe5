#pragma once
// Oracle functions the engine computes itself: NVL, NVL2 and DECODE over
// plain operands (columns, literals, binds) become SQLite's own expressions,
// which run inside its VM instead of calling out to ours. The rewritten
// form gives the function's result on every input, Oracle's empty text
// read as NULL included; where it could not (another operand, a value of a
// kind the form does not cover), the function stays or is what the form
// falls back to.
#include "platform/oracle/dialect/TokenTools.h"

namespace platform::oracle::sql {

// Rewrites in one pass over the statement; the last of the dialect's passes.
void useEngineExpressions(Tokens& ts);

}  // namespace platform::oracle::sql
