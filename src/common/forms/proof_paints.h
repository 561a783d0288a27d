#pragma once
// In a proof build, tells the proof points (common/proof.h) where a paint of
// one of the program's windows ends: the end of the whole of it, the window's
// children and its putting on the screen included, which is where a press's
// wait ends for the candidate. A window's paint is done in one go when Qt
// handles its update request, or the window system's expose: this filter,
// on the application, handles those events itself and then says the paint
// ended, and whether it was the window in front's: the program's window
// shown last, while it is up. In the program's builds it is not compiled.
#ifdef TRAINER_PROOF

#include "common/proof.h"
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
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
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show && watched->isWidgetType()) {
            const auto* widget = static_cast<const QWidget*>(watched);
            if (widget->isWindow() && ofTheProgram_(widget))
                front_ = widget;
            return false;
        }
        if ((type != QEvent::UpdateRequest && type != QEvent::Expose) || painting_ || !proof::paintAwaited())
            return false;
        const QWidget* window = windowOf(watched);
        if (!window || !ofTheProgram_(window))
            return false;
        painting_ = true;
        watched->event(event);
        painting_ = false;
        // A window not exposed, or no longer, paints nothing.
        if (window->windowHandle() && window->windowHandle()->isExposed())
            proof::paintEnded(!front_ || !front_->isVisible() || front_ == window);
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

    std::function<bool(const QWidget*)> ofTheProgram_;
    QPointer<QCoreApplication> watched_;
    QPointer<const QWidget> front_;
    bool painting_ = false;
};

} // namespace forms

#endif
