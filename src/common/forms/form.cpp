#include "common/forms/form.h"
#include "common/forms/controls.h"
#include "common/forms/proof_paints.h"
#include "common/proof.h"
#include "platform/services.h"
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

struct Registry {
    QHash<std::type_index, QPointer<Form>> instances;
    QList<QPointer<Form>> order;
    QHash<std::type_index, int> loads;
    QStringList lifeLog;
    // Instances made ahead, with the timers they had running.
    struct Spare {
        QPointer<Form> form;
        QList<QPointer<Timer>> timers;
    };
    QHash<std::type_index, Spare> spares;
    int generation = 0; // a reset makes what was asked for before it void
    std::function<void()> quitHandler;
    bool checkQueued = false;
    bool ending = false;
    bool quitWhenNoneVisible = false;
};

Registry& registry()
{
    static Registry r;
    return r;
}

void scheduleLastWindowCheck()
{
    Registry& r = registry();
    if (r.checkQueued || r.ending || !r.quitWhenNoneVisible)
        return;
    r.checkQueued = true;
    QTimer::singleShot(0, qApp, [] {
        registry().checkQueued = false;
        forms::checkLastWindow();
    });
}

} // namespace

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
#ifdef TRAINER_PROOF
    static forms::ProofPaints paints(
        [](const QWidget* window) { return dynamic_cast<const Form*>(window) != nullptr; });
    paints.watch();
#endif
}

Form::~Form()
{
    Registry& r = registry();
    for (auto it = r.instances.begin(); it != r.instances.end();) {
        if (it.value() == this || it.value().isNull())
            it = r.instances.erase(it);
        else
            ++it;
    }
}

void Form::Show()
{
    if (unloading_)
        return;
    // Where the window manager puts a window that appears the first time is
    // checked until its first paint (see keepOnScreen), also across a second
    // Show before that paint. A window shown again after a hide comes back
    // where it was, wherever the candidate had moved it.
    if (!shown_) {
        shown_ = true;
        placing_ = !maximized_ && !placed_;
    }
    if (maximized_) {
        // Placed on the screen first: without a window manager to maximise
        // it (or with one that ignores frameless windows) it fills it all the same.
        if (QScreen* s = screen())
            setGeometry(windowFlags().testFlag(Qt::FramelessWindowHint) ? s->geometry() : s->availableGeometry());
        showMaximized();
    } else if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
}

void Form::setVisible(bool visible)
{
    if (visible == isVisible() || testAttribute(Qt::WA_DontShowOnScreen) || maximized_) {
        QWidget::setVisible(visible);
        return;
    }
    if (!visible) {
        // Noted only of a window the window system has put on the screen: one
        // hidden before it got there has no place of its own yet, and the
        // window manager places it when it is shown. Noted while the window
        // manager still frames the window, so that both corners are right.
        const QWindow* native = windowHandle();
        if (native && native->isExposed() && !isMinimized()) {
            leftAt_ = Place{native->framePosition(), native->position()};
            // An explicit place from here on is one the program gives the
            // window while it is hidden.
            setAttribute(Qt::WA_Moved, false);
        }
        if (returningTo_) {
            returningTo_.reset();
            if (QWindow* native = windowHandle())
                native->removeEventFilter(this);
        }
        QWidget::setVisible(false);
        return;
    }
    // Mapped again, a window that nothing of the program placed would be
    // placed anew by the window manager, and on X11 one the program placed
    // comes back off by the size of its decoration: the window manager lets
    // the window go at a hide, and the system places it again from where it
    // was noted without its frame. So it is placed where it was left, its
    // inner corner before it is shown (the place the window manager keeps
    // when it frames it again), and its outer corner watched until the
    // window system reports it there (see watchReturn). A place the program
    // gave it while hidden stands, and is watched the same way.
    if (leftAt_) {
        if (testAttribute(Qt::WA_Moved)) {
            returningTo_ = pos();
        } else {
            returningTo_ = leftAt_->outer;
            if (QWindow* native = windowHandle())
                native->setPosition(leftAt_->inner);
        }
        askedFor_.reset();
        corrections_ = 0;
        // Shown again before the window system told of the hide: what the
        // window knows of its frame and place is the old one until the
        // window manager has let it go and framed it again, which the
        // window's going off the screen announces.
        const QWindow* native = windowHandle();
        hideUntold_ = native && native->isExposed();
    }
    QWidget::setVisible(true);
    if (returningTo_) {
        if (QWindow* native = windowHandle()) {
            native->installEventFilter(this);
            watchReturn(std::nullopt);
        }
    }
}

