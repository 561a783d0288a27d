// Measures, in one run, the hand-over from the set chooser's "确定" to the
// operation exam window painted on screen -- bank load included, the
// candidate-folder set-up and folder reset of the set going on beside it on
// the real file system under a temporary root, message boxes faked -- against
// a plain Qt window that draws what the exam window draws, made ahead as the
// program makes its own and filled and shown on the click, and, as the older
// reference, against showing an empty window of the exam window's size. The
// three alternate round by round; reported as medians, the judged ratio the
// median of the rounds' own in the processor time of the thread that paints.
// The first (cold) hand-over, the one a candidate meets, is measured in fresh
// runs of this program, each against a fresh run of a plain Qt program that
// shows what the mode window draws, then makes and shows what the chooser
// draws, then makes the plain exam window and on its "确定" fills and shows
// it; judged is the median of their ratios, the empty windows shown after the
// program's first start printed beside. The same fresh runs measure
// "进入模拟考试系统" of the mode window to the set chooser painted, before
// their first "确定", against the plain program's: the chooser costs at least
// what it draws. Then, while the chooser makes the exam window ahead, the
// longest piece of work a click would wait for is measured in processor
// time, against the processor time of the plain chooser's paint, so that
// other processes taking the processor meanwhile count on neither side. How
// long "确定" takes until the set's folders are ready, which the paint does
// not wait for, is measured in rounds of its own. A run at a load above twice
// the processors judges nothing (bench::kNotJudged).
//
//   bench_exam_start [rounds | --short] [set key]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/set_keys.h"
#include "mockexam/data/task_bank.h"
#include "mockexam/form10_set_chooser.h"
#include "mockexam/form21_exam_mode.h"
#include "mockexam/form65_exam.h"
#include "plain_widgets.h"
#include "shared/candidate_folder.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using bench::median;
using bench::settle;
using bench::threadCpuMs;
using bench::Times;
using bench::untilPainted;

double emptyWindowMs()
{
    return bench::emptyWindowMs(10110, 6165);
}

// Form10 is on screen with the key in its box; returns with Form10 shown again.
Times examStart()
{
    Form10& chooser = forms::get<Form10>();
    const Times times = untilPainted([&chooser] { chooser.Command2->click(); }, [] { return &forms::get<Form65>(); });
    // The folder work the paint did not wait for, not charged to the next round.
    folders::finishFolderWork();
    forms::get<Form65>().Command6->click(); // 退出: unloads the exam and bank windows, shows the set chooser
    settle();
    return times;
}

// The same hand-over until the set's folders are ready and their trouble
// would be told; returns with Form10 shown again.
double foldersReadyMs()
{
    QElapsedTimer t;
    t.start();
    forms::get<Form10>().Command2->click();
    folders::finishFolderWork();
    const double ms = t.nsecsElapsed() / 1e6;
    settle();
    forms::get<Form65>().Command6->click();
    settle();
    return ms;
}

// How many exam windows exist, loaded or made ahead.
int examWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<Form65*>(w) != nullptr;
    return n;
}

// Ticks each time the event loop comes round while it watches: the most
// processor time spent between two ticks is the longest piece of work a
// click would have waited for, whatever else the machine runs; the loop is
// quiet once it has come round without such a piece for a while.
class LoopWatch : public QObject {
public:
    LoopWatch()
    {
        clock_.start();
        last_ = threadCpuMs();
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const double now = threadCpuMs();
            if (now - last_ > kWorkMs) {
                longest_ = std::max(longest_, now - last_);
                lastWork_ = clock_.elapsed();
            }
            last_ = now;
        });
        timer_.start(0);
    }
    // Runs the event loop until it has come round without a piece of work
    // for `quietMs` (or ten seconds have passed).
    void untilQuiet(int quietMs)
    {
        while (clock_.elapsed() - lastWork_ < quietMs && clock_.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    double longestMs() const { return longest_; }

private:
    // Less than this between two ticks is the loop coming round, not work done in it.
    static constexpr double kWorkMs = 1;
    QElapsedTimer clock_;
    QTimer timer_;
    double last_ = 0, longest_ = 0;
    qint64 lastWork_ = 0;
};

// Notes the first paint of the given top-level window, which the click that
// shows it creates; the widget may not exist yet when the click starts.
template <class Window>
class PaintOf : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<Window*>(watched))
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

