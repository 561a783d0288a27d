// Where windows come back under a real window manager: openbox on a virtual X
// server, Qt on its X11 platform (tests/scripts/under_window_manager.sh starts
// them). The offscreen platform of the other tests has no window manager that
// could place a window the program never placed.
#include "common/forms/form.h"
#include "mockexam/form10_set_chooser.h"
#include "mockexam/form21_exam_mode.h"
#include "mockexam/form65_exam.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "roads/openers.h"
#include "shared/candidate_folder.h"
#include "shell/form59_main_menu.h"
#include "support/fixture.h"
#include "support/mock_exam_road.h"
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <xcb/xcb.h>

namespace {

// How long the window manager may take, on a machine busy with other work.
constexpr int kSettle = 30000;

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

xcb_atom_t atom(const char* name)
{
    const auto cookie = xcb_intern_atom(connection(), false, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection(), cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// Whether a window manager runs: it names its check window on the root.
bool windowManagerRuns()
{
    const auto cookie =
        xcb_get_property(connection(), false, root(), atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection(), cookie, nullptr);
    const bool runs = reply && xcb_get_property_value_length(reply) == 4;
    std::free(reply);
    return runs;
}

// The window the window manager framed the window in: the root's child that
// holds it, or the window itself while it is not framed.
xcb_window_t frameOf(const QWidget& window)
{
    xcb_window_t w = xcb_window_t(window.winId());
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection(), xcb_query_tree(connection(), w), nullptr);
        if (!tree)
            return w;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root() || parent == XCB_WINDOW_NONE)
            return w;
        w = parent;
    }
}

// Where the X server has the window's outer corner: its frame's, on the root.
QPoint outerCorner(const QWidget& window)
{
    xcb_get_geometry_reply_t* g =
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), frameOf(window)), nullptr);
    const QPoint at = g ? QPoint(g->x, g->y) : QPoint(-1, -1);
    std::free(g);
    return at;
}

bool framed(const QWidget& window)
{
    return frameOf(window) != xcb_window_t(window.winId());
}

// The candidate moves the window with the window manager: asked to by a
// pager's message, the manager moves its frame as a drag of the title bar
// does and tells the program afterwards, as it tells of a drag. Nothing of the
// program places it.
void moveWithTheWindowManager(const QWidget& window, QPoint outer)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = xcb_window_t(window.winId());
    e.type = atom("_NET_MOVERESIZE_WINDOW");
    // North-west gravity (the outer corner), x and y given, sent on the
    // candidate's behalf (source 2).
    e.data.data32[0] = XCB_GRAVITY_NORTH_WEST | 1u << 8 | 1u << 9 | 2u << 12;
    e.data.data32[1] = uint32_t(outer.x());
    e.data.data32[2] = uint32_t(outer.y());
    xcb_send_event(connection(), false, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(connection());
}

// Up on the screen: framed by the window manager, placed and drawn; framed
// anew where the window manager let the window go at its hide, so that its
// old frame is not taken for the new one.
bool upOnTheScreen(QWidget& window, xcb_window_t frameBefore = XCB_WINDOW_NONE)
{
    return window.isVisible() && QTest::qWaitFor(
                                     [&] {
                                         const xcb_window_t frame = frameOf(window);
                                         return frame != xcb_window_t(window.winId()) && frame != frameBefore &&
                                                window.windowHandle()->isExposed();
                                     },
                                     kSettle);
}

// Waits until the window's outer corner is at `at`, on the X server and in
// what the program knows of it, and says where it is else.
QByteArray settlesAt(QWidget& window, QPoint at)
{
    if (QTest::qWaitFor([&] { return outerCorner(window) == at && window.windowHandle()->framePosition() == at; },
                        kSettle))
        return {};
    const QPoint x = outerCorner(window);
    const QPoint known = window.windowHandle()->framePosition();
    return QStringLiteral("expected at %1,%2; on the X server at %3,%4, to the program at %5,%6")
        .arg(at.x())
        .arg(at.y())
        .arg(x.x())
        .arg(x.y())
        .arg(known.x())
        .arg(known.y())
        .toUtf8();
}

} // namespace

class WindowPlacesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(QTest::qWaitFor(windowManagerRuns, 10000), "no window manager runs on the display");
    }

    void cleanup() { forms::resetForTests(); }

    // A window the candidate moved with the window manager comes back where
    // they put it when the program hides it and shows it again, time after
    // time: the set chooser after "确定" and the exam's "退出", a section
    // window of the paper after a move to another section and back.
    void candidatesMoveKept_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("set chooser, 确定 and 退出") << "Form10";
        QTest::newRow("single-choice section, a section move and back") << "Form16";
    }
    void candidatesMoveKept()
    {
        QFETCH(QString, window);
        TestEnv env;
        Form* moved = nullptr;
        std::function<void()> hideAndShow;
        if (window == QLatin1String("Form10")) {
            REQUIRE_SET(QStringLiteral("第1套"));
            forms::get<Form59>().Show();
            click(forms::get<Form59>().Command4);
            click(forms::get<Form21>().Command4);
            Form10& chooser = forms::get<Form10>();
            moved = &chooser;
            hideAndShow = [&chooser] {
                click(chooser.Command2);
                Form65& exam = forms::get<Form65>();
                QVERIFY(exam.isVisible() && chooser.isHidden());
                folders::finishFolderWork();
                QVERIFY(QTest::qWaitForWindowExposed(&exam));
                click(exam.Command6);
            };
        } else {
            Form16& single = openers::openPaper(1, false);
            moved = &single;
            hideAndShow = [&single] {
                emit single.Label18->Click();
                Form35& multiple = forms::get<Form35>();
                QVERIFY(multiple.isVisible() && single.isHidden());
                QVERIFY(QTest::qWaitForWindowExposed(&multiple));
                emit multiple.Label33->Click(); // 单项选择题
                QVERIFY(single.isVisible() && multiple.isHidden());
            };
        }
        QVERIFY(upOnTheScreen(*moved));
        const QRect room = moved->screen()->availableGeometry();
        const QSize outer = moved->frameGeometry().size();
        // Towards the bottom right, wholly on the screen and away from where
        // the window manager puts a window of its own accord.
        const QPoint to(room.right() - outer.width() - 40, room.bottom() - outer.height() - 30);
        QVERIFY2(to.x() > room.left() + 20 && to.y() > room.top() + 20, "the screen is too small for the window");
        moveWithTheWindowManager(*moved, to);
        const QByteArray off = settlesAt(*moved, to);
        QVERIFY2(off.isEmpty(), off.constData());
        for (int time = 1; time <= 3; ++time) {
            const xcb_window_t frame = frameOf(*moved);
            hideAndShow();
            if (QTest::currentTestFailed())
                return;
            QVERIFY(upOnTheScreen(*moved, frame));
            const QByteArray off = settlesAt(*moved, to);
            QVERIFY2(off.isEmpty(), off.constData());
        }
        QVERIFY(env.messages().isEmpty());
    }

    // The same of any window of the runtime, shown again after the window
    // manager let it go; a place the program gives the window
    // stands, the one of its design until the candidate moves it, one given
    // while it is hidden over the one it was left at; and a window hidden
    // before it was ever on the screen is placed by the window manager as a
    // window shown the first time is.
    void placesKept_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected"); // "moved", "program" or "manager"
        // clang-format off
        QTest::newRow("placed by its design, moved") << "design, moved" << "moved";
        QTest::newRow("placed by its design") << "design" << "program";
        QTest::newRow("moved, placed by the program while hidden") << "moved, program" << "program";
        QTest::newRow("hidden before it was on the screen") << "at once before" << "manager";
        // clang-format on
    }
    void placesKept()
    {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        TestEnv env;
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize size(400, 300);
        const QPoint moved(room.right() - size.width() - 60, room.bottom() - size.height() - 80);
        const QPoint program(room.left() + 70, room.top() + 90);
        QPoint byManager;
        {
            Form fresh;
            fresh.resize(size);
            fresh.Show();
            QVERIFY(upOnTheScreen(fresh));
            byManager = outerCorner(fresh);
        }
        QVERIFY(byManager != moved && byManager != program);

        Form window;
        window.resize(size);
        if (how.startsWith(QLatin1String("design")))
            window.placeAtTwips(program.x() * 15, program.y() * 15);
        window.Show();
        if (how == QLatin1String("at once before"))
            window.Hide();
        else
            QVERIFY(upOnTheScreen(window));
        if (how.contains(QLatin1String("moved"))) {
            moveWithTheWindowManager(window, moved);
            const QByteArray off = settlesAt(window, moved);
            QVERIFY2(off.isEmpty(), off.constData());
        }
        for (int time = 1; time <= 3; ++time) {
            const xcb_window_t frame = frameOf(window);
            window.Hide();
            // Shown again only once the window manager let it go: a window
            // hidden and shown in one turn is one openbox itself takes in no
            // fixed order, at times leaving it off the screen.
            if (frame != xcb_window_t(window.winId()))
                QTRY_VERIFY_WITH_TIMEOUT(!framed(window), kSettle);
            if (how.endsWith(QLatin1String("program")))
                window.move(program);
            window.Show();
            QVERIFY(upOnTheScreen(window, frame));
            const QPoint at = expected == QLatin1String("moved")     ? moved
                              : expected == QLatin1String("program") ? program
                                                                     : byManager;
            const QByteArray off = settlesAt(window, at);
            QVERIFY2(off.isEmpty(), off.constData());
        }
    }
};

QTEST_MAIN(WindowPlacesTest)
#include "test_window_places.moc"