void Form::watchReturn(std::optional<QPoint> reported)
{
    // Only what the window system reports of a window it has put on the
    // screen counts: while the window manager frames the window, the place
    // and frame the window knows are passing ones (at the screen's corner,
    // without a frame, while its frame is made), and a correction made from
    // them would be carried out after the window was framed where it should
    // be, putting its inner corner where the outer one belongs. A correction
    // asked for is awaited until a move reports it done, so that a report
    // from before it is not taken for the answer to it.
    QWindow* native = windowHandle();
    if (!native || !returningTo_ || hideUntold_ || !native->isExposed())
        return;
    if (askedFor_) {
        if (reported != askedFor_)
            return;
        askedFor_.reset();
    }
    // Read and placed through the native window, whose frame is the one the
    // window manager last gave it (the widget learns of a new frame only with
    // its next move), and by its inner corner, which the window manager
    // keeps as it is asked whatever it takes the corner to be.
    const QMargins frame = native->frameMargins();
    const QPoint inner = *returningTo_ + QPoint(frame.left(), frame.top());
    if (native->position() == inner || corrections_ == kMaxCorrections) {
        // There; or a window manager that will not have it there keeps it
        // where it holds it, and a later move is the candidate's.
        returningTo_.reset();
        native->removeEventFilter(this);
        return;
    }
    ++corrections_;
    askedFor_ = inner;
    native->setPosition(inner);
}

void Form::Hide()
{
    hide();
    scheduleLastWindowCheck();
}

void Form::Unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    Registry& r = registry();
    r.lifeLog << QStringLiteral("unload ") + objectName();
    for (auto it = r.instances.begin(); it != r.instances.end(); ++it) {
        if (it.value() == this) {
            r.instances.erase(it);
            break;
        }
    }
    r.order.removeAll(this);
    // Timers stop at once: a tick must never reach a window that is going.
    for (Timer* t : findChildren<Timer*>())
        t->setEnabled(false);
    hide();
    // Deleted later: Unload is often called from the window's own handler,
    // and a handler that opened a message box runs on once it is answered.
    platform::afterModals([window = QPointer<Form>(this)] {
        if (window)
            window->deleteLater();
    });
    scheduleLastWindowCheck();
}

void Form::design(const Design& d)
{
    setWindowTitle(d.caption);
    setClientSizeTwips(d.width, d.height);
    if (d.back)
        setBackColor(*d.back);
    if (d.boxes != TitleBoxes::System)
        setTitleBoxes(d.boxes == TitleBoxes::Minimize, false);
    setFixedBorder(d.fixed);
    if (d.frameless)
        setFrameless(true);
    if (d.topmost)
        setTopmost(true);
    if (d.place)
        placeAtTwips(d.place->x(), d.place->y());
    if (d.maximized)
        setOpensMaximized(true);
    if (!d.picture.isEmpty())
        setPicture(d.picture);
}

void Form::setOpensMaximized(bool maximized)
{
    maximized_ = maximized;
}

void Form::setPicture(const QString& resource)
{
    picture_ = resource.isEmpty() ? QPixmap() : QPixmap(resource);
    update();
}

void Form::keepOnScreen()
{
    QScreen* s = screen();
    if (!s)
        return;
    const QRect room = s->availableGeometry();
    const QRect outer = frameGeometry();
    if (room.contains(outer))
        return;
    // Centred; one larger than the screen keeps its title bar on it.
    move(std::max(room.left(), room.left() + (room.width() - outer.width()) / 2),
         std::max(room.top(), room.top() + (room.height() - outer.height()) / 2));
}

void Form::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (placing_ && isVisible())
        keepOnScreen();
}

void Form::paintEvent(QPaintEvent* event)
{
    if (placing_) {
        // By its first paint the window manager has placed the window; a
        // move the candidate makes later is theirs.
        placing_ = false;
        keepOnScreen();
    }
    if (!picture_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
    }
    QWidget::paintEvent(event);
}

void Form::setFrameless(bool frameless)
{
    setWindowFlag(Qt::FramelessWindowHint, frameless);
}