// Milliseconds from click() until a window of type Window is painted.
template <class Window>
double msUntilPaintOf(const std::function<void()>& click)
{
    PaintOf<Window> painted;
    qApp->installEventFilter(&painted);
    QElapsedTimer t;
    t.start();
    click();
    while (!painted.seen)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = t.nsecsElapsed() / 1e6;
    qApp->removeEventFilter(&painted);
    return ms;
}

struct ChooserTimes {
    double paintedMs; // "进入模拟考试系统" to the set chooser painted
    double waitMs; // processor time of the longest piece of work a click waits for while the exam window is made ahead
};

// The road up to the set chooser, training mode, with the key in its box;
// returns once the chooser is painted and what it makes ahead while the
// candidate reads it is made, as the candidate meets it before "确定".
ChooserTimes toSetChooser(const QString& key)
{
    forms::get<Form21>().Show();
    settle();
    const double painted = msUntilPaintOf<Form10>([&key] {
        forms::get<Form21>().Command4->click();
        forms::get<Form10>().Combo1->setText(key);
    });
    LoopWatch watch;
    watch.untilQuiet(100);
    if (examWindows() == 0) {
        std::fprintf(stderr, "the set chooser made no exam window ahead\n");
        std::exit(1);
    }
    settle();
    return {painted, watch.longestMs()};
}

// The window a fresh plain Qt program shows first, drawing what the mode
// window draws: its frames, options, description, buttons and note in their
// faces, so that the faces it loads are loaded before the set chooser.
void showPlainModeWindow(QWidget& w)
{
    plain::window(w, QStringLiteral("模拟考试"), 483, 373);
    QGroupBox* outer = plain::group(&w, QString(), {48, 8, 369, 281}, plain::face(9));
    QGroupBox* type = plain::group(outer, QStringLiteral("考试类型"), {24, 16, 321, 113}, plain::face(14.25));
    auto* paperless = new QRadioButton(QStringLiteral("无纸化考试"), type);
    paperless->setFont(plain::face(12));
    paperless->setGeometry(40, 48, 201, 17);
    paperless->setChecked(true);
    QGroupBox* mode = plain::group(outer, QStringLiteral("练习模式"), {24, 136, 321, 65}, plain::face(14.25));
    auto* training = new QRadioButton(QStringLiteral("训练模式"), mode);
    training->setFont(plain::face(12));
    training->setGeometry(40, 32, 89, 25);
    training->setChecked(true);
    auto* exam = new QRadioButton(QStringLiteral("考试模式"), mode);
    exam->setFont(plain::face(12));
    exam->setGeometry(160, 32, 113, 25);
    QLabel* description = plain::label(outer, QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。"),
                                       {24, 224, 321, 41}, plain::face(10.5));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setFrameStyle(QFrame::Box | QFrame::Plain);
    plain::colour(description, QPalette::Window, 0x80FFFF);
    plain::colour(plain::button(&w, QStringLiteral("进入模拟考试系统"), {160, 304, 145, 25}, plain::face(12)),
                  QPalette::Button, 0xC0FFFF);
    plain::button(&w, QStringLiteral("返回"), {424, 336, 41, 25}, plain::face(9));
    plain::colour(plain::label(&w, QStringLiteral("软件环境：Windows 7 操作系统 + MS Office 2010办公软件"),
                               {72, 344, 329, 17}, plain::face(9)),
                  QPalette::WindowText, 0xC00000);
    w.show();
}

