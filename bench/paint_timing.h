#pragma once
// What the in-process benchmarks share: waiting for a window's first paint,
// the empty window they measure against, and the median of the rounds.
#include "common/forms/form.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <algorithm>
#include <vector>

namespace bench {

// Notes the first paint of the watched widget.
class FirstPaint : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

inline void waitForPaint(FirstPaint& watcher)
{
    while (!watcher.seen)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Showing an empty window of the given client size (twips) until it is painted.
inline double emptyWindowMs(int widthTwips, int heightTwips)
{
    QElapsedTimer t;
    t.start();
    auto* form = new Form();
    form->setClientSizeTwips(widthTwips, heightTwips);
    FirstPaint watcher;
    form->installEventFilter(&watcher);
    form->Show();
    waitForPaint(watcher);
    const double ms = t.nsecsElapsed() / 1e6;
    form->removeEventFilter(&watcher);
    delete form;
    settle();
    return ms;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace bench
