#pragma once
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>
#include <typeindex>

class QMenu;
class QAction;
template <class T>
class ControlArray;

// The window runtime every window of the program is built on.
//
// Each window class has at most one instance. It is created the first time
// any code touches it (forms::get<T>()), and creation runs its Form_Load.
// Hide keeps the instance and its state; Unload destroys it, and the next
// touch creates it afresh. A window's title-bar close box unloads it unless
// the window says otherwise (onCloseBox).
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Shows the window modeless; an open window comes to the front. A window
    // that appears the first time without a place of its own lies wholly on
    // the screen: one the window manager would put partly off it is centred
    // on it. Shown again after a hide, it comes back where it was, wherever
    // the candidate had moved it, unless the program placed it meanwhile.
    void Show();
    void Hide();
    // Destroys the window; the next touch creates and loads it again.
    void Unload();

    // Sizes the client area, in twips (15 twips to a pixel).
    void setClientSizeTwips(int width, int height);
    // A fixed single border: the window cannot be resized.
    void setFixedBorder(bool fixed);
    // Which title-bar boxes the window shows.
    void setTitleBoxes(bool minimize, bool maximize);
    void setBackColor(unsigned bbggrr);
    // No border and no title bar: the window is its client area alone.
    void setFrameless(bool frameless);
    // Kept above every window that is not kept above itself, also while
    // another window is active. Window managers that do not allow it (and
    // the offscreen platform) may ignore it; the window works the same.
    void setTopmost(bool topmost);
    // A fixed place on the screen, in twips from its top-left corner, that
    // the system neither chooses nor centres: of the window's outer corner,
    // which for a frameless window is the client area's.
    void placeAtTwips(int left, int top);
    // Every Show opens the window maximised; a frameless one covers the
    // whole screen, as a full-screen page of an exam room does.
    void setOpensMaximized(bool maximized);
    // A picture behind every control, at the client area's top-left corner
    // and at its own size: the controls' places in twips line up with what
    // it draws whatever the size of the screen. An empty resource removes it.
    void setPicture(const QString& resource);
    QPixmap picture() const { return picture_; }

    bool isUnloading() const { return unloading_; }

    // Which boxes the title bar shows besides the close box: the system's
    // choice, the minimize box, or none.
    enum class TitleBoxes { System, Minimize, None };
    // What the design gives the window itself.
    struct Design {
        QString caption;
        int width = 0; // client area, twips
        int height = 0;
        std::optional<unsigned> back;
        TitleBoxes boxes = TitleBoxes::System;
        bool fixed = false;          // a fixed single border: no resizing
        bool frameless = false;      // no border, no title bar
        bool topmost = false;        // kept above the other windows
        std::optional<QPoint> place; // a fixed place on the screen, twips
        bool maximized = false;      // opens maximised
        QString picture;             // the resource drawn behind the controls
    };
    void design(const Design& design);

protected:
    friend struct FormAccess;
    // Runs once, when the window is created.
    virtual void Form_Load() {}
    // The title-bar close box. By default it unloads the window.
    virtual void onCloseBox() { Unload(); }

    // The window's one-item pop-up menu ("快捷菜单") that read-only text boxes
    // show instead of their edit menu.
    QMenu* popmenu = nullptr;
    QAction* neirong = nullptr;
    void createPopMenu(const QString& itemCaption);
    // Right mouse button on box: no edit menu, the window's popmenu instead.
    void guardRightClick(QWidget* box);

    // Connects the control's own event to an event procedure of the window
    // (common/forms/declare.h); for a control array, every element's event,
    // passing its index.
    template <class Control, class Window>
    void on(Control* control, void (Window::*procedure)());
    template <class Control, class Window>
    void on(const ControlArray<Control>& array, void (Window::*procedure)(int));
    template <class Control, class Window>
    void on(const ControlArray<Control>& array, void (Window::*procedure)());

    // Every hide and show, the runtime's and Qt's own, passes here: a window
    // hidden from the screen notes where it was, and comes back there.
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A window that appears where the window manager puts it must lie wholly
    // on the screen: one placed partly off it is centred on it instead.
    void keepOnScreen();
    // Shown again, on each report of the native window (its move, its
    // coming on the screen): puts the window's outer corner at returningTo_
    // until the window system reports it there.
    void watchReturn(std::optional<QPoint> reported);

    bool unloading_ = false;
    bool maximized_ = false;
    bool placed_ = false;  // a fixed place of its design
    bool shown_ = false;   // Show has run once
    bool placing_ = false; // shown, where it is placed not checked yet
    // Where the window was on the screen when it was last hidden, the outer
    // corner (of its frame) and the inner one (of its client area).
    struct Place {
        QPoint outer;
        QPoint inner;
    };
    std::optional<Place> leftAt_;
    // Shown again: the outer corner it goes to, until it is reported there.
    std::optional<QPoint> returningTo_;
    // The inner corner a correction asked for, until a move reports it.
    std::optional<QPoint> askedFor_;
    int corrections_ = 0;
    static constexpr int kMaxCorrections = 3;
    bool hideUntold_ = false; // shown again before the system saw the hide
    QPixmap picture_;
};

namespace forms {

Form* find(std::type_index type);
Form* create(std::type_index type, const std::function<Form*()>& make);

// The one instance of T, created and loaded when it does not exist yet.
template <class T>
T& get()
{
    if (Form* f = find(typeid(T)))
        return static_cast<T&>(*f);
    return static_cast<T&>(*create(typeid(T), [] { return new T(); }));
}

// Whether T has an instance, without creating one.
template <class T>
bool isLoaded()
{
    return find(typeid(T)) != nullptr;
}

// Makes an instance of T ahead, over the next turns of the event loop, so
// that the touch that loads it later runs only its Form_Load: the set chooser
// has the exam window made while the candidate picks a set. The work goes in
// pieces, one a turn (made; laid out and drawn off the screen; its native
// window and surface), so that a click meanwhile waits for one piece only;
// a touch between them takes the instance as it is. The instance made ahead
// is no window of the program until that touch (not loaded, not counted, its
// timers still); nothing is made when T is loaded or already made ahead.
void prepareAhead(std::type_index type, const std::function<Form*()>& make);
template <class T>
void prepareAhead()
{
    prepareAhead(typeid(T), [] { return new T(); });
}

// Unloads T if it is loaded; does not create it.
template <class T>
void unload()
{
    if (Form* f = find(typeid(T)))
        f->Unload();
}

// Every loaded window, in creation order.
QList<Form*> loaded();

// Ends the run: every window is unloaded and the quit handler is called.
void endProgram();
// What ending the run does; by default the application's event loop quits.
void setQuitHandler(std::function<void()> handler);

// Quits the run when no window is visible any more; a hidden window never
// keeps the program alive. Checked after every hide and unload once switched
// on (the program switches it on at start; tests that want it do too).
void setQuitWhenNoneVisible(bool on);
void checkLastWindow();

// Unloads every window and destroys them at once (tests).
void resetForTests();

// Counts of Form_Load runs per window class, for tests of the lifecycle.
int loadCount(std::type_index type);

// Every load and unload since the start (or the last reset), in order, as
// "load Form16" and "unload Form16": for tests of the order in which windows
// come and go. A load is noted when it starts, before its Form_Load.
QStringList lifeLog();

} // namespace forms