// What the set chooser draws, made from plain Qt widgets: its title in the
// bold face, the bordered description, the frames with their captions and
// the two lines, the editable drop-down with the twenty sets, "确定", the
// big "模拟" and "考试" in their rectangle and "返回", as the mode window's
// "进入模拟考试系统" shows it.
void showPlainChooser(QWidget& w)
{
    plain::window(w, QStringLiteral("《计算机应用基础》"), 680, 440);
    plain::colour(plain::label(&w, QStringLiteral("《计算机基础》考试方式与试卷结构"), {96, 8, 457, 25},
                               plain::face(18, true)),
                  QPalette::WindowText, 0x0000FF);
    QLabel* description =
        plain::label(&w,
                     QStringLiteral("    1.本科目为电大(操作类)计算机应用基础无纸化考试。\n"
                                    "    2.考试时间一般为100分钟，考查Windows操作系统基本操作、Word文字处理软件、"
                                    "Excel电子表格软件、PowerPoint演示文稿的操作与使用。\n"
                                    "    3.考试平台：Windows 7 + MS Office 2010。"),
                     {8, 40, 657, 265}, plain::face(14.25));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setFrameStyle(QFrame::Box | QFrame::Plain);
    plain::colour(description, QPalette::Window, 0xFFFFFF);
    plain::colour(description, QPalette::WindowText, 0xFF0000);
    QGroupBox* outer = plain::group(&w, QString(), {120, 312, 489, 113}, plain::face(9));
    QGroupBox* type = plain::group(outer, QStringLiteral("考试类型"), {8, 16, 209, 89}, plain::face(9));
    for (const auto& [text, at] : {std::pair{QStringLiteral("上机实践考试"), QRect(8, 32, 193, 25)},
                                   std::pair{QStringLiteral("课程代码：00019"), QRect(8, 48, 193, 17)}}) {
        QLabel* l = plain::label(type, text, at, plain::face(9));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        plain::colour(l, QPalette::Window, 0xFFFFFF);
    }
    plain::rectangle(type, 8, 32, 200, 64);
    QGroupBox* sets = plain::group(outer, QStringLiteral("共20套训练题"), {232, 16, 113, 89}, plain::face(9));
    auto* box = new QComboBox(sets);
    box->setFont(plain::face(9));
    box->setEditable(true);
    for (int i = 1; i <= 20; ++i)
        box->addItem(QStringLiteral("第%1套").arg(i));
    box->setEditText(QStringLiteral("第1套"));
    box->setGeometry(8, 32, 89, std::max(21, box->sizeHint().height()));
    plain::button(outer, QStringLiteral("确定"), {384, 48, 65, 25}, plain::face(9));
    plain::colour(plain::label(&w, QStringLiteral("模拟"), {40, 336, 65, 33}, plain::face(21.75)), QPalette::WindowText,
                  0x0000FF);
    plain::colour(plain::label(&w, QStringLiteral("考试"), {40, 376, 65, 41}, plain::face(21.75)), QPalette::WindowText,
                  0x0000FF);
    plain::rectangle(&w, 32, 328, 112, 416);
    plain::colour(plain::button(&w, QStringLiteral("返回"), {624, 400, 41, 25}, plain::face(9)), QPalette::Button,
                  0x8080FF);
    w.show();
}

// The marks of the type headers as the exam window shows them: a cyan double
// chevron before the panel's own type, a small blue ring before the others.
QPixmap plainChevron()
{
    QPixmap p(23, 18);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 200, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int x : {3, 12})
        g.drawPolyline(QPolygonF({QPointF(x, 3), QPointF(x + 7, 9), QPointF(x, 15)}));
    return p;
}

QPixmap plainRing()
{
    QPixmap p(15, 15);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 0, 255), 2));
    g.drawEllipse(QRectF(2, 2, 11, 11));
    return p;
}