void Form::setTopmost(bool topmost)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
}

void Form::placeAtTwips(int left, int top)
{
    placed_ = true;
    move(twips::px(left), twips::px(top));
}

void Form::setClientSizeTwips(int width, int height)
{
    resize(twips::px(width), twips::px(height));
}

void Form::setFixedBorder(bool fixed)
{
    if (fixed)
        setFixedSize(size());
}

void Form::setTitleBoxes(bool minimize, bool maximize)
{
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::WindowSystemMenuHint;
    if (minimize)
        f |= Qt::WindowMinimizeButtonHint;
    if (maximize)
        f |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(f);
}

void Form::setBackColor(unsigned bbggrr)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, appearance::color(bbggrr));
    setPalette(p);
    setAutoFillBackground(true);
}

void Form::createPopMenu(const QString& itemCaption)
{
    popmenu = new QMenu(QStringLiteral("快捷菜单"), this);
    popmenu->setObjectName(QStringLiteral("popmenu"));
    neirong = popmenu->addAction(itemCaption);
    neirong->setObjectName(QStringLiteral("neirong"));
}

void Form::guardRightClick(QWidget* box)
{
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) {
        area->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
        area->viewport()->installEventFilter(this);
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && returningTo_) {
        if (event->type() == QEvent::Expose) {
            if (!windowHandle()->isExposed())
                hideUntold_ = false; // let go by the window manager
            else
                watchReturn(std::nullopt);
        } else if (event->type() == QEvent::Move) {
            watchReturn(static_cast<QMoveEvent*>(event)->pos());
        }
    }
    if (event->type() == QEvent::MouseButtonPress && popmenu) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::RightButton) {
            // The box is briefly disabled and enabled again so that its own
            // edit menu never appears; the window's menu shows instead.
            if (auto* w = qobject_cast<QWidget*>(watched)) {
                w->setEnabled(false);
                w->setEnabled(true);
            }
            popmenu->popup(me->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form::closeEvent(QCloseEvent* event)
{
    // The close box: the window decides (most unload themselves). The widget
    // itself is never closed behind the runtime's back.
    event->ignore();
    if (!unloading_)
        onCloseBox();
}

struct FormAccess {
    static void load(Form* form) { form->Form_Load(); }
};

namespace forms {

Form* find(std::type_index type)
{
    auto& r = registry();
    auto it = r.instances.find(type);
    if (it == r.instances.end() || it.value().isNull() || it.value()->isUnloading())
        return nullptr;
    return it.value();
}

namespace {
// The instance made ahead for type, its timers started afresh as if it were
// made now; nullptr when there is none.
Form* takeSpare(std::type_index type)
{
    Registry& r = registry();
    const auto it = r.spares.find(type);
    if (it == r.spares.end())
        return nullptr;
    const Registry::Spare spare = it.value();
    r.spares.erase(it);
    if (!spare.form)
        return nullptr;
    for (const QPointer<Timer>& t : spare.timers)
        if (t)
            t->setEnabled(true);
    return spare.form;
}

// Whether `form` is still the instance made ahead for `type`: not taken by a
// touch since, nor deleted by a reset or the end of the run.
bool stillSpare(std::type_index type, const QPointer<Form>& form, int generation)
{
    const Registry& r = registry();
    const auto it = r.spares.find(type);
    return form && !r.ending && r.generation == generation && it != r.spares.end() && it.value().form == form;
}

// Runs `step` on the next turn of the event loop, while `form` is still the
// instance made ahead for `type`.
void nextStepAhead(std::type_index type, const QPointer<Form>& form, const std::function<void(Form*)>& step)
{
    QTimer::singleShot(0, qApp, [type, form, step, generation = registry().generation] {
        if (stillSpare(type, form, generation))
            step(form);
    });
}
} // namespace

void prepareAhead(std::type_index type, const std::function<Form*()>& make)
{
    if (find(type) || registry().spares.contains(type))
        return;
    // The work goes in three pieces, each on a turn of the event loop of its
    // own, so that a click that comes meanwhile waits for one piece, not all
    // of them. The instance is the one made ahead from the first piece on: a
    // touch between the pieces takes it as it is, and the pieces left undone
    // are dropped (its first paint does their work).
    // Each piece holds the proof point of the making-ahead: its work, not the queuing here.
    QTimer::singleShot(0, qApp, [type, make, generation = registry().generation] {
        TRAINER_PROOF_POINT();
        Registry& r = registry();
        if (find(type) || r.spares.contains(type) || r.ending || r.generation != generation)
            return;
        Registry::Spare spare{make(), {}};
        // Its timers run from its load, not from now.
        for (Timer* t : spare.form->findChildren<Timer*>()) {
            if (t->isEnabled()) {
                t->setEnabled(false);
                spare.timers << t;
            }
        }
        r.spares.insert(type, spare);
        nextStepAhead(type, spare.form, [type](Form* form) {
            TRAINER_PROOF_POINT();
            // Shown once off the screen, so that styling, layout and the
            // pending moves and resizes of its controls are done ahead too,
            // and drawn once into a scratch image, so that the copies its
            // frames and scroll bars are drawn from, its fonts and the glyphs
            // of its captions are ready for its first paint on the screen.
            form->setAttribute(Qt::WA_DontShowOnScreen, true);
            form->show();
            {
                QImage scratch(form->size(), QImage::Format_ARGB32_Premultiplied);
                form->render(&scratch);
            }
            form->hide();
            form->setAttribute(Qt::WA_DontShowOnScreen, false);
            nextStepAhead(type, form, [](Form* form) {
                TRAINER_PROOF_POINT();
                // Its native window too, so that showing it later only maps
                // it, and the surface it is drawn into, written through once,
                // so that its first paint neither waits for the surface nor
                // faults its memory in.
                form->winId();
                if (QBackingStore* store = form->backingStore()) {
                    const QRect all(QPoint(0, 0), form->size());
                    store->resize(all.size());
                    store->beginPaint(all);
                    if (QPaintDevice* surface = store->paintDevice()) {
                        QPainter p(surface);
                        p.fillRect(all, form->palette().window());
                    }
                    store->endPaint();
                }
            });
        });
    });
}

Form* create(std::type_index type, const std::function<Form*()>& make)
{
    // A window's first touch: made (or taken made ahead) and loaded.
    TRAINER_PROOF_POINT();
    Form* f = takeSpare(type);
    if (!f)
        f = make();
    // Automation, screenshots and debugging see "Form9", not a mangled type name.
    f->setObjectName(QString::fromLatin1(f->metaObject()->className()));
    Registry& r = registry();
    r.instances.insert(type, f);
    r.order << f;
    r.loads[type] += 1;
    r.lifeLog << QStringLiteral("load ") + f->objectName();
    FormAccess::load(f);
    return f;
}

QList<Form*> loaded()
{
    QList<Form*> out;
    for (const auto& f : registry().order)
        if (f && !f->isUnloading())
            out << f;
    return out;
}

namespace {
// Unloads every window with the last-window check held off: the run is being
// ended or torn down, not left by its last window.
void unloadAll()
{
    Registry& r = registry();
    for (const Registry::Spare& spare : std::as_const(r.spares))
        delete spare.form.data();
    r.spares.clear();
    r.ending = true;
    const auto all = loaded();
    for (Form* f : all)
        f->Unload();
    r.ending = false;
}
} // namespace

void endProgram()
{
    Registry& r = registry();
    unloadAll();
    if (r.quitHandler)
        r.quitHandler();
    else
        QCoreApplication::quit();
}

void setQuitHandler(std::function<void()> handler)
{
    registry().quitHandler = std::move(handler);
}

void setQuitWhenNoneVisible(bool on)
{
    registry().quitWhenNoneVisible = on;
}

void checkLastWindow()
{
    if (!registry().quitWhenNoneVisible)
        return;
    // Only windows the candidate can work in count: a tooltip, a pop-up menu
    // or a drop-down list left on screen must not keep the run alive.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            return;
    }
    endProgram();
}

void resetForTests()
{
    unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Registry& r = registry();
    r.instances.clear();
    r.order.clear();
    r.loads.clear();
    r.lifeLog.clear();
    ++r.generation;
    r.checkQueued = false;
    r.quitWhenNoneVisible = false;
    r.quitHandler = nullptr;
}

int loadCount(std::type_index type)
{
    return registry().loads.value(type);
}

QStringList lifeLog()
{
    return registry().lifeLog;
}

} // namespace forms
