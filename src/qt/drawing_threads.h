#pragma once

// Qt's raster drawing splits every fill taller than about a hundred pixel rows into pieces for
// the global thread pool and waits for them. For the window's few tall, narrow fills (the
// grooves and edges of a scroll bar, most of a scroll step) waking up to eight threads costs far
// more than the fill, the more so on a busy machine; two keep the split for large pictures. The
// pixels are the same whichever thread fills them.

namespace velmar {

// Call once, after the QApplication is made.
void LimitDrawingThreads();

}  // namespace velmar
