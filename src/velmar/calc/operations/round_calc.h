#pragma once

namespace velmar {

struct Gradebook;

// Rounds every student's cell of usecol to a whole number into putcol, halves
// up (48.5 gives 49, -0.5 gives 0); with bumpNines a result whose text ends
// in 9 goes up by one (49 gives 50, -9 gives -8). Codes give "EXCU" or "NGR".
// Then the book is modified and putcol in use. Does nothing when usecol is
// not in use.
void RoundCalc(Gradebook& book, bool bumpNines, int usecol, int putcol);

}  // namespace velmar