// What the operation exam window draws as "确定" of training shows it on task
// 1, made from plain Qt widgets: a read-only box for the task's text in the
// 12-point face beside its scroll bar, on a white frame whose left part lies
// outside the window; the operating-system panel on top, its eight orange
// headers with their marks and navy captions, task 1's green button and its
// number; the bottom bar with the three coloured tools, the clock's white
// frame with "剩余时间：60:60" in red, and "退出". Made ahead and hidden, as
// the program makes its exam window while the set chooser is up; returns the
// text box, which "确定" fills.
QPlainTextEdit* makePlainExamWindow(QWidget& w)
{
    plain::window(w, QStringLiteral("电大课程(操作类)无纸化考试  科目：计算机应用基础"), 674, 411);
    QGroupBox* textFrame = plain::group(&w, QString(), {-47, 0, 545, 345}, plain::face(9));
    plain::colour(textFrame, QPalette::Window, 0xFFFFFF);
    QPlainTextEdit* text = plain::textBox(textFrame, QString(), {48, 0, 497, 345}, plain::face(12));

    QGroupBox* panel = plain::group(&w, QString(), {496, 0, 177, 345}, plain::face(9));
    plain::colour(panel, QPalette::Window, 0xE0E0E0);
    static const QPixmap own = plainChevron(), other = plainRing();
    const int tops[] = {0, 80, 112, 144, 176, 208, 240, 272};
    const char* const captions[] = {"操作系统应用(共1题)", "文字处理(共2题)",     "电子表格(共1题)", "演示文稿(共1题)",
                                    "数据库(共1题)",       "Internet应用(共1题)", "Outlook(共1题)",  "汉字录入"};
    std::vector<QWidget*> headers;
    for (int t = 0; t < 8; ++t) {
        QGroupBox* header = plain::group(panel, QString(), {0, tops[t], 177, 41}, plain::face(9));
        plain::colour(header, QPalette::Window, 0x80C0FF);
        const QPixmap& pixmap = t == 0 ? own : other;
        auto* mark = new QLabel(header);
        mark->setPixmap(pixmap);
        mark->setGeometry(16, 16, pixmap.width(), pixmap.height());
        plain::colour(plain::label(header, QString::fromUtf8(captions[t]), {40, 16, 129, 17}, plain::face(9)),
                      QPalette::WindowText, 0x800000);
        headers.push_back(header);
    }
    // The upper header lies on top where they overlap.
    for (auto it = headers.rbegin(); it != headers.rend(); ++it)
        (*it)->raise();
    plain::colour(plain::button(panel, QString(), {40, 56, 105, 17}, plain::face(9)), QPalette::Button, 0x008000);
    plain::colour(plain::label(panel, QStringLiteral("1"), {24, 56, 16, 17}, plain::face(10.5)), QPalette::WindowText,
                  0x800000);

    QGroupBox* bar = plain::group(&w, QString(), {0, 344, 673, 65}, plain::face(9));
    plain::colour(plain::button(bar, QStringLiteral("考生文件夹"), {168, 16, 97, 33}, plain::face(9)), QPalette::Button,
                  0x80C0FF);
    plain::colour(plain::button(bar, QStringLiteral("原始素材"), {272, 16, 97, 33}, plain::face(9)), QPalette::Button,
                  0x80C0FF);
    plain::colour(plain::button(bar, QStringLiteral("操作步骤"), {376, 16, 81, 33}, plain::face(9)), QPalette::Button,
                  0xC0E0FF);
    QGroupBox* clock = plain::group(bar, QString(), {472, 16, 137, 33}, plain::face(9));
    plain::colour(clock, QPalette::Window, 0xFFFFFF);
    QLabel* left = plain::label(clock, QStringLiteral("剩余时间："), {8, 8, 65, 17}, plain::face(9));
    plain::colour(left, QPalette::Window, 0xFFFFFF);
    QLabel* minutes = plain::label(clock, QStringLiteral("60"), {72, 8, 17, 17}, plain::face(10.5));
    QPalette buttonFace = minutes->palette();
    buttonFace.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    minutes->setPalette(buttonFace);
    minutes->setAutoFillBackground(true);
    QLabel* colon = plain::label(clock, QStringLiteral(":"), {88, 8, 17, 17}, plain::face(10.5));
    colon->setAlignment(Qt::AlignCenter);
    QLabel* seconds = plain::label(clock, QStringLiteral("60"), {104, 8, 25, 17}, plain::face(10.5));
    for (QLabel* l : {left, minutes, colon, seconds})
        plain::colour(l, QPalette::WindowText, 0x0000FF);
    plain::button(bar, QStringLiteral("退出"), {616, 16, 49, 33}, plain::face(9));
    return text;
}

