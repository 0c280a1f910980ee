/*
 * Caps Qt's global thread pool at two threads, leaving a smaller cap as it is.
 */
#include "qt/drawing_threads.h"

#include <QThreadPool>

namespace velmar {

void LimitDrawingThreads() {
  constexpr int kDrawingThreads = 2;
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool->maxThreadCount() > kDrawingThreads) {
    pool->setMaxThreadCount(kDrawingThreads);
  }
}

}  // namespace velmar
