#pragma once
// In a proof build, tells the proof points (common/proof.h) where a paint of
// one of the program's windows ends: the end of the whole of it, the window's
// children and its putting on the screen included, which is where a press's
// wait ends for the candidate. A window's paint is done in one go when Qt
// handles its update request, or the window system's expose: this filter,
// on the application, handles those events itself and then says the paint
// ended, and whether it was the window in front's: the program's window
// shown last on the screen, while it is up. It tells them too when all that
// was queued as a painted function returned has been handled, and whether
// the window in front still awaits its first paint then. In the program's
// builds it is not compiled.
#ifdef TRAINER_PROOF

#include "common/proof.h"
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <climits>
#include <functional>
#include <utility>

namespace forms {

class ProofPaints : public QObject {
public:
    // `ofTheProgram` says which top-level widgets are the program's windows.
    explicit ProofPaints(std::function<bool(const QWidget*)> ofTheProgram) : ofTheProgram_(std::move(ofTheProgram)) {}

    // Watches the paints of the running application, once for each.
    void watch()
    {
        if (qApp && watched_ != qApp) {
            watched_ = qApp;
            qApp->installEventFilter(this);
            instance_ = this;
            proof::paintedReturned = [] {
                if (instance_ && !instance_->checkPosted_ && QThread::currentThread() == instance_->thread()) {
                    instance_->checkPosted_ = true;
                    // Last of all that is queued: after the paints and the
                    // layout the function's work asked for.
                    QCoreApplication::postEvent(instance_, new QEvent(kQueuedWorkDone), INT_MIN);
                }
            };
        }
    }

    bool event(QEvent* event) override
    {
        if (event->type() != kQueuedWorkDone)
            return QObject::event(event);
        checkPosted_ = false;
        proof::queuedWorkDone(front_ && front_->isVisible() && !frontPainted_);
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show && watched->isWidgetType()) {
            const auto* widget = static_cast<const QWidget*>(watched);
            // A window made ahead is shown off the screen once: it is
            // never in front.
            if (widget->isWindow() && !widget->testAttribute(Qt::WA_DontShowOnScreen) && ofTheProgram_(widget)) {
                front_ = widget;
                frontPainted_ = false;
            }
            return false;
        }
        if ((type != QEvent::UpdateRequest && type != QEvent::Expose) || painting_)
            return false;
        if (!proof::paintAwaited()) {
            // Nothing owed: only the window in front's first paint is noted.
            if (front_ && !frontPainted_ && windowOf(watched) == front_)
                frontPainted_ = true;
            return false;
        }
        const QWidget* window = windowOf(watched);
        if (!window || !ofTheProgram_(window))
            return false;
        painting_ = true;
        watched->event(event);
        painting_ = false;
        // A window not exposed, or no longer, paints nothing.
        if (window->windowHandle() && window->windowHandle()->isExposed()) {
            if (front_ == window)
                frontPainted_ = true;
            proof::paintEnded(!front_ || !front_->isVisible() || front_ == window);
        }
        return true;
    }

private:
    static const QWidget* windowOf(const QObject* watched)
    {
        if (watched->isWidgetType()) {
            const auto* widget = static_cast<const QWidget*>(watched);
            return widget->isWindow() ? widget : nullptr;
        }
        if (watched->isWindowType())
            for (const QWidget* widget : QApplication::topLevelWidgets())
                if (widget->windowHandle() == watched)
                    return widget;
        return nullptr;
    }

    static inline const QEvent::Type kQueuedWorkDone = QEvent::Type(QEvent::registerEventType());
    static inline QPointer<ProofPaints> instance_;

    std::function<bool(const QWidget*)> ofTheProgram_;
    QPointer<QCoreApplication> watched_;
    QPointer<const QWidget> front_;
    bool frontPainted_ = false;
    bool checkPosted_ = false;
    bool painting_ = false;
};

} // namespace forms

#endif