// "确定" of a plain program: the task's text set in the plain exam window made
// ahead, and the window shown.
void showPlainExamWindow(QWidget& w, QPlainTextEdit& text, const QString& taskText)
{
    text.setPlainText(QString(taskText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    w.show();
}

// The plain exam window made ahead, then filled and shown until it is
// painted; what its going leaves pending is done before the next measurement.
Times plainExamWindow(const QString& taskText)
{
    Times times{};
    {
        QWidget window;
        QPlainTextEdit* text = makePlainExamWindow(window);
        settle();
        times = untilPainted([&] { showPlainExamWindow(window, *text, taskText); }, [&] { return &window; });
    }
    settle();
    return times;
}

// A fresh plain program's "进入模拟考试系统": its mode window is shown first,
// then the plain set chooser is made and shown, and the mode window hidden, as
// the program's click does; then, the plain exam window made ahead, its
// "确定": the window filled with the task text given and shown, and the
// chooser hidden. Printed are the milliseconds from the first click until the
// chooser is painted and the processor time that took, and the milliseconds
// and processor time from "确定" until the exam window is painted, for the
// run that started this one.
int plainChooserChild(int argc, char** argv)
{
    const QString taskText = QString::fromLocal8Bit(argv[2]);
    QApplication app(argc, argv);
    QWidget mode;
    bench::FirstPaint modePainted;
    mode.installEventFilter(&modePainted);
    showPlainModeWindow(mode);
    bench::waitForPaint(modePainted);
    mode.removeEventFilter(&modePainted);
    settle();
    bench::FirstPaint chooserPainted;
    QElapsedTimer t;
    t.start();
    const double cpuAtStart = threadCpuMs();
    QWidget chooser;
    showPlainChooser(chooser);
    mode.hide();
    chooser.installEventFilter(&chooserPainted);
    bench::waitForPaint(chooserPainted);
    const double chooserMs = t.nsecsElapsed() / 1e6, chooserCpuMs = threadCpuMs() - cpuAtStart;
    chooser.removeEventFilter(&chooserPainted);
    QWidget exam;
    QPlainTextEdit* text = makePlainExamWindow(exam);
    settle();
    const Times examTimes = untilPainted(
        [&] {
            showPlainExamWindow(exam, *text, taskText);
            chooser.hide();
        },
        [&] { return &exam; });
    std::printf("%f %f %f %f\n", chooserMs, chooserCpuMs, examTimes.wallMs, examTimes.cpuMs);
    return 0;
}

constexpr int kFreshEmptyWindows = 5;
// The exam window's "确定" as a share of the plain exam window's, in
// processor time: the first no slower than a fresh plain program's; later
// ones, which find the bank read and a window made ahead further than a
// plain one is made (styled, laid out and drawn once off the screen, its
// native window ready), below it. Half as much work again on either path is
// over.
constexpr double kMostFirstStart = 1;
constexpr double kMostLaterStart = 0.9;
// The longest piece of work a click in the set chooser may wait for while it
// makes the exam window ahead, as a share of what a plain chooser takes to
// appear, both in processor time: no longer than the chooser itself took to
// be drawn.
constexpr double kMostWait = 1.0;

// A fresh run's set chooser shown and first start, as a candidate meets
// them, and the median of the empty windows of the exam window's size shown
// after; printed for the run that started this one.
int firstStartChild(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 1, 1);
    const ChooserTimes chooser = toSetChooser(QString::fromLocal8Bit(argv[2]));
    const Times first = examStart();
    std::vector<double> empty;
    for (int i = 0; i < kFreshEmptyWindows; ++i)
        empty.push_back(emptyWindowMs());
    if (!run.desktop.messageBox.shown.isEmpty())
        return 1;
    std::printf("%f %f %f %f %f\n", first.wallMs, median(empty), chooser.paintedMs, chooser.waitMs, first.cpuMs);
    forms::resetForTests();
    return 0;
}

// Runs this program again with the arguments and reads the numbers it prints.
std::vector<double> freshRun(const char* self, const QStringList& arguments, int count)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(self), arguments);
    std::vector<double> out;
    if (child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) {
        const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
        for (const QByteArray& field : fields)
            out.push_back(field.toDouble());
    }
    // Every time is positive but the wait of a click, which is none when no
    // work held the loop, and a processor time, which may round to none.
    if (int(out.size()) != count || out.front() <= 0 || *std::min_element(out.begin(), out.end()) < 0) {
        std::fprintf(stderr, "a fresh run (%s) failed\n", arguments.join(QLatin1Char(' ')).toUtf8().constData());
        std::exit(1);
    }
    return out;
}

struct FreshStarts {
    double firstMs, plainExamMs, wallRatio;
    double firstCpuMs, plainExamCpuMs, ratio;
    double emptyMs, emptyRatio;
    double chooserMs, plainChooserMs, chooserRatio;
    double waitMs, waitRatio;
};

// The first start of `runs` fresh runs of the program, each paired with a
// fresh run of the plain program, the two in turns, and the set chooser of
// the first `chooserRuns` of them: medians of the times and of the pairs'
// ratios.
FreshStarts freshFirstStarts(const char* self, const QString& key, const QString& taskText, int runs, int chooserRuns)
{
    std::vector<double> first, plainExam, wallRatio, firstCpu, plainExamCpu, ratio, empty, emptyRatio, chooser,
        plainChooser, chooserRatio, wait, waitRatio;
    for (int i = 0; i < runs; ++i) {
        std::vector<double> program, plainMs;
        const auto runProgram = [&] { program = freshRun(self, {QStringLiteral("--first-start"), key}, 5); };
        const auto runPlain = [&] { plainMs = freshRun(self, {QStringLiteral("--plain-chooser"), taskText}, 4); };
        if (i % 2 == 0) {
            runProgram();
            runPlain();
        } else {
            runPlain();
            runProgram();
        }
        first.push_back(program[0]);
        plainExam.push_back(plainMs[2]);
        wallRatio.push_back(program[0] / plainMs[2]);
        firstCpu.push_back(program[4]);
        plainExamCpu.push_back(plainMs[3]);
        ratio.push_back(program[4] / plainMs[3]);
        empty.push_back(program[1]);
        emptyRatio.push_back(program[0] / program[1]);
        if (i >= chooserRuns)
            continue;
        chooser.push_back(program[2]);
        plainChooser.push_back(plainMs[0]);
        chooserRatio.push_back(program[2] / plainMs[0]);
        wait.push_back(program[3]);
        waitRatio.push_back(program[3] / plainMs[1]);
    }
    return {median(first),        median(plainExam), median(wallRatio),  median(firstCpu), median(plainExamCpu),
            median(ratio),        median(empty),     median(emptyRatio), median(chooser),  median(plainChooser),
            median(chooserRatio), median(wait),      median(waitRatio)};
}

// The text of the set's first task, which the exam window shows first: read
// from the set's file past the program's cache, so that this run's own first
// start still reads the set.
QString firstTaskText(const QString& key)
{
    const QString file = sets::file(QStringLiteral("mockexam"), sets::number(key));
    QFile f(QStringLiteral(":/content/") + file);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no set %s\n", key.toUtf8().constData());
        std::exit(1);
    }
    return mockexam::parseSet(f.readAll(), file).tasks.value(0).stem;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--first-start") == 0)
        return firstStartChild(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--plain-chooser") == 0)
        return plainChooserChild(argc, argv);
    bench::WindowRun run(argc, argv, 1, 30);
    bench::Targets targets(argc, argv);
    const QString key = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("第1套");
    const platform::FileSystem& fileSystem = run.desktop.fileSystem;
    const platform::FakeMessageBox& messageBox = run.desktop.messageBox;
    // Fresh runs first, while no window of this one is up.
    const int freshRuns = bench::shortRun(argc, argv) ? 1 : 11;
    const int firstStarts = bench::shortRun(argc, argv) ? 1 : 21;
    const QString taskText = firstTaskText(key);
    const FreshStarts fresh = freshFirstStarts(argv[0], key, taskText, firstStarts, freshRuns);

    toSetChooser(key);

    const double coldEmpty = emptyWindowMs();
    const double coldExam = examStart().wallMs;
    std::vector<double> emptyMs;
    bench::PairedRounds laterStarts;
    for (int i = 0; i < run.rounds; ++i) {
        emptyMs.push_back(emptyWindowMs());
        const Times plain = plainExamWindow(taskText);
        laterStarts.add(plain, examStart());
    }
    std::vector<double> readyMs;
    for (int i = 0; i < run.rounds; ++i)
        readyMs.push_back(foldersReadyMs());
    const int starts = 2 * run.rounds + 1;
    const int created = fileSystem.log().filter(QStringLiteral("create c:\\wexam\\15010001\\")).size();
    if (!messageBox.shown.isEmpty() || created == 0) {
        std::fprintf(stderr, "the exam did not start cleanly (%lld messages, %d folders created)\n",
                     static_cast<long long>(messageBox.shown.size()), created);
        return 1;
    }
    const double e = median(emptyMs), x = median(laterStarts.programMs);
    std::printf("set %s, %d folders re-created per start\n", key.toUtf8().constData(), created / starts);
    // The set chooser as a fresh run shows it, before its first "确定",
    // against a fresh plain program drawing the same. Once it is painted it
    // makes the exam window ahead; a click in it waits for the piece of that
    // work under way, so the longest piece is judged against the chooser's
    // own first paint.
    std::printf("\"进入模拟考试系统\" to the set chooser painted (median of %d fresh runs, each against a fresh plain "
                "program drawing the same): chooser %.2f ms, plain chooser %.2f ms, ratio %.2f%s\n",
                freshRuns, fresh.chooserMs, fresh.plainChooserMs, fresh.chooserRatio,
                targets.judge("\"进入模拟考试系统\" to the set chooser against the plain chooser, ratio",
                              fresh.chooserRatio, 1.25));
    std::printf("then, while the exam window is made ahead, a click waits for a piece of work of at most %.2f ms "
                "of processor time, against the plain chooser's paint's processor time %.2f%s\n",
                fresh.waitMs, fresh.waitRatio,
                targets.judge("a click's wait while the exam window is made ahead, against the plain chooser's "
                              "paint",
                              fresh.waitRatio, kMostWait));
    // The first start is the one a candidate meets: judged as the median of
    // fresh runs, each against a fresh plain program's "确定" to the plain
    // exam window, as one first start varies too much to measure by. The
    // empty windows of its size, shown after it, are the older reference.
    // This run's own is printed too; its later starts find the bank read and
    // the first paint's caches done, and are judged against the plain exam
    // window made ahead and shown in the same rounds. Both are judged in the
    // processor time of the thread that paints, the medians of the pairs'
    // ratios: the program resets the set's folders on a thread of its own
    // meanwhile, which a busy machine makes wait for a processor as much as
    // the paint, and the plain window has no such thread. The clock's times
    // are printed beside.
    std::printf("first start (median of %d fresh runs, each against a fresh plain program drawing the same): exam "
                "window %.2f ms, plain exam window %.2f ms, ratio %.2f; in processor time exam window %.2f ms, plain "
                "%.2f ms, ratio %.2f%s; against the empty window (%.2f ms) %.2f\n",
                firstStarts, fresh.firstMs, fresh.plainExamMs, fresh.wallRatio, fresh.firstCpuMs, fresh.plainExamCpuMs,
                fresh.ratio,
                targets.judge("first \"确定\" to the exam window against the plain exam window, processor time "
                              "ratio",
                              fresh.ratio, kMostFirstStart),
                fresh.emptyMs, fresh.emptyRatio);
    std::printf("this run's first start: exam window %.2f ms, ratio to the empty window's median %.2f (first empty "
                "window %.2f ms)\n",
                coldExam, coldExam / e, coldEmpty);
    const double later = median(laterStarts.cpuRatios);
    std::printf("\"确定\" to exam window painted (median of %d; ratios the medians of the rounds' own): plain exam "
                "window %.2f ms, exam window %.2f ms, ratio %.2f; in processor time plain %.2f ms, exam window "
                "%.2f ms, ratio %.2f%s; empty window %.2f ms, ratio %.2f\n",
                run.rounds, median(laterStarts.plainMs), x, median(laterStarts.wallRatios),
                median(laterStarts.plainCpuMs), median(laterStarts.programCpuMs), later,
                targets.judge("\"确定\" to the exam window against the plain exam window, processor time ratio", later,
                              kMostLaterStart),
                e, x / e);
    std::printf("\"确定\" to the set's folders ready (median of %d): %.2f ms\n", run.rounds, median(readyMs));
    forms::resetForTests();
    return targets.verdict();
}
